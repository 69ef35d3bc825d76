#pragma once

#include "platform/services/GamesService.hpp"
#include "platform/services/ServiceViews.hpp"
#include "platform/storage/Disk.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform::services {

/// A games service on this device. Signing in always succeeds; achievements and the best scores are kept in the local
/// store's record "gamesService".
class LocalGamesService : public GamesService {
public:
    static constexpr std::size_t SCORES_KEPT = 10;

    explicit LocalGamesService(std::shared_ptr<ServiceViews> views);

    void signIn() override;
    /// Reports those that are unlocked.
    void loadAchievements() override;
    void unlockAchievement(const std::string& id) override;
    void showAchievements() override;
    void submitScore(const std::string& board, int score) override;
    void showLeaderboard(const std::string& board) override;

private:
    struct Waiting {
        std::shared_ptr<const storage::Disk::Write> write;
        std::function<void(bool isStored)> callback;
        long askedAt;
    };

    void answer(Callback callback) { _lifetime.after(Milliseconds{0}, std::move(callback)); }
    /// Answers on a later tick, once the disk has the write or has failed it. Nobody waits for the disk but a
    /// tick in lockstep, which a run must repeat exactly.
    void answerOnceWritten(std::shared_ptr<const storage::Disk::Write> write,
                           std::function<void(bool isStored)> callback);
    /// Between frames.
    void answerWritten();

    std::shared_ptr<ServiceViews> _views;
    std::optional<int> _latestScore;
    std::vector<Waiting> _waiting;
    Lifetime _lifetime;
};

} // namespace platform::services
