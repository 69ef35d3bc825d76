/*
 * Holds the rating prompt's English wording; the function is inline so that several sources can
 * include it.
 */
#pragma once

#include "game/Prelude.hpp"
#include "platform/services/DeviceServices.hpp"

namespace com::marrowjet::haf {

[[nodiscard]] inline services::RatePrompt::Texts ratePromptTexts() {
    return {"Rate Hurlafossil!",
            "Rating our game really helps, so please do if you have the time!",
            {"Yes, I'll help!", "No thanks", "Never"}};
}

} // namespace com::marrowjet::haf
