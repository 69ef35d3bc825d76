/*
 * Describes the game at this moment as one flat JSON object, for scripts to print or to test a
 * field at a time. The object is built afresh for each question, by walking the display tree and
 * reading the game's data, so a condition polled every tick pays for all of it every time. The
 * ordered JSON type keeps the fields in the order they are added. Some fields exist only while
 * their subject does, such as the stage of a level or the scores of an open leaderboard.
 */
#include "tools/drive/State.hpp"

#include "framework/apis/API.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/base/GpuGameBase.hpp"
#include "framework/flan/player/FlAnPlayerController.hpp"
#include "game/game/GameLevel.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/AbstractOverlay.hpp"
#include "game/screens/menus/MuseumScreen.hpp"
#include "game/screens/menus/museum/MuseumBand.hpp"
#include "game/services/NoticeView.hpp"
#include "game/services/ServicePages.hpp"
#include "platform/gpu/TextField.hpp"
#include "platform/gpu/Texture.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/Missing.hpp"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

namespace drive {
namespace {

using namespace com::marrowjet::haf;
using Json = nlohmann::ordered_json;
using platform::Pending;

// Gives the class of the object itself, not of the reference, as `typeid` looks up the dynamic
// type of a polymorphic object. Only what follows the last colon is kept; in a name without one,
// `npos` + 1 wraps to 0 and the whole name stays. The demangled text is allocated with `malloc`,
// hence `std::free`.
template <typename Object>
std::string className(const Object& object) {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    return name.substr(name.rfind(':') + 1);
}

// Adds a parent before its children and earlier siblings before later ones, so the last entry is
// the one drawn on top; `obstacle` relies on this. The walk goes on inside an overlay and so finds
// nested ones too.
void collectOverlays(const gpu::Sprite& sprite, std::vector<const AbstractOverlay*>& found) {
    if (const auto* overlay = dynamic_cast<const AbstractOverlay*>(&sprite)) {
        found.push_back(overlay);
    }
    for (const auto& child : sprite.children()) {
        if (const auto* inner = dynamic_cast<const gpu::Sprite*>(child.get())) {
            collectOverlays(*inner, found);
        }
    }
}

std::vector<const AbstractOverlay*> overlaysOnShow() {
    std::vector<const AbstractOverlay*> found;
    if (const gpu::Display* display = gpu::Display::current()) {
        collectOverlays(display->stage(), found);
    }
    return found;
}

void addOverlays(Json& state) {
    state["overlays"] = overlayNames();
    for (const AbstractOverlay* overlay : overlaysOnShow()) {
        if (const auto* board = dynamic_cast<const LeaderboardView*>(overlay)) {
            state["leaderboard"] = board->scores();
        }
        if (const auto* badges = dynamic_cast<const AchievementsView*>(overlay)) {
            state["badges"] = badges->numEarned();
        }
        if (dynamic_cast<const NoticeView*>(overlay) != nullptr) {
            std::string notice;
            for (const auto& child : overlay->children()) {
                if (const auto* text = dynamic_cast<const gpu::TextField*>(child.get())) {
                    // Joins the text fields that are direct children with single spaces: "Well
                    // done" and "Ten eggs" give "Well done Ten eggs".
                    notice += (notice.empty() ? "" : " ") + text->text();
                }
            }
            if (!notice.empty()) {
                state["notice"] = notice;
            }
        }
    }
}

void addMuseum(Json& state, const MuseumBand& band) {
    // The rows all but touch, and a picture's bounds include a clear rim.
    constexpr double RIM = 2;
    const std::vector<Rect> panels = band.panels();
    const auto isCovered = [&panels](const Rect& panel) {
        const Rect inside = panel.inflated(-RIM, -RIM);
        // Every panel meets itself, so only a count above 1 means an overlap. Just one of the pair
        // is shrunk, by 2 on each side: panels that overlap by 1 pass as touching, while an
        // overlap of 3 counts both of them.
        return std::ranges::count_if(panels, [&inside](const Rect& other) { return inside.intersects(other); }) > 1;
    };
    state["panels"] = panels.size();
    state["panelsOverlapping"] = std::ranges::count_if(panels, isCovered);
}

// There is no manager until the start-up has made one, so callers must expect null.
const screens::AbstractScreen* currentScreen() {
    const screens::ScreenManager* manager = base::GameBase::base->screenManager();
    return manager != nullptr ? manager->currentScreen() : nullptr;
}

void addScreen(Json& state) {
    const screens::AbstractScreen* screen = currentScreen();
    state["screen"] = screenName();
    state["running"] = screen != nullptr && screen->isRunning();
    addOverlays(state);
    if (const auto* museum = dynamic_cast<const MuseumScreen*>(screen);
        museum != nullptr && museum->band() != nullptr) {
        addMuseum(state, *museum->band());
    }
}

void addProgress(Json& state) {
    state["coins"] = int{GameData::overallCoins};
    state["bestScore"] = int{GameData::bestScore};
    state["gamesFinished"] = int{GameData::gamesFinished};
    state["unlocked"] = GameData::numUnlocked();
    state["heads"] = GameData::heads;
    state["bones"] = GameData::bones;
    state["megaDigsBought"] = int{GameData::megaDigsBought};
    state["megaDigsUsed"] = int{GameData::megaDigsUsed};
}

void addOptions(Json& state) {
    // A track that does not exist counts as off, just like one at volume 0.
    const auto isHeard = [](const auto& track) { return track && track->volume() != 0; };
    state["scoreBar"] = GameData::showScoreBar;
    state["bonusIcons"] = GameData::showBonuses;
    state["sound"] = isHeard(audio::Audio::sfx);
    state["music"] = isHeard(audio::Audio::music);
    state["signedIn"] = apis::API::isLoggedIn();
}

void addPlay(Json& state) {
    constexpr std::array STAGES{"build", "throw", "score"};
    // With no level these fields are left out, and `stateIs` is then false for them whatever value
    // is asked.
    if (const GameLevel* level = currentLevel()) {
        // Stage values are taken to start at 1, so 1 gives "build" and 3 gives "score". A value
        // outside the list makes `at` throw.
        state["stage"] = STAGES.at(static_cast<std::size_t>(level->gameStage()) - 1);
        state["ready"] = level->isAwaitingThrow();
        state["round"] = int{GameData::round};
        state["score"] = int{GameData::gameScore + GameData::roundScore + GameData::bonusScore};
    }
}

void addResources(Json& state) {
    state["players"] = flan::FlAnPlayerController::playerCount();
    state["timers"] = Pending::count(Pending::Kind::Timer);
    state["tweens"] = Pending::count(Pending::Kind::Tween);
    state["listeners"] = Pending::count(Pending::Kind::Listener);
    state["textureBytes"] = gpu::Texture::totalBytes();
    // Before there is a display, 0 stands in for the number of draw calls.
    state["drawCalls"] = gpu::Display::current() != nullptr ? gpu::Display::current()->drawCalls() : 0;
    state["missing"] = missingAssets();
}

Json currentState() {
    Json state{{"tick", Clock::ticks()}};
    addScreen(state);
    addProgress(state);
    addOptions(state);
    addPlay(state);
    addResources(state);
    return state;
}

// Tests a field against a value written as text. The order of the cases matters: "!" is taken off
// first, so on a list it negates the whole answer. With overlays A and B, "!A" is false and "!C"
// is true.
bool matches(const Json& field, std::string_view value) {
    if (value.starts_with('!')) {
        return !matches(field, value.substr(1));
    }
    if (field.is_array()) {
        const auto isIt = [value](const Json& item) { return matches(item, value); };
        // A list matches when any item does, so ">30" holds for 0, 30, 35 because of the 35. The
        // word "none" asks for an empty list instead.
        return value == "none" ? field.empty() : std::any_of(field.begin(), field.end(), isIt);
    }
    if (value.starts_with('>')) {
        // Strictly greater: 5 does not match ">5". A field that is not a number never matches.
        return field.is_number() && field.get<double>() > std::stod(std::string(value.substr(1)));
    }
    // Strings are compared bare, since `dump` would put quotes round them. Other values are
    // compared as JSON writes them, so the number 12 matches "12" and a flag matches "true" or
    // "false".
    return (field.is_string() ? field.get<std::string>() : field.dump()) == value;
}

} // namespace

std::string screenName() {
    return currentScreen() != nullptr ? className(*currentScreen()) : "none";
}

std::vector<std::string> overlayNames() {
    std::vector<std::string> names;
    for (const AbstractOverlay* overlay : overlaysOnShow()) {
        names.push_back(className(*overlay));
    }
    return names;
}

std::string stateText() {
    return currentState().dump();
}

bool stateIs(const std::string& key, std::string_view value) {
    const Json state = currentState();
    // The key must be checked first, as reading a missing key from a constant JSON object is
    // undefined. An absent field is therefore false even for a value with "!".
    return state.contains(key) && matches(state[key], value);
}

} // namespace drive
