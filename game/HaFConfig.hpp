#pragma once

#include "game/BuildSettings.hpp"
#include "game/Prelude.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::services {
class Tracker;
}

namespace com::marrowjet::haf {

/// What differs from one build of the game to another. The root classes overwrite these defaults in the first step of
/// the start-up, and nothing changes them afterwards.
struct HaFConfig {
    HaFConfig() = delete;

    static inline int VERSION = 1;

    // The games service

    static inline std::string HISCORE_BOARD = "hafMain";
    static inline std::string ACH_FIRST_SET = "firstSet";
    static inline std::string ACH_50_PERCENT = "percent50";
    static inline std::string ACH_80_PERCENT = "percent80";
    static inline std::string ACH_100_PERCENT = "percent100";
    static inline std::string ACH_SCORE_100 = "score100";
    static inline std::string ACH_SCORE_200 = "score200";
    static inline std::string ACH_SCORE_300 = "score300";
    static inline std::string ACH_SCORE_400 = "score400";
    static inline std::string ACH_SCORE_500 = "score500";

    /// The frame of the service's emblem in the clips.
    static inline int API_TYPE_FRAME = 0;
    /// Follows the version number on the title screen.
    static inline std::string API_TYPE_CHAR;
    /// The instance that signs in and out on the options screen; none hides it.
    static inline std::optional<std::string> LOGIN_OUT_BTN;
    /// Whether the scores button opens our own screen rather than the service's view.
    static inline bool USE_HISCORE_SCREEN = true;
    /// Whether the scores button may start a sign-in.
    static inline bool ALLOW_LATER_LOGIN = true;

    // Adverts and analytics

    static inline std::optional<std::string> ADMOB_INTERSTITIAL;
    static inline std::optional<std::string> ADMOB_VIDEO;
    static inline std::optional<std::string> admobLastLoaded;
    /// May be null; the functions of Analytics.hpp allow for that.
    static inline std::shared_ptr<services::Tracker> tracker;

    // Sharing. Either hook may be empty.

    static inline std::function<void(const Bitmap& image)> saveImage;
    static inline std::function<void(const std::string& text, const Bitmap& image)> shareTextImage;
    /// Whether sharing goes through the system rather than to one network.
    static inline bool SHARE_TO_ALL = false;

    static inline std::string GAME_URL = settings::GAME_URL;
    static inline std::string SHARE_TEXT_1 = "I scored ";
    static inline std::string SHARE_TEXT_2 = " in Hurlafossil!";
    static inline std::string DINO_COMPLETE_TEXT_1 = "I completed the ";
    static inline std::string DINO_COMPLETE_TEXT_2 = " set in Hurlafossil!";
    static inline std::string PERCENT_50_TEXT = "I collected over 50% of the museum in Hurlafossil!";
    static inline std::string PERCENT_80_TEXT = "I collected over 80% of the museum in Hurlafossil!";
    static inline std::string PERCENT_100_TEXT = "I collected all 100% of the museum in Hurlafossil!";
    static inline std::string HYPERGLINT_BONES_TEXT = "I unlocked the Hyperglint Bones in Hurlafossil!";
};

} // namespace com::marrowjet::haf
