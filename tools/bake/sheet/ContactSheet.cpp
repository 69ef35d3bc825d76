/*
 * Draws chosen frames of a clip into one captioned picture, using the game's player on a host
 * without a window. The assets folder and texture size are set first, then the atlases are loaded,
 * and only then are players made. The frames fix the number of cells, from which the columns and
 * the scale follow. Each cell gets a new `Model`, which plays from the first frame to its own and
 * is rendered to a texture. The asset and texture managers are shared static state, so a sheet
 * sets them up anew each time.
 */
#include "tools/bake/sheet/ContactSheet.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/flan/export/FlAnFormatter.hpp"
#include "framework/flan/player/FlAnPlayer.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/core/Ticker.hpp"
#include "platform/gpu/Display.hpp"
#include "platform/gpu/RenderTexture.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "tools/bake/clips/Track.hpp"
#include "tools/bake/jobs/Job.hpp"
#include "tools/bake/source/Colour.hpp"
#include "tools/bake/source/Expression.hpp"
#include "tools/bake/svg/Drawing.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

namespace bake {
namespace {

using com::pellbrook::assets::AssetManager;
using com::pellbrook::flan::FlAnPlayer;
using com::pellbrook::texture::TextureManager;
using platform::Bitmap;
using platform::Matrix;

constexpr int DEFAULT_CELLS = 12;
// Limit for a closed range, which may go past the timeline's end because `step` wraps around.
constexpr int LONGEST_RUN = 10000;
constexpr double SHEET_WIDTH = 1600;
constexpr double SHEET_HEIGHT = 1300;
constexpr double LARGEST_SCALE = 2;
constexpr int MARGIN = 4;
constexpr int CAPTION_HEIGHT = 20;
constexpr platform::Pixel OPAQUE_BLACK = 0xFF000000;
/// A hair over a frame, because a timeline advances only when more than a frame's time has passed.
constexpr platform::Milliseconds FRAME_TIME{33.334};
constexpr std::chrono::seconds LOAD_PATIENCE{30};
/// The one backdrop that the game shows enlarged.
constexpr std::string_view MENU_BACKDROP = "menuBGScroll";
constexpr double MENU_BACKDROP_ZOOM = 1.2;
// Lowest place first, the order in which `showNumber` splits off the digits.
constexpr std::array DIGIT_NAMES{"units", "tens", "hundreds", "thousands", "tenthousands"};

void installAssets(const std::filesystem::path& assetsFolder) {
    AssetManager::setAssetSource(
        std::make_unique<com::pellbrook::assets::FileAssetSource>(assetsFolder.string() + "/", false));
    for (const std::string type : {"amf", "png", "xml", "atf"}) {
        // Asks the bake's own table for the folder: ".png" gives "png-and/.png", cut after the
        // slash to "png-and/". Thus assets are read from where they were written.
        const std::string file = assetFile("." + type);
        AssetManager::addAssetTypeSource(type, file.substr(0, file.find('/') + 1));
    }
}

/// Registered under the clip's name, since two clips of one atlas want different prefixes.
void loadImages(const ClipAddress& address) {
    // Frees the name first, as the clip and the one behind it may be the same.
    TextureManager::destroyAtlas(address.clip);
    TextureManager::addAtlas(address.clip, address.atlas + "/" + address.atlas, {address.prefix});
    TextureManager::loadAtlas(address.clip);
    const auto deadline = std::chrono::steady_clock::now() + LOAD_PATIENCE;
    while (!TextureManager::hasLoadedAtlas(address.clip)) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the atlas \"" + address.atlas + "\" does not load");
        }
        // Nothing else drives the ticker while this loop waits.
        platform::Ticker::tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::pair<std::string, int> pathAndNumber(const std::string& assignment) {
    const auto sign = assignment.find('=');
    if (sign == std::string::npos) {
        throw std::invalid_argument("\"" + assignment + "\" should read PATH=NUMBER");
    }
    // "coin=7" gives "coin" and 7. An empty path, as in "=3", means the root, and a fraction is
    // cut off.
    return {assignment.substr(0, sign), static_cast<int>(Value(assignment.substr(sign + 1)).number())};
}

/// A clip in a player that is posed as the settings say.
class Model {
public:
    // Keeps a reference to the settings, which must therefore outlive the model.
    explicit Model(const SheetSettings& settings)
        : _settings(settings),
          _stepped(settings.stepped.empty() ? std::vector<std::string>{""} : settings.stepped),
          _player(com::pellbrook::flan::clipAssetId(settings.clip.clip), settings.clip.clip, settings.clip.prefix) {
        if (!_player.flAnClip()) {
            throw std::runtime_error("the clip \"" + settings.clip.clip + "\" does not load");
        }
        // The first frame is posed here, which is why `playTo` starts with the second.
        pose(1);
    }

    [[nodiscard]] int steppedFrames() {
        // When several timelines are stepped, the first one sets the length. One without a state
        // counts as a single frame.
        const auto* state = _player.getTimelineState(_stepped.front());
        return state != nullptr ? state->totalFrames : 1;
    }

    /// Lets the idle loops run up to that frame too.
    FlAnPlayer& playTo(int frame) {
        // Frame 4 takes three updates, each posed anew. The count starts over with every call, so
        // this is meant for a fresh model. The player returned belongs to the model and must not
        // be used after it.
        for (int step = 2; step <= frame; ++step) {
            _player.update(FRAME_TIME);
            pose(step);
        }
        _player.render();
        return _player;
    }

private:
    void pose(int frame) {
        // Twice, because either kind of goto may be what brings the other's timeline on.
        step(frame);
        for (const std::string& assignment : _settings.gotos) {
            const auto [path, target] = pathAndNumber(assignment);
            _player.gotoAndStop(target, known(path));
        }
        // A path that is both stepped and given a goto ends on the stepped frame, because this
        // comes last.
        step(frame);
        for (const std::string& assignment : _settings.numbers) {
            const auto [path, number] = pathAndNumber(assignment);
            showNumber(known(path), number);
        }
        for (const std::string& path : _settings.hidden) {
            _player.setVisible(false, known(path));
        }
        for (const std::string& path : _player.flAnClip()->pathLibrary) {
            _player.stop(path);
        }
    }

    void step(int frame) {
        for (const std::string& path : _stepped) {
            if (const auto* state = _player.getTimelineState(known(path))) {
                // Shorter timelines start over: on one of 10 frames, frame 10 stays 10 and frame
                // 25 becomes 24 % 10 + 1 = 5.
                _player.gotoAndStop((frame - 1) % state->totalFrames + 1, path);
            }
        }
    }

    void showNumber(const std::string& path, int number) {
        const auto* state = _player.getTimelineState(path);
        const bool hasFivePlaces = state != nullptr && state->totalFrames == static_cast<int>(DIGIT_NAMES.size());
        // Counted before the loop below uses the number up.
        const int places = static_cast<int>(std::to_string(number).size());
        // The counter's frame sets how many places show. With five frames, 347 goes to frame 3;
        // otherwise two places share the first frame, and 347 goes to frame 2.
        _player.gotoAndStop(hasFivePlaces ? places : std::max(1, places - 1), path);
        for (const char* digit : DIGIT_NAMES) {
            // Digit frames start at 1 for zero: 347 puts the units on 8, the tens on 5, the
            // hundreds on 4 and the rest on 1.
            _player.gotoAndStop(number % 10 + 1, path + "." + digit);
            number /= 10;
        }
    }

    // Hands back its argument, so that it can wrap a path inside a call. A mistyped path fails
    // with a list of the paths there are.
    [[nodiscard]] const std::string& known(const std::string& path) const {
        if (_player.findPathID(path) == FlAnPlayer::NO_PATH) {
            throw std::runtime_error(fmt::format("the clip has no instance \"{}\"; it has: {}", path,
                                                 fmt::join(_player.flAnClip()->pathLibrary, " ")));
        }
        return path;
    }

    const SheetSettings& _settings;
    std::vector<std::string> _stepped;
    FlAnPlayer _player;
};

std::vector<int> chooseFrames(const SheetSettings& settings) {
    const int total = Model(settings).steppedFrames();
    if (!settings.frames.empty()) {
        // "10-" and "1-:5" have no end of their own and stop with the timeline.
        const bool isOpenEnded = settings.frames.ends_with('-') || settings.frames.find("-:") != std::string::npos;
        return parseFrames(settings.frames, isOpenEnded ? total : LONGEST_RUN);
    }
    const int count = std::min(total, DEFAULT_CELLS);
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) {
        // Spreads the cells evenly, with the first and last frame included: of 100 frames, 12
        // cells show 1, 10, 19 and so on to 100. A single frame would divide by zero without the
        // `max`.
        frames.push_back(1 + i * (total - 1) / std::max(1, count - 1));
    }
    return frames;
}

/// The scale at which that many columns of cells fit the sheet.
double fittingScale(const platform::Rect& area, int cells, int columns) {
    // Rounded up: 12 cells in 5 columns need 3 rows.
    const int rows = (cells + columns - 1) / columns;
    // Cells of 400 by 300, twelve in 4 columns, give min(1600 / 1600, 1300 / 900, 2) = 1. Captions
    // and margins come on top of this.
    return std::min({SHEET_WIDTH / (columns * area.width), SHEET_HEIGHT / (rows * area.height), LARGEST_SCALE});
}

int bestColumns(const platform::Rect& area, int cells) {
    int best = 1;
    for (int columns = 2; columns <= cells; ++columns) {
        // On a tie the wider layout wins. Four cells of 100 by 100 reach the largest scale in any
        // layout, so they end up in one row.
        if (fittingScale(area, cells, columns) >= fittingScale(area, cells, best)) {
            best = columns;
        }
    }
    return best;
}

Bitmap drawCell(const SheetSettings& settings, int frame, double scale) {
    const platform::Rect& area = settings.area;
    // Moves the area's corner to the origin before scaling, so an x of -50 at the area's left edge
    // lands on pixel 0.
    const Matrix view = Matrix::translation(-area.x, -area.y).then(Matrix::scaling(scale, scale));
    platform::gpu::RenderTexture target(static_cast<int>(std::ceil(area.width * scale)),
                                        static_cast<int>(std::ceil(area.height * scale)));
    // The alpha bits are set so that the backdrop covers the cell completely.
    target.clear(OPAQUE_BLACK | Colour::parse(settings.backdrop).rgb());
    if (settings.over) {
        // Has a name because the model refers to it. All but the clip keeps its default, so gotos
        // and hidden paths do not touch the clip behind.
        const SheetSettings behind{.clip = *settings.over};
        const double zoom = behind.clip.clip == MENU_BACKDROP ? MENU_BACKDROP_ZOOM : 1;
        // Drawn before the clip itself, and at its first frame in every cell. The zoom is applied
        // in the clip's own units, before the view.
        target.draw(*Model(behind).playTo(1).graphic, Matrix::scaling(zoom, zoom).then(view));
    }
    // A new model for each cell makes the result independent of the order of the frames, at the
    // price of replaying from the start.
    target.draw(*Model(settings).playTo(frame).graphic, view);
    return target.toBitmap();
}

Bitmap drawCaption(int frame, int width) {
    // The rectangle names no fill and is therefore black, as SVG has it.
    const std::string markup =
        fmt::format(R"(<rect width="{}" height="{}"/><text x="4" y="16" font-size="16" fill="#fff">{}</text>)", width,
                    CAPTION_HEIGHT, frame);
    return Drawing(markup, {}).render({0, 0, static_cast<double>(width), CAPTION_HEIGHT}, width, CAPTION_HEIGHT);
}

} // namespace

Bitmap drawContactSheet(const std::filesystem::path& assetsFolder, const SheetSettings& settings) {
    // The stage can be tiny because the cells are drawn to textures of their own.
    platform::host::HeadlessHost host(MARGIN, MARGIN);
    const platform::gpu::Display display(host.stage());
    installAssets(assetsFolder);
    // Set ahead of `loadImages`, so that it holds when the atlases load.
    TextureManager::maxAutoSizedTexture =
        settings.small ? TextureManager::TEXTURE_SIZE_QURT : TextureManager::TEXTURE_SIZE_HALF;
    loadImages(settings.clip);
    if (settings.over) {
        loadImages(*settings.over);
    }

    const std::vector<int> frames = chooseFrames(settings);
    const int cells = static_cast<int>(frames.size());
    // The columns, the scale and `front` below all need at least one cell.
    if (cells == 0) {
        throw std::invalid_argument("\"" + settings.frames + "\" names no frame");
    }
    const int columns = settings.columns > 0 ? settings.columns : bestColumns(settings.area, cells);
    const double scale = settings.scale > 0 ? settings.scale : fittingScale(settings.area, cells, columns);
    // A single frame is returned bare, without caption or margin.
    if (cells == 1) {
        return drawCell(settings, frames.front(), scale);
    }

    Bitmap sheet;
    for (int i = 0; i < cells; ++i) {
        const Bitmap cell = drawCell(settings, frames[i], scale);
        const int width = cell.width() + MARGIN;
        const int height = cell.height() + CAPTION_HEIGHT + MARGIN;
        if (sheet.isEmpty()) {
            // The first cell can set the size for all, since they share one area and one scale.
            sheet = Bitmap(columns * width, (cells + columns - 1) / columns * height, OPAQUE_BLACK);
        }
        // The division comes before the multiplication: with 5 columns, cell 7 goes to column 2 of
        // row 1. The margin is left free at the right and below.
        sheet.paste(drawCaption(frames[i], cell.width()), i % columns * width, i / columns * height);
        sheet.paste(cell, i % columns * width, i / columns * height + CAPTION_HEIGHT);
    }
    return sheet;
}

} // namespace bake
