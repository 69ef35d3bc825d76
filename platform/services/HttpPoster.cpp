/*
 * Runs form posts on one curl multi handle without blocking. A post creates an easy handle and
 * attaches it; poll, called between frames, moves the transfers along and frees those that ended,
 * whether they succeeded or not.
 */
#include "platform/services/HttpPoster.hpp"

#include "platform/core/Ticker.hpp"

#include <curl/curl.h>

namespace platform::services {
namespace {

constexpr std::size_t MAX_TRANSFERS = 16;
constexpr long TIMEOUT_SECONDS = 20;

// Reports the whole chunk as consumed, since any smaller count makes curl abort the transfer.
std::size_t discard(char* /*data*/, std::size_t size, std::size_t count, void* /*context*/) {
    return size * count;
}

} // namespace

HttpPoster::HttpPoster() : _multi(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {
    Ticker::onBetweenFrames.add(_lifetime, [this] { poll(); });
}

HttpPoster::~HttpPoster() {
    // Easy handles must leave the multi handle before they are cleaned up. The members then go in
    // reverse order, the transfers before _multi.
    for (const Handle& transfer : _transfers) {
        curl_multi_remove_handle(_multi.get(), transfer.get());
    }
}

void HttpPoster::post(const std::string& url, const std::string& form) {
    if (_transfers.size() >= MAX_TRANSFERS) {
        return;
    }
    CURL* transfer = _transfers.emplace_back(curl_easy_init(), curl_easy_cleanup).get();
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    // Curl copies the form here, because the caller's string may be gone before the transfer ends.
    curl_easy_setopt(transfer, CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    // Or giving up on a transfer would wait for its name lookup.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_multi_add_handle(_multi.get(), transfer);
}

void HttpPoster::poll() {
    if (_transfers.empty()) {
        return;
    }
    int left = 0;
    curl_multi_perform(_multi.get(), &left);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        // Read before the removal below, which invalidates the message.
        CURL* finished = message->easy_handle;
        curl_multi_remove_handle(_multi.get(), finished);
        _transfers.remove_if([finished](const Handle& transfer) { return transfer.get() == finished; });
    }
}

} // namespace platform::services
