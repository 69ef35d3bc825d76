#pragma once

#include "platform/core/Pending.hpp"
#include "platform/core/Time.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

using Callback = std::function<void()>;

/// Owns what is to happen later on behalf of one object, so that a callback may safely capture `this`.
/// Keep one as a member and name it wherever a listener, timer, tween or job is started:
///
///     button.onClick.add(_lifetime, [this] { close(); });
///     _lifetime.after(Milliseconds{500}, [this] { showBanner(); });
///     TextureManager::loadAtlas("hud", _lifetime.guard([this] { build(); }));
///
/// All of it is dropped when the Lifetime is destroyed or ended, also from within one of its own callbacks.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    /// For process-wide objects.
    [[nodiscard]] static Lifetime& forever();

    /// Drops everything tied to it so far. It can be used again afterwards.
    void end();

    /// Calls back once, in the first later tick by which the delay has passed. A negative delay counts as 0.
    Timer after(Milliseconds delay, Callback callback);

    /// Wraps a callback that will be handed to someone else: it does nothing once this Lifetime has ended.
    template <typename Function>
    [[nodiscard]] auto guard(Function function) {
        return [alive = token(), function = std::move(function)](auto&&... arguments) mutable {
            if (!alive.expired()) {
                function(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Expires when this Lifetime ends: for code that must know whether a call it made has ended its object.
    [[nodiscard]] std::weak_ptr<const void> token();

    /// Cancels `pending` when this Lifetime ends.
    PendingHandle tie(const std::shared_ptr<Pending>& pending);

private:
    std::shared_ptr<const void> _token;
    std::vector<PendingHandle> _tied;
};

} // namespace platform
