#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::amf {

/// The qualified names of the types that AMF3 stores under markers of their own.
constexpr std::string_view ARRAY_ALIAS = "platform.Array";
constexpr std::string_view BYTES_ALIAS = "platform.Bytes";
constexpr std::string_view DICTIONARY_ALIAS = "platform.Dictionary";
constexpr std::string_view STRING_ALIAS = "platform.String";

/// What all objects of one class share: its alias (empty for an anonymous object) and its sealed members.
struct Traits {
    std::string alias;
    std::vector<std::string> members;
    /// Whether an object may carry further named members of its own.
    bool dynamic = false;

    bool operator==(const Traits&) const = default;
};

using TraitsHandle = std::shared_ptr<const Traits>;

/// Makes a class known and returns the traits to write its objects with. The reader gives these very traits to
/// objects that were stored with the same members, so comparing handles tells a caller that it may take members by
/// position. Registering an alias again returns the first traits. Safe on any thread.
TraitsHandle registerClassAlias(std::string_view alias, std::vector<std::string> members = {});

/// The traits registered under the alias, or null.
[[nodiscard]] TraitsHandle registeredTraits(std::string_view alias);

} // namespace platform::amf
