/*
 * Keeps the registered achievements, finds them by name or id, and supplies the defaults that a
 * service inherits. The list owns the records and both maps point into it, so erasing a record
 * means removing its map entries too. Loading and submitting throw until a subclass overrides
 * them.
 */
#include "framework/apis/AbstractAchievements.hpp"

#include "framework/apis/AbstractServices.hpp"
#include "framework/apis/AchievementPopupClassic.hpp"

namespace com::pellbrook::apis {
namespace {

AchievementData* lookUp(const std::map<std::string, AchievementData*>& lookup, const std::string& key) {
    const auto found = lookup.find(key);
    return found == lookup.end() ? nullptr : found->second;
}

} // namespace

void AbstractAchievements::addAchievement(const std::string& name, const std::string& id) {
    // This comes first because the next line takes the new record's address. A deque's `push_back`
    // leaves the addresses of earlier records valid.
    achievementsList.push_back({.id = id, .name = name});
    achievementsIDsLookup[id] = achievementsNamesLookup[name] = &achievementsList.back();
}

Signal<bool>& AbstractAchievements::loadAchievements() {
    raiseAbstract("AbstractAchievements.loadAchievements");
}

AbstractAchievements::SubmitSignal& AbstractAchievements::submitAchievement(const std::string& /*name*/,
                                                                            double /*progress*/) {
    raiseAbstract("AbstractAchievements.submitAchievement");
}

void AbstractAchievements::showAchievement(const AchievementData& achievement) {
    if (!useAPIPopup && achievement.progress >= 1 && popup) {
        popup->display(achievement.name);
    }
}

AchievementData* AbstractAchievements::getByName(const std::string& name) const {
    return lookUp(achievementsNamesLookup, name);
}

AchievementData* AbstractAchievements::getByID(const std::string& id) const {
    return lookUp(achievementsIDsLookup, id);
}

} // namespace com::pellbrook::apis
