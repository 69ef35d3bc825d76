#pragma once

#include "framework/apis/AbstractAchievements.hpp"
#include "framework/apis/AbstractServices.hpp"

namespace com::pellbrook::apis {

/// The online services in use. They change with signing in and out, so read them here each time.
class API {
public:
    /// Told whether the player is now signed in. Wrap it in the caller's `Lifetime::guard`.
    using LoginCallback = std::function<void(bool)>;

    /// Local fallbacks while the player is not signed in.
    static inline std::shared_ptr<AbstractAPI> api;
    static inline std::shared_ptr<AbstractAchievements> achievements;
    /// Null while the player is not signed in.
    static inline std::shared_ptr<AbstractHighscores> highscores;
    static inline std::shared_ptr<AbstractCloudSaves> cloudSaves;

    static inline std::function<void(LoginCallback)> loginMethod;
    static inline Callback logoutMethod;

    [[nodiscard]] static bool isLoggedIn() { return api && api->isLoggedIn; }
};

} // namespace com::pellbrook::apis
