/*
 * Shows a table of scores in a few reused slots and moves them with a RowScroller. Touches feed
 * the scroller, update() advances it once a frame, and the rows are filled anew only when another
 * entry comes to the top. Ranks and scores are digits within the clip, set through setNum(), while
 * the names are drawn by drawNames() in the middle of the clip's rendering, through one shared
 * text field. That field and its font last from enterStart() to exitStart().
 */
#include "game/screens/menus/ScoresScreen.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureManager.hpp"
#include "game/Analytics.hpp"
#include "platform/gpu/BitmapFont.hpp"
#include "platform/gpu/Touch.hpp"

#include <algorithm>

namespace com::marrowjet::haf {
namespace {

constexpr const char* FONT = "Arista";
constexpr const char* FONT_DESCRIPTION = "fonts/Arista.xml";
constexpr double FONT_SIZE = 50;
/// That of the first slot.
constexpr Rect NAME_BOX{-250, -530, 330, 60};
/// Touches from here down are for the buttons.
constexpr double LIST_BOTTOM = 100;

constexpr int SAMPLE_TOP_SCORE = 98765;
constexpr int SAMPLE_BEST_RANK = 286;
constexpr int SAMPLE_BEST_SCORE = 1256;
constexpr std::string_view POSSIBLE_CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int SHORTEST_NAME = 3;
constexpr int LONGEST_NAME = 7;

constexpr std::array PLACES{".units", ".tens", ".hundreds", ".thousands", ".tenthousands"};

std::string slotPath(int slot) {
    return "slot" + std::to_string(slot);
}

void registerFont(std::string_view atlas) {
    auto font = gpu::BitmapFont::fromXml(texture::TextureManager::getTextureFromAtlasByName(atlas, FONT),
                                         assets::AssetManager::getStringFromBytes(FONT_DESCRIPTION).value_or(""));
    // A font that can't be read is only logged, and the screen opens all the same.
    if (font) {
        gpu::BitmapFont::registerFont(FONT, std::move(*font));
    } else {
        warn("Couldn't load", FONT_DESCRIPTION, font.error().message);
    }
}

} // namespace

// Chooses the frame of the clip by the number of places, then sets each digit from the units up;
// digit d is on frame d + 1. For 286 the clip goes to frame 3, and units, tens and hundreds go to
// frames 7, 9 and 3. Zero still has one place, and a negative value is shown as zero.
void ScoresScreen::setNum(int value, std::string_view path, flan::FlAnPlayer& flAnPlayer) {
    int rest = std::max(value, 0);
    const std::size_t numPlaces = std::min(std::to_string(rest).size(), PLACES.size());
    flAnPlayer.gotoAndStop(static_cast<int>(numPlaces), path);
    for (std::size_t place = 0; place < numPlaces; ++place, rest /= 10) {
        // The highest place takes all that is left, and the player stops it at 9.
        const int digit = place + 1 < numPlaces ? rest % 10 : rest;
        flAnPlayer.gotoAndStop(digit + 1, std::string(path) + PLACES.at(place));
    }
}

ScoresScreen::ScoresScreen()
    : AbstractMenuScreen("scoresScreen"),
      scores{{1, SAMPLE_TOP_SCORE, getRandomName()}, {2, SAMPLE_TOP_SCORE - Random::below(10), getRandomName()}} {}

std::string ScoresScreen::getRandomName() {
    // The upper bound of below() is exclusive, hence the + 1: 3 plus 0 to 4 gives a length of 3 to
    // 7.
    std::string name(SHORTEST_NAME + Random::below(LONGEST_NAME - SHORTEST_NAME + 1), ' ');
    std::ranges::generate(name, [] { return POSSIBLE_CHARS[Random::below(POSSIBLE_CHARS.size())]; });
    return name;
}

void ScoresScreen::enterStart(AbstractScreen* oldScreen) {
    AbstractMenuScreen::enterStart(oldScreen);

    registerFont(_name);
    _textField = std::make_shared<gpu::TextField>(
        NAME_BOX.width, NAME_BOX.height, "",
        gpu::TextFormat{.font = FONT, .size = FONT_SIZE, .colour = gpu::WHITE, .autoScale = true});
    placeSlots();
    // Hooked to the last slot, so one call draws the names of all six.
    _flAnPlayer->setDrawInterrupt([this] { drawNames(); }, slotPath(RowScroller::NUM_SLOTS));
    _flAnPlayer->graphic->setTouchable(true);
    _flAnPlayer->graphic->onTouch.add(_lifetime, [this](const gpu::TouchEvent& event) { onTouch(event); });
    addFooter("optionsBtn");

    showScoresFrom(_scroller.displayID());
    setNum(SAMPLE_BEST_RANK, "bestRank", *_flAnPlayer);
    setNum(SAMPLE_BEST_SCORE, "bestScore", *_flAnPlayer);
    _flAnPlayer->render();
    trackScreen("ScoresScreen");
}

void ScoresScreen::exitStart(AbstractScreen* newScreen) {
    AbstractMenuScreen::exitStart(newScreen);
    // The font was registered under a shared name with a texture from this screen's atlas, so it
    // is withdrawn when the screen starts to leave. The text field that uses it goes too, and
    // drawNames() draws nothing from then on.
    gpu::BitmapFont::unregisterFont(FONT);
    _textField.reset();
}

void ScoresScreen::update() {
    if (isRunning()) {
        const int shownID = _scroller.displayID();
        _scroller.step(static_cast<int>(scores.size()));
        // When the first entry changes, the offset has jumped by a whole row. The rows must be
        // refilled in the same frame, or the list would visibly leap.
        if (_scroller.displayID() != shownID) {
            showScoresFrom(_scroller.displayID());
        }
        placeSlots();
    }
    AbstractMenuScreen::update();
}

void ScoresScreen::showScoresFrom(int index) {
    for (int row = 0; row < RowScroller::NUM_SLOTS; ++row) {
        // Slots past the end of the list show rank 0, score 0 and "---". With two entries, rows 2
        // to 5 are filled this way.
        const Entry entry = index + row < std::ssize(scores) ? scores[index + row] : Entry{.name = "---"};
        setScore(row + 1, entry.rank, entry.score);
        _names.at(row) = entry.name;
    }
}

void ScoresScreen::setScore(int slot, int rank, int score) {
    setNum(rank, slotPath(slot) + ".rank", *_flAnPlayer);
    setNum(score, slotPath(slot) + ".score", *_flAnPlayer);
}

void ScoresScreen::placeSlots() {
    for (int slot = 1; slot <= RowScroller::NUM_SLOTS; ++slot) {
        _flAnPlayer->setTransform(Matrix::translation(0, _scroller.offset()), slotPath(slot));
    }
}

void ScoresScreen::drawNames() {
    if (!_textField) {
        return;
    }
    // The names are not part of the slots, so they have to follow the same offset by themselves.
    // At an offset of -40 the second name is drawn at -530 - 40 + 127.6 = -442.4.
    double y = NAME_BOX.y + _scroller.offset();
    for (const std::string& name : _names) {
        _textField->setText(name);
        _textField->quadBatch().setPosition(NAME_BOX.x, y);
        _flAnPlayer->graphic->addQuadBatch(_textField->quadBatch());
        y += RowScroller::ROW_PITCH;
    }
}

void ScoresScreen::onTouch(const gpu::TouchEvent& event) {
    const gpu::Touch* const touch = event.touch();
    if (touch == nullptr) {
        return;
    }
    const gpu::DisplayObject& space = *_flAnPlayer->graphic;
    // Only a touch that begins above the buttons, with no overlay open, takes hold of the list.
    // Moves and ends are passed on regardless, as the scroller ignores a drag it has not been
    // grabbed for.
    if (touch->phase == gpu::TouchPhase::Began && touch->location(space).y < LIST_BOTTOM && overlays().isEmpty()) {
        _scroller.grab();
    } else if (touch->phase == gpu::TouchPhase::Moved) {
        _scroller.drag(touch->movement(space).y);
    } else if (touch->phase == gpu::TouchPhase::Ended) {
        _scroller.release();
    }
}

} // namespace com::marrowjet::haf
