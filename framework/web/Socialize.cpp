/*
 * Builds a share address from a build setting and the caller's text, and opens it in the browser.
 */
#include "framework/web/Socialize.hpp"

#include "platform/codec/Url.hpp"
#include "platform/host/Desktop.hpp"

namespace com::pellbrook::web {

using platform::codec::percentEncode;
using platform::host::Desktop;

void Socialize::postToFacebook(std::string_view url, std::string_view title) {
    // Unencoded, an "&" in the link would end the "u" parameter early.
    Desktop::openUrl(HAF_SHARE_ENDPOINT "/sharer.php?u=" + percentEncode(url) + "&t=" + percentEncode(title));
}

void Socialize::postToTwitter(std::string_view tweet) {
    Desktop::openUrl(HAF_STATUS_ENDPOINT "/?status=" + percentEncode(tweet));
}

} // namespace com::pellbrook::web
