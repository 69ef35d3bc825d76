/*
 * Keeps one process-wide table from class alias to traits, with a mutex held around each access.
 * Entries are added but never replaced or removed, so a handle once given out stays the one for
 * its alias.
 */
#include "platform/amf/Traits.hpp"

#include "platform/core/Immortal.hpp"

#include <map>
#include <mutex>

namespace platform::amf {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, TraitsHandle, std::less<>> classes;
};

/// A worker may still be decoding while the program exits.
Registry& registry() {
    return immortal<Registry>();
}

} // namespace

TraitsHandle registerClassAlias(std::string_view alias, std::vector<std::string> members) {
    const std::scoped_lock lock(registry().mutex);
    TraitsHandle& traits = registry().classes[std::string(alias)];
    // The lookup has just made an empty handle for a new alias. For a known one, the members
    // passed in are dropped.
    if (!traits) {
        traits = std::make_shared<const Traits>(Traits{std::string(alias), std::move(members)});
    }
    return traits;
}

TraitsHandle registeredTraits(std::string_view alias) {
    const std::scoped_lock lock(registry().mutex);
    const auto found = registry().classes.find(alias);
    return found == registry().classes.end() ? nullptr : found->second;
}

} // namespace platform::amf
