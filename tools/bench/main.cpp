// Runs each benchmark in a process of its own, then prints the tables. It takes Google Benchmark's options, and
// `--update FILE` writes the tables between the marks in that document.

#include "platform/storage/Files.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/OwnProcess.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// The line breaks belong to the marks, so the figures always stand on lines of their own. With
// nothing between them the two marks share one line break, which `update` allows for.
constexpr std::string_view FIRST_MARK = "<!-- measured -->\n";
constexpr std::string_view LAST_MARK = "\n<!-- end of measured -->";

/// One line for each benchmark, without the heading that every process would repeat.
class LineReporter : public benchmark::ConsoleReporter {
public:
    LineReporter() : ConsoleReporter(OO_None) {}

    // Replaces the base method, which would print the machine's details. Setting `printed_header_`
    // keeps back the column heading, and the fixed width lines up names across processes that know
    // nothing of each other. Returning false would stop the benchmarks from running.
    bool ReportContext(const Context& /*context*/) override {
        name_field_width_ = 50;
        printed_header_ = true;
        return true;
    }

    void PrintRunData(const Run& run) override {
        // Stays true once any run has failed, whatever the later ones do.
        hasFailed = hasFailed || run.error_occurred;
        ConsoleReporter::PrintRunData(run);
    }

    bool hasFailed = false;
};

/// The library names what its filter selects only by printing it.
std::vector<std::string> selectedBenchmarks() {
    // The option switches the library to listing for the whole process, so it is set in a separate
    // one. Set here, it would make later calls print names instead of measuring.
    const auto list = [] {
        std::string program = "hurlafossil-bench";
        std::string option = "--benchmark_list_tests";
        std::array arguments{program.data(), option.data()};
        int count = arguments.size();
        benchmark::Initialize(&count, arguments.data());

        std::stringstream names;
        LineReporter reporter;
        reporter.SetOutputStream(&names);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        // Splits at white space, so a benchmark's name must not contain any.
        return std::vector<std::string>(std::istream_iterator<std::string>(names), {});
    };
    return bench::OwnProcess(list).result().get<std::vector<std::string>>();
}

bench::Tables run(const std::string& name) {
    LineReporter reporter;
    // The filter is a regular expression that may match inside a name. The anchors keep it from
    // also running a benchmark whose longer name contains this one.
    benchmark::RunSpecifiedBenchmarks(&reporter, "^" + name + "$");
    if (reporter.hasFailed) {
        // Leaves before the tables are returned, so a failed benchmark adds no rows, even those it
        // had already measured.
        throw std::runtime_error("failed");
    }
    return bench::addedTables();
}

/// False if any failed.
bool runAll(bench::Tables& tables) {
    bool allRan = true;
    for (const std::string& name : selectedBenchmarks()) {
        try {
            // The result is awaited within the statement, so benchmarks run one at a time and
            // don't disturb each other's figures.
            const bench::Tables added = bench::OwnProcess([&name] { return run(name); }).result();
            for (const auto& table : added.items()) {
                // Rows are appended under the table's name, so the tours that all fill "Screens"
                // end up in one table. A new key starts as null and becomes an array with its
                // first row.
                std::ranges::copy(table.value(), std::back_inserter(tables[table.key()]));
            }
        } catch (const std::exception& error) {
            std::cerr << name << ": " << error.what() << '\n';
            allRan = false;
        }
    }
    return allRan;
}

std::string describeMachine() {
    const benchmark::CPUInfo& processor = benchmark::CPUInfo::Get();
    return fmt::format("\nOn {} cores at {:.1f} GHz, with a load of {:.1f} before the run.\n", processor.num_cpus,
                       processor.cycles_per_second / 1e9, processor.load_avg.empty() ? 0 : processor.load_avg.front());
}

bool update(const std::string& document, const std::string& figures) {
    const auto file = platform::storage::readFile(document);
    std::string text(file ? platform::asText(*file) : "");
    const std::size_t first = text.find(FIRST_MARK);
    const std::size_t last = text.find(LAST_MARK, first);
    // One test covers an unreadable file, which counts as empty text, and either mark missing: a
    // search that starts from `npos` finds nothing.
    if (last == std::string::npos) {
        std::cerr << document << " has no marks to write between\n";
        return false;
    }
    text.replace(first, last - first, std::string(FIRST_MARK) + figures);
    return static_cast<bool>(platform::storage::writeFile(document, platform::toBytes(text)));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // `Initialize` has already taken out the options that it knows, so three arguments are the
    // program, `--update` and the document. Without its document, `--update` is reported as
    // unrecognised.
    const bool updates = argc == 3 && std::string_view(argv[1]) == "--update";
    if (!updates && benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    // Taken before the benchmarks, which would raise the load themselves.
    const std::string machine = describeMachine();
    bench::Tables tables = bench::Tables::object();
    const bool allRan = runAll(tables);
    const std::string figures = machine + bench::toMarkdown(tables);
    std::cout << figures;
    // The document is written only if every benchmark ran; after a failure it keeps its old
    // figures, though the new ones are still printed.
    return allRan && (!updates || update(argv[2], figures)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
