#pragma once

#include "game/BuildSettings.hpp"
#include "game/HaFConfig.hpp"

#include <array>

namespace com::marrowjet::haf {

struct AchievementKey {
    const std::string* name;
    /// The games service's id.
    const char* id;
};

/// In the order of their registration, which is also that of their badges.
inline constexpr std::array<AchievementKey, 9> ACHIEVEMENTS{{
    {&HaFConfig::ACH_FIRST_SET, settings::ACH_FIRST_SET_ID},
    {&HaFConfig::ACH_50_PERCENT, settings::ACH_50_PERCENT_ID},
    {&HaFConfig::ACH_80_PERCENT, settings::ACH_80_PERCENT_ID},
    {&HaFConfig::ACH_100_PERCENT, settings::ACH_100_PERCENT_ID},
    {&HaFConfig::ACH_SCORE_100, settings::ACH_SCORE_100_ID},
    {&HaFConfig::ACH_SCORE_200, settings::ACH_SCORE_200_ID},
    {&HaFConfig::ACH_SCORE_300, settings::ACH_SCORE_300_ID},
    {&HaFConfig::ACH_SCORE_400, settings::ACH_SCORE_400_ID},
    {&HaFConfig::ACH_SCORE_500, settings::ACH_SCORE_500_ID},
}};

} // namespace com::marrowjet::haf
