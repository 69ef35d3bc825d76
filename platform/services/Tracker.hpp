#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform::services {

class HttpPoster;

/// An analytics client for the Measurement Protocol. Without both an endpoint and a tracking id it sends nothing,
/// stores nothing and opens no connection.
class Tracker {
public:
    using Parameters = std::map<std::string, std::string>;

    Tracker(std::string endpoint, const std::string& trackingId);
    ~Tracker();

    /// For every later hit. A name is the protocol's own, or one of "appName", "appVersion", "userLanguage" and
    /// "viewportSize".
    void set(const std::string& name, const std::string& value);
    void add(const Parameters& parameters);
    /// For the next hit only.
    void setDimension(int index, const std::string& value);

    void screenView(const std::string& name);
    void event(const std::string& category, const std::string& action, const std::string& label = {},
               std::optional<int> value = std::nullopt);

    /// The user's language and the stage's size.
    [[nodiscard]] static Parameters systemInformation(int stageWidth, int stageHeight);

private:
    void send(Parameters hit);

    std::string _endpoint;
    Parameters _parameters;
    Parameters _nextHit;
    std::unique_ptr<HttpPoster> _poster; // null when nothing is sent
};

} // namespace platform::services
