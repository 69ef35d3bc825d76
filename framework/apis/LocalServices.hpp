#pragma once

/// The fallbacks that answer while the player is not signed in.

#include "framework/apis/AbstractAchievements.hpp"
#include "framework/apis/AbstractServices.hpp"

namespace com::pellbrook::apis {

/// Never signs in.
class LocalAPI : public AbstractAPI {
public:
    void login() override { onLogin.dispatch(false); }
};

/// Keeps each achievement's progress in a record of the local store, under its id.
class LocalAchievements : public AbstractAchievements {
public:
    explicit LocalAchievements(std::string recordName = "achievementsData") : _recordName(std::move(recordName)) {}

    Signal<bool>& loadAchievements() override;
    /// A name that is not registered gets no answer.
    SubmitSignal& submitAchievement(const std::string& name = {}, double progress = 1) override;

private:
    std::string _recordName;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::apis
