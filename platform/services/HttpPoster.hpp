#pragma once

#include "platform/core/Lifetime.hpp"

#include <list>
#include <string>

namespace platform::services {

/// Posts forms over HTTP between frames, never waiting for the network and ignoring the answers.
class HttpPoster {
public:
    HttpPoster();
    HttpPoster(const HttpPoster&) = delete;
    HttpPoster& operator=(const HttpPoster&) = delete;
    ~HttpPoster();

    /// Drops the form when too many are already on their way.
    void post(const std::string& url, const std::string& form);

private:
    using Handle = std::unique_ptr<void, void (*)(void*)>;

    void poll();

    Handle _multi;
    std::list<Handle> _transfers;
    Lifetime _lifetime;
};

} // namespace platform::services
