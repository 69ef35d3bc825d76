/*
 * Collects parameters and posts each hit as a percent-encoded form. Lasting parameters live in one
 * map and those for the next hit in another; send joins both with the hit's own and hands the
 * result to HttpPoster. A null poster marks a tracker that sends nothing.
 */
#include "platform/services/Tracker.hpp"

#include "platform/codec/Url.hpp"
#include "platform/core/Environment.hpp"
#include "platform/services/HttpPoster.hpp"
#include "platform/storage/LocalStore.hpp"

#include <algorithm>
#include <random>
#include <utility>

namespace platform::services {
namespace {

// Translates the four long names and passes others through unchanged.
std::string protocolName(const std::string& name) {
    static const Tracker::Parameters LONG_NAMES{
        {"appName", "an"}, {"appVersion", "av"}, {"userLanguage", "ul"}, {"viewportSize", "vp"}};
    const auto found = LONG_NAMES.find(name);
    return found == LONG_NAMES.end() ? name : found->second;
}

/// Not from the game's random stream, which a seed decides.
std::string randomUuid() {
    std::random_device source;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        // Only the x places are drawn; the fixed 4 and a mark a random UUID's version and variant.
        digit = digit == 'x' ? "0123456789abcdef"[source() % 16] : digit;
    }
    return uuid;
}

std::string clientId() {
    storage::Record& record = storage::LocalStore::open("analytics");
    // A missing id, or one that is not a string, is replaced and saved, so later runs report the
    // same client.
    if (record.get("clientId").as<std::string>() == nullptr) {
        record.set("clientId", randomUuid());
        record.flush();
    }
    return *record.get("clientId").as<std::string>();
}

} // namespace

Tracker::Tracker(std::string endpoint, const std::string& trackingId) : _endpoint(std::move(endpoint)) {
    if (!_endpoint.empty() && !trackingId.empty()) {
        // The client id is fetched only inside this branch, since asking for it may write to the
        // store.
        _parameters = {{"v", "1"}, {"tid", trackingId}, {"cid", clientId()}};
        _poster = std::make_unique<HttpPoster>();
    }
}

// Defined here because the unique_ptr needs the complete HttpPoster to delete it.
Tracker::~Tracker() = default;

void Tracker::set(const std::string& name, const std::string& value) {
    _parameters[protocolName(name)] = value;
}

void Tracker::add(const Parameters& parameters) {
    for (const auto& [name, value] : parameters) {
        set(name, value);
    }
}

void Tracker::setDimension(int index, const std::string& value) {
    // Index 3 becomes "cd3"; setting it twice before a hit keeps the later value.
    _nextHit["cd" + std::to_string(index)] = value;
}

void Tracker::screenView(const std::string& name) {
    send({{"t", "screenview"}, {"cd", name}});
}

void Tracker::event(const std::string& category, const std::string& action, const std::string& label,
                    std::optional<int> value) {
    // An absent value becomes empty text, which send leaves out, while 0 is sent as "0".
    send(
        {{"t", "event"}, {"ec", category}, {"ea", action}, {"el", label}, {"ev", value ? std::to_string(*value) : ""}});
}

Tracker::Parameters Tracker::systemInformation(int stageWidth, int stageHeight) {
    std::string language = environmentValue("LANG"); // such as "en_GB.UTF-8"
    // "en_GB.UTF-8" is cut to "en_GB" and then becomes "en-GB". Without a dot, find gives npos and
    // the whole text stays.
    language = language.substr(0, language.find('.'));
    std::replace(language.begin(), language.end(), '_', '-');
    return {{"userLanguage", language},
            {"viewportSize", std::to_string(stageWidth) + "x" + std::to_string(stageHeight)}};
}

void Tracker::send(Parameters hit) {
    // Emptied even when nothing is sent, so dimensions do not pile up or reach a later hit.
    hit.merge(std::exchange(_nextHit, {}));
    if (!_poster) {
        return;
    }
    // Neither merge nor insert overwrites, so the hit's own values win over dimensions, and those
    // over lasting parameters.
    hit.insert(_parameters.begin(), _parameters.end());
    std::string form;
    for (const auto& [name, value] : hit) {
        if (!value.empty()) {
            form += (form.empty() ? "" : "&") + codec::percentEncode(name) + "=" + codec::percentEncode(value);
        }
    }
    _poster->post(_endpoint, form);
}

} // namespace platform::services
