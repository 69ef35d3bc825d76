#pragma once

/// Services that only note what they are asked. The test sends their answers, or stays silent.

#include "platform/services/Services.hpp"

namespace test {

using Requests = std::vector<std::string>;

struct ScriptedGames : platform::services::GamesService {
    void signIn() override { requests.emplace_back("sign in"); }
    void loadAchievements() override { requests.emplace_back("load"); }
    void unlockAchievement(const std::string& id) override { requests.push_back("unlock " + id); }
    void showAchievements() override { requests.emplace_back("show achievements"); }
    void submitScore(const std::string& board, int score) override {
        // A score of 70 on the board "best" is noted as "submit 70 to best".
        requests.push_back("submit " + std::to_string(score) + " to " + board);
    }
    void showLeaderboard(const std::string& board) override { requests.push_back("show " + board); }

    Requests requests;
};

struct ScriptedAdverts : platform::services::AdvertService {
    std::vector<std::string> deviceIds() override { return {"first", "second"}; }
    // The attempt itself isn't noted. Set `isReachable` to false beforehand to play a failing
    // connection.
    bool connect() override { return isReachable; }
    void initVideo(const std::string& key, const std::string& device) override {
        requests.push_back("init video " + key + " " + device);
    }
    void initInterstitial(const std::string& key, const std::string& device) override {
        requests.push_back("init interstitial " + key + " " + device);
    }
    void showVideo() override { requests.emplace_back("show video"); }
    void showInterstitial() override { requests.emplace_back("show interstitial"); }

    bool isReachable = true;
    Requests requests;
};

struct ScriptedPush : platform::services::PushService {
    [[nodiscard]] bool areNotificationsAvailable() const override { return true; }
    // Leaves no trace, so `requests` holds nothing but the posted JSON, word for word.
    void init(const std::string& /*applicationId*/, const std::string& /*senderNumber*/) override {}
    void post(const std::string& json) override { requests.push_back(json); }

    Requests requests;
};

/// Makes a scripted service and puts it in its place: `auto& games = install<ScriptedGames>(Services::games);`
template <typename Scripted, typename Service>
Scripted& install(std::shared_ptr<Service>& slot) {
    // Kept under its own type, so the reference needs no cast. The slot becomes the owner: once
    // something else is put there, the reference may dangle.
    const auto service = std::make_shared<Scripted>();
    slot = service;
    return *service;
}

} // namespace test
