/*
 * Keeps one text file per job that tells whether the job is due and which assets it answers for.
 * Around a bake, `takeInventory` must come before any stamp is changed or dropped, and
 * `removeOrphans` after the new stamps are in place: it deletes what the inventory names and the
 * stamps no longer do.
 */
#include "tools/bake/jobs/StampFolder.hpp"

#include "tools/bake/jobs/Files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

/// Raise it when code that many kinds of job share comes to write other bytes.
constexpr int BAKER_VERSION = 3;
// Never equal to a result of `versionOf`, which looks like "3.1", so a stamp that bears it is out
// of date even though it lists no inputs.
constexpr const char* UNFINISHED = "unfinished";
/// A hidden name, so that it is not taken for a job's stamp.
constexpr const char* INVENTORY = ".inventory";

struct Record {
    std::string version;
    Stamp stamp;
};

std::string versionOf(const Job& job) {
    return fmt::format("{}.{}", BAKER_VERSION, job.version);
}

/// Lines of a word and a path: "version 1.3", "HASH parts/icons.xml", "wrote amf/coin/coin.amf".
void save(const std::filesystem::path& file, const Record& record) {
    std::string text = "version " + record.version + "\n";
    for (const auto& [input, hash] : record.stamp.inputs) {
        text += hash + " " + input + "\n";
    }
    for (const std::string& output : record.stamp.outputs) {
        text += "wrote " + output + "\n";
    }
    writeFile(file, text);
}

// A missing file gives an empty record, whose empty version matches no job.
Record load(const std::filesystem::path& file) {
    Record record;
    std::istringstream lines(readFile(file).value_or(""));
    // The word ends at the first space and the path takes the rest of the line, so paths may
    // contain spaces. Reading stops at the first line that has another form.
    for (std::string word, rest; lines >> word && lines.get() == ' ' && std::getline(lines, rest);) {
        if (word == "version") {
            record.version = rest;
        } else if (word == "wrote") {
            record.stamp.outputs.insert(rest);
        } else {
            record.stamp.inputs[rest] = word;
        }
    }
    return record;
}

} // namespace

StampFolder::StampFolder(std::filesystem::path artFolder, std::filesystem::path assetsFolder)
    : _artFolder(std::move(artFolder)), _assetsFolder(std::move(assetsFolder)), _folder(_assetsFolder / ".stamps") {}

bool StampFolder::isUpToDate(const Job& job) const {
    const Record record = load(fileOf(job));
    const auto isUnchanged = [this](const auto& input) { return currentHash(_artFolder, input.first) == input.second; };
    const auto isThere = [this](const std::string& output) { return exists(_assetsFolder / output); };
    // The version is compared first, which spares hashing the sources of a job that is due anyway.
    // A source that is gone hashes to an empty text and so counts as changed.
    return record.version == versionOf(job) && std::ranges::all_of(record.stamp.inputs, isUnchanged) &&
           std::ranges::all_of(record.stamp.outputs, isThere);
}

void StampFolder::recordSuccess(const Job& job, const Stamp& stamp) const {
    save(fileOf(job), {versionOf(job), stamp});
}

void StampFolder::recordUnfinished(const Job& job, const std::set<std::string>& outputs) const {
    save(fileOf(job), {UNFINISHED, {{}, outputs}});
}

void StampFolder::keepOnly(const std::vector<Job>& jobs) const {
    for (const std::string& name : namesIn(_folder)) {
        if (std::ranges::none_of(jobs, [&](const Job& job) { return fileOf(job).filename() == name; })) {
            std::filesystem::remove(_folder / name);
        }
    }
}

void StampFolder::takeInventory() const {
    Record inventory = load(_folder / INVENTORY);
    inventory.version = UNFINISHED;
    // Merged with what an interrupted bake had noted, because the stamps may have forgotten those
    // files since.
    inventory.stamp.outputs.merge(allOutputs());
    save(_folder / INVENTORY, inventory);
}

void StampFolder::removeOrphans() const {
    const Record inventory = load(_folder / INVENTORY);
    const std::set<std::string> wanted = allOutputs();
    for (const std::string& output : inventory.stamp.outputs) {
        if (!wanted.contains(output)) {
            std::filesystem::remove(_assetsFolder / output);
        }
    }
    // Removed last: if the deletions are cut short, the next bake still knows what was left to
    // delete.
    std::filesystem::remove(_folder / INVENTORY);
}

std::set<std::string> StampFolder::allOutputs() const {
    std::set<std::string> outputs;
    for (const std::string& name : namesIn(_folder)) {
        outputs.merge(load(_folder / name).stamp.outputs);
    }
    return outputs;
}

std::filesystem::path StampFolder::fileOf(const Job& job) const {
    std::string name = job.name;
    // Keeps the stamps in one flat folder, as `namesIn` does not descend: "sound/sfx/nudge"
    // becomes "sound+sfx+nudge.txt".
    std::ranges::replace(name, '/', '+');
    return _folder / (name + ".txt");
}

} // namespace bake
