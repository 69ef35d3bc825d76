/*
 * Gives highscores and cloud saves default operations that throw `std::logic_error` naming the
 * operation, so a subclass that lacks one fails at the first call; `raiseAbstract` never returns,
 * hence no return statements.
 */
#include "framework/apis/AbstractServices.hpp"

#include <stdexcept>

namespace com::pellbrook::apis {

void raiseAbstract(std::string_view operation) {
    throw std::logic_error("[" + std::string(operation) + "] Abstract implementation");
}

Signal<bool>& AbstractHighscores::submitHighscore(int /*score*/, const std::string& /*boardID*/) {
    raiseAbstract("AbstractHighscores.submitHighscore");
}

Signal<const amf::Value&>& AbstractCloudSaves::load() {
    raiseAbstract("AbstractCloudSaves.load");
}

Signal<bool>& AbstractCloudSaves::save(const amf::Value& /*data*/) {
    raiseAbstract("AbstractCloudSaves.save");
}

} // namespace com::pellbrook::apis
