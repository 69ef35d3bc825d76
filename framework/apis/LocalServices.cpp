/*
 * Keeps the progress of registered achievements in step with a record in the local store. Both
 * operations finish their work before they return and put off only the signal, which gives the
 * caller time to connect to it.
 */
#include "framework/apis/LocalServices.hpp"

#include "platform/storage/LocalStore.hpp"

namespace com::pellbrook::apis {
namespace {

constexpr Milliseconds ANSWER_DELAY{10};

/// A property cannot have an empty name, so an achievement without an id goes by its name.
const std::string& propertyOf(const AchievementData& achievement) {
    return achievement.id.empty() ? achievement.name : achievement.id;
}

} // namespace

Signal<bool>& LocalAchievements::loadAchievements() {
    storage::Record& record = storage::LocalStore::open(_recordName);
    for (AchievementData& achievement : achievementsList) {
        // Where the record yields no number, the progress already in memory stays.
        achievement.progress = record.get(propertyOf(achievement)).number().value_or(achievement.progress);
    }
    record.flush();
    _lifetime.after(ANSWER_DELAY, [this] { onLoadAchievements.dispatch(true); });
    return onLoadAchievements;
}

LocalAchievements::SubmitSignal& LocalAchievements::submitAchievement(const std::string& name, double progress) {
    if (AchievementData* achievement = getByName(name)) {
        // The newest value wins, even a lower one: 0.3 after 0.8 leaves 0.3 both here and in the
        // record.
        achievement->progress = progress;
        storage::Record& record = storage::LocalStore::open(_recordName);
        record.set(propertyOf(*achievement), progress);
        record.flush();
        showAchievement(*achievement);
        _lifetime.after(ANSWER_DELAY, [this, name] { onSubmitAchievement.dispatch(name); });
    }
    return onSubmitAchievement;
}

} // namespace com::pellbrook::apis
