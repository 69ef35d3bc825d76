#pragma once

#include <string_view>

namespace com::pellbrook::web {

/// Shares a link or a text through a page in the system's browser. The endpoints are settings of the build:
/// HAF_SHARE_ENDPOINT and HAF_STATUS_ENDPOINT.
class Socialize {
public:
    static void postToFacebook(std::string_view url, std::string_view title);
    static void postToTwitter(std::string_view tweet);
};

} // namespace com::pellbrook::web
