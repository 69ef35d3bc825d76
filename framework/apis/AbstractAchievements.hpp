#pragma once

#include "framework/Prelude.hpp"

#include <deque>
#include <map>
#include <optional>

namespace com::pellbrook::apis {

class AchievementPopupClassic;

struct AchievementData {
    /// The service's identifier, and the game's own name.
    std::string id;
    std::string name;
    bool isHidden = false;
    /// From 0 to 1, which means achieved.
    double progress = 0;
    /// The progress that the pending unlock will set, and when it was asked for; 0 while none is pending.
    double possibleProgress = 0;
    Milliseconds updateTimestamp{0};
};

class AbstractAchievements {
public:
    /// The achievement's name, or none when the submission failed.
    using SubmitSignal = Signal<const std::optional<std::string>&>;

    virtual ~AbstractAchievements() = default;

    /// Registering a name or an id again adds another record, which the lookups then find.
    virtual void addAchievement(const std::string& name, const std::string& id = {});
    virtual Signal<bool>& loadAchievements();
    virtual SubmitSignal& submitAchievement(const std::string& name = {}, double progress = 1);
    /// Opens the service's collection view.
    virtual void showAchievements() {}
    /// Shows the popup for a completed achievement, unless the service has a notice of its own.
    virtual void showAchievement(const AchievementData& achievement);
    /// Null for a name that is not registered.
    [[nodiscard]] virtual AchievementData* getByName(const std::string& name) const;

    bool useAPICollection = false;
    bool useAPIPopup = false;
    std::shared_ptr<AchievementPopupClassic> popup;

    /// In the order of registration. A deque, because the lookups point into it.
    std::deque<AchievementData> achievementsList;
    std::map<std::string, AchievementData*> achievementsIDsLookup;
    std::map<std::string, AchievementData*> achievementsNamesLookup;

    Signal<bool> onLoadAchievements;
    SubmitSignal onSubmitAchievement;
    Signal<> onOpenAchievements;
    Signal<> onCloseAchievements;

protected:
    [[nodiscard]] AchievementData* getByID(const std::string& id) const;
};

} // namespace com::pellbrook::apis
