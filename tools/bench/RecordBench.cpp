// Reading the largest record that is read at all, as the game reads its save slots at launch: a file of
// `Record::MAX_SIZE` bytes made of as many member names as fit, in a sealed object and in a dynamic one. Reading is
// linear in the size, so either takes a few tens of milliseconds. Budget: a quarter of a second.

#include "framework/save/LocalStoreSaveMethod.hpp"
#include "platform/amf/Writer.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/LocalStore.hpp"
#include "tools/bench/Figures.hpp"
#include "tools/bench/Percentile.hpp"
#include "tools/bench/ScratchFolder.hpp"
#include "tools/bench/Stopwatch.hpp"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace amf = platform::amf;
using platform::Bytes;
using platform::storage::LocalStore;
using platform::storage::Record;

constexpr std::string_view RECORD_NAME = "saveData";
constexpr std::string_view SLOTS_PROPERTY = "saveSlots";
constexpr std::string_view NAME_DIGITS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// A name of three characters with its length, and a null: most names of a full record are these.
constexpr std::size_t BYTES_A_NAME = 5;
constexpr double BUDGET_MS = 250;

/// Distinct names, the shortest first: every one of one character, then of two, and so on.
std::string nthName(std::size_t index) {
    std::string name;
    for (std::size_t rest = index + 1; rest > 0; rest = (rest - 1) / NAME_DIGITS.size()) {
        name.push_back(NAME_DIGITS[(rest - 1) % NAME_DIGITS.size()]);
    }
    return name;
}

/// The record's slot list, empty, and null under each further name.
amf::Object withNames(std::vector<std::string> names, bool sealed) {
    names.insert(names.begin(), std::string(SLOTS_PROPERTY));
    std::vector<amf::Value> values(names.size());
    values.front() = amf::Array{};
    if (sealed) {
        return {std::make_shared<const amf::Traits>(amf::Traits{.members = std::move(names)}), std::move(values)};
    }
    amf::Object dynamic;
    for (std::size_t index = 0; index < names.size(); ++index) {
        dynamic.properties.push_back({std::make_shared<const std::string>(names[index]), values[index]});
    }
    return dynamic;
}

std::vector<std::string> firstNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t index = 0; index < count; ++index) {
        names.push_back(nthName(index));
    }
    return names;
}

/// Exactly `Record::MAX_SIZE` bytes: the last name is lengthened by the few bytes that the others leave over.
Bytes fullRecord(bool sealed, std::size_t& nameCount) {
    std::size_t count = Record::MAX_SIZE / BYTES_A_NAME;
    std::vector<std::string> names;
    while (true) {
        names = firstNames(count);
        const std::size_t size = amf::encode(withNames(names, sealed)).size();
        if (size > Record::MAX_SIZE) {
            count -= (size - Record::MAX_SIZE) / BYTES_A_NAME + 1;
        } else if (Record::MAX_SIZE - size >= BYTES_A_NAME) {
            count += (Record::MAX_SIZE - size) / BYTES_A_NAME;
        } else {
            names.back().append(Record::MAX_SIZE - size, '_');
            break;
        }
    }
    Bytes bytes = amf::encode(withNames(names, sealed));
    if (bytes.size() != Record::MAX_SIZE) {
        throw std::logic_error("a full record came to " + std::to_string(bytes.size()) + " bytes");
    }
    nameCount = names.size() + 1;
    return bytes;
}

void readFullRecord(benchmark::State& state, bool sealed) {
    const bench::ScratchFolder folder;
    const auto file = folder.path / (std::string(RECORD_NAME) + ".amf");
    std::size_t nameCount = 0;
    const Bytes bytes = fullRecord(sealed, nameCount);
    std::vector<double> elapsed;
    std::vector<double> processor;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        LocalStore::setFolder(folder.path); // forgets the record read before
        if (!platform::storage::writeFile(file, bytes)) {
            state.SkipWithError("the record could not be written");
            return;
        }
        state.ResumeTiming();

        const bench::Stopwatch watch;
        benchmark::DoNotOptimize(com::pellbrook::save::LocalStoreSaveMethod(std::string(RECORD_NAME)).loadSlots());
        elapsed.push_back(watch.cost().elapsed);
        processor.push_back(watch.cost().processor);
    }
    LocalStore::setFolder(folder.path);
    state.counters["names"] = static_cast<double>(nameCount);
    state.counters["processorMs"] = bench::percentile(processor, 0.5);
    bench::addBudget(std::string("reading a record of 1 MiB of names, ") + (sealed ? "sealed" : "dynamic"),
                     bench::percentile(elapsed, 0.5), BUDGET_MS, "ms");
}
BENCHMARK_CAPTURE(readFullRecord, sealed, true)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readFullRecord, dynamic, false)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
