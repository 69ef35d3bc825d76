#pragma once

/// What a service offers. An operation that answers later returns the signal on which the answer will come.

#include "framework/Prelude.hpp"
#include "platform/amf/Value.hpp"

namespace com::pellbrook::apis {

/// Raises the error of an operation that a subclass should have supplied.
[[noreturn]] void raiseAbstract(std::string_view operation);

class AbstractAPI {
public:
    virtual ~AbstractAPI() = default;

    /// The answer comes on `onLogin`, possibly before this returns.
    virtual void login() {}
    virtual void cancelLogin() {}
    /// Opens the service's own screen.
    virtual void showAPI() {}

    bool isLoggedIn = false;
    Signal<bool> onLogin;
    Signal<> onOpenAPI;
    Signal<> onCloseAPI;
};

class AbstractHighscores {
public:
    virtual ~AbstractHighscores() = default;

    virtual Signal<bool>& submitHighscore(int score = 0, const std::string& boardID = {});
    /// Opens the service's leaderboard view.
    virtual void showHighscores(const std::string& /*boardID*/) {}

    bool usesNativeDisplay = false;
    int scoreDecimalPlaces = 0;
    Signal<const std::vector<amf::Value>&> onLoadHighscores;
    Signal<const std::vector<amf::Value>&> onLoadHighscoreBoards;
    Signal<bool> onSubmitHighscore;
    Signal<> onOpenLeaderboard;
    Signal<> onCloseLeaderboard;
};

class AbstractCloudSaves {
public:
    virtual ~AbstractCloudSaves() = default;

    virtual Signal<const amf::Value&>& load();
    virtual Signal<bool>& save(const amf::Value& data);

    Signal<const amf::Value&> onLoad;
    Signal<bool> onSave;
};

} // namespace com::pellbrook::apis
