/*
 * Stands between a job and the disk. Reading and listing go straight to the art folder and note a
 * hash in the stamp, while written assets wait in memory until `commit` puts them on disk.
 * `currentHash` repeats the same hashing later, so its result must match what `read` and `list`
 * noted for unchanged sources.
 */
#include "tools/bake/jobs/Job.hpp"

#include "platform/core/Bytes.hpp"
#include "tools/bake/jobs/Files.hpp"

#include <algorithm>
#include <array>

namespace bake {
namespace {

struct TypeFolder {
    std::string_view extension;
    std::string_view folder;
};

constexpr std::array TYPE_FOLDERS{
    TypeFolder{".amf", "amf/"}, TypeFolder{".mp3", "mp3/"},     TypeFolder{".png", "png-and/"},
    TypeFolder{".xml", "xml/"}, TypeFolder{".atf", "atf-and/"},
};

} // namespace

JobContext::JobContext(std::filesystem::path artFolder, std::filesystem::path assetsFolder)
    : _artFolder(std::move(artFolder)), _assetsFolder(std::move(assetsFolder)) {}

std::string JobContext::read(const std::string& file, const Where& wantedBy) {
    auto content = readFile(_artFolder / file);
    if (!content) {
        throw ArtError(wantedBy.file.empty() ? Where{file} : wantedBy, "cannot read art/" + file);
    }
    // A file read twice keeps the hash of its first reading.
    _stamp.inputs.emplace(file, hashOf(*content));
    return std::move(*content);
}

std::vector<std::string> JobContext::list(const std::string& folder, const std::string& extension) {
    const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    // The whole list of names is noted, not just the matches, so a file added to an empty folder
    // later makes the job due.
    _stamp.inputs.emplace(prefix, currentHash(_artFolder, prefix));
    std::vector<std::string> files;
    for (const std::string& name : namesIn(_artFolder / folder)) {
        if (name.ends_with(extension)) {
            files.push_back(prefix + name);
        }
    }
    return files;
}

void JobContext::write(const std::string& assetID, std::span<const std::uint8_t> bytes) {
    const std::string file = assetFile(assetID);
    if (assetID.starts_with('/') || assetID.find("..") != std::string::npos) {
        throw std::runtime_error("the asset \"" + assetID + "\" would lie outside its folder");
    }
    // The set refuses a path it already holds, so two writes of one asset fail instead of the
    // later one winning silently.
    if (!_stamp.outputs.insert(file).second) {
        throw std::runtime_error("the asset \"" + assetID + "\" is written twice");
    }
    _contents.emplace(file, platform::asText(bytes));
}

void JobContext::write(const std::string& assetID, const std::string& text) {
    write(assetID, platform::asBytes(text));
}

void JobContext::commit() const {
    for (const auto& [file, content] : _contents) {
        writeFile(_assetsFolder / file, content);
    }
}

void JobContext::remark(const std::string& text) {
    _remarks += (_remarks.empty() ? "" : "; ") + text;
}

std::string currentHash(const std::filesystem::path& artFolder, const std::string& input) {
    if (input.ends_with('/')) {
        std::string names;
        for (const std::string& name : namesIn(artFolder / input)) {
            // The line break keeps "ab", "c" apart from "a", "bc".
            names += name + "\n";
        }
        return hashOf(names);
    }
    const auto content = readFile(artFolder / input);
    return content ? hashOf(*content) : "";
}

std::string assetFile(const std::string& assetID) {
    for (const TypeFolder& type : TYPE_FOLDERS) {
        if (assetID.ends_with(type.extension)) {
            return std::string(type.folder) + assetID;
        }
    }
    // An extension without a folder of its own leaves the asset at the top of the assets folder.
    return assetID;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // With an error code the iterator becomes an empty range for a missing folder instead of
    // throwing.
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(folder, absent)) {
        // Editors leave hidden files about.
        if (std::string name = entry.path().filename().string(); !name.starts_with('.')) {
            names.push_back(std::move(name));
        }
    }
    // Directories are listed in no fixed order, and the hash of a list must not depend on it.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace bake
