/*
 * Sends lines of text to one replaceable sink, or to standard error while none is set, and keeps a
 * sorted set of missing names for each kind. The mutex covers both replacing the sink and calling
 * it; the verbose flag is atomic and read without it, and write itself does not look at it.
 */
#include "platform/core/Diagnostics.hpp"

#include <fmt/core.h>

#include <array>
#include <atomic>
#include <mutex>
#include <set>

namespace platform {
namespace {

std::atomic<bool> isVerboseOn = false;
Diagnostics::Sink currentSink;
std::mutex writing;

// The enumerator's value is the index, so a new kind needs a larger array and a place in the list
// in forgetMissing.
std::set<std::string, std::less<>>& missingOf(Missing kind) {
    static std::array<std::set<std::string, std::less<>>, 3> names;
    return names[static_cast<std::size_t>(kind)];
}

} // namespace

std::string numberText(double number) {
    return fmt::format("{}", number);
}

void Diagnostics::setVerbose(bool verbose) {
    isVerboseOn = verbose;
}

bool Diagnostics::isVerbose() {
    return isVerboseOn;
}

void Diagnostics::setSink(Sink sink) {
    const std::scoped_lock lock(writing);
    currentSink = std::move(sink);
}

void Diagnostics::write(std::string_view line) {
    // Held while the sink runs, so a sink must not itself call write or setSink.
    const std::scoped_lock lock(writing);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    }
}

void noteMissing(Missing kind, std::string_view name) {
    auto& names = missingOf(kind);
    // The transparent comparator looks up the string_view as it is; a string is built only for a
    // new name.
    if (!names.contains(name)) {
        names.emplace(name);
    }
}

std::vector<std::string> missingNames(Missing kind) {
    const auto& names = missingOf(kind);
    return {names.begin(), names.end()};
}

void forgetMissing() {
    for (const Missing kind : {Missing::Sound, Missing::Texture, Missing::Path}) {
        missingOf(kind).clear();
    }
}

} // namespace platform
