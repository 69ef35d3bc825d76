/*
 * Turns a `Link` into an address by using its value as an index into a table, and opens the result
 * in the browser. An entry whose address is empty leads to a section of the local credits page
 * instead.
 */
#include "game/Links.hpp"

#include "framework/assets/AssetManager.hpp"
#include "game/BuildSettings.hpp"
#include "platform/codec/Url.hpp"
#include "platform/host/Desktop.hpp"
#include "platform/storage/Address.hpp"

#include <array>

namespace com::marrowjet::haf {
namespace {

constexpr const char* CREDITS_PAGE = "pages/credits.html";

struct Target {
    std::string_view address;
    const char* section;
};

/// In the order of `Link`.
constexpr std::array TARGETS{
    Target{settings::MAKER_URL, "#maker"},
    Target{settings::CREDITS_URL, "#credits"},
    Target{settings::LICENCES_URL, "#licences"},
};

std::string creditsPageUrl() {
    const auto file = platform::storage::resolveAddress(assets::AssetManager::getAssetPath(CREDITS_PAGE));
    std::string url = "file://";
    for (const auto& name : std::filesystem::absolute(file).relative_path()) {
        url += "/" + codec::percentEncode(name.string());
    }
    return url;
}

} // namespace

void openLink(Link link) {
    // `at` throws for a value that has no row in the table.
    const Target& target = TARGETS.at(static_cast<std::size_t>(link));
    host::Desktop::openUrl(target.address.empty() ? creditsPageUrl() + target.section : std::string(target.address));
}

} // namespace com::marrowjet::haf
