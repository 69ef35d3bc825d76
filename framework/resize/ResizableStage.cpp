/*
 * Fits a centred design area to a stage of changing size and covers what lies outside it with
 * black bars. Being added to the stage and each later resize take the same path: `updateScales`
 * works out the scale and the visible area, then `placeBlackBars` lays out the bars from these.
 * Listeners are told after that, so they read the new values. Functions that ask for the stage
 * need this object to be on it.
 */
#include "framework/resize/ResizableStage.hpp"

#include "platform/classic/BitmapObject.hpp"
#include "platform/classic/TextField.hpp"
#include "platform/host/Stage.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace com::pellbrook::resize {
namespace {

constexpr int BAR_COUNT = 4;
constexpr platform::Pixel BLACK = 0xFF000000;

constexpr double DEBUG_TEXT_MARGIN = 60;
constexpr Point DEBUG_TEXT_POSITION{-400, -300};

double zeroIfNaN(double value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

ResizableStage::ResizableStage(double minWidth, double minHeight, double maxWidth, double maxHeight, bool showBlackBars,
                               bool showCorners, bool startsFullScreen)
    : _design{minWidth, minHeight, maxWidth, maxHeight, showCorners},
      _startsFullScreen(startsFullScreen),
      _showBlackBars(showBlackBars),
      _blackBars(std::make_shared<classic::Container>()) {
    minArea = Rect::centred(minWidth, minHeight);
    maxArea = Rect::centred(maxWidth, maxHeight);
    scale = 1;

    // One black pixel serves all four bars; `placeBlackBars` stretches it to size.
    const auto pixel = std::make_shared<const Bitmap>(1, 1, BLACK);
    for (int i = 0; i < BAR_COUNT; ++i) {
        _blackBars->add<classic::BitmapObject>(pixel);
    }
}

ResizableStage::~ResizableStage() {
    // Another instance may have registered itself since, and its entry must stay.
    if (resizableStage == this) {
        resizableStage = nullptr;
    }
}

void ResizableStage::setShowBlackBars(bool show) {
    // Remembered as well as applied, because `placeBlackBars` consults it when a later resize
    // calls for bars.
    _showBlackBars = show;
    _blackBars->setVisible(show);
    if (show) {
        addChild(_blackBars);
    } else {
        _blackBars->removeFromParent();
    }
}

bool ResizableStage::fullscreen() const {
    return stage()->isFullscreen;
}

void ResizableStage::setFullscreen(bool fullscreen) {
    // Asking for the current state must not set the flag, or the next ordinary resize would be
    // taken for a change of mode. The flag goes up before the stage changes, so that a resize that
    // follows finds it however soon it comes.
    if (fullscreen != stage()->isFullscreen) {
        _justChangedFullscreen = true;
        stage()->isFullscreen = fullscreen;
    }
}

double ResizableStage::physWidth() const {
    // In inches: 1920 dots at 96 to the inch make 20.
    return stage()->width() / stage()->dotsPerInch;
}

double ResizableStage::physHeight() const {
    return stage()->height() / stage()->dotsPerInch;
}

void ResizableStage::onAddedToStage() {
    // Done before the stage's size is read below. It bypasses `setFullscreen`, so it does not
    // count as a change of mode.
    if (_startsFullScreen) {
        stage()->isFullscreen = true;
    }
    resizableStage = this;
    updateScales(stage()->width(), stage()->height());
    placeBlackBars();
    setShowBlackBars(_showBlackBars);

    stage()->onResize.add(_lifetime, [this] { onStageResize(); });
    stage()->onActivate.add(_lifetime, [this] { onReactivate(); });
    stage()->onDeactivate.add(_lifetime, [this] { onDeactivate(); });
}

void ResizableStage::onStageResize() {
    // Stores that a size has arrived and keeps the earlier answer, so that `onScreenSizeSet` runs
    // on the first resize only, after the scales, the bars and the listeners.
    const bool wasSizeSet = std::exchange(_isScreenSizeSet, true);
    if (_justChangedFullscreen) {
        // Runs while the scales are still those of the old size.
        onChangeFullscreen();
    }
    _justChangedFullscreen = false;
    updateScales(stage()->width(), stage()->height());
    placeBlackBars();
    resize.dispatch();
    if (!wasSizeSet) {
        onScreenSizeSet();
    }
}

void ResizableStage::onDeactivate() {
    deactivate.dispatch();
}

void ResizableStage::onReactivate() {
    reactivate.dispatch();
}

void ResizableStage::updateScales(double stageWidth, double stageHeight) {
    // Only the size of an override matters, as its position is dropped by the centring in the next
    // step.
    const Rect area = overrideStageArea.value_or(Rect{0, 0, stageWidth, stageHeight});
    stageArea = Rect::centred(area.width, area.height);
    // Half the area's size: for 1600 by 900 the top left is (-800, -450) and this is (800, 450).
    stageCentre = -stageArea.topLeft();

    const StageFit fit = fitToStage(_design, area.width, area.height, _hackScale);
    scale = fit.scale;
    viewport = fit.viewport;
    // The viewport is in design units and this is in stage units: 800 wide at scale 2 makes 1600.
    viewportScaled = Rect::centred(viewport.width * scale, viewport.height * scale);
    // How far the visible area exceeds the minimum design: 960 against 800 gives 160. A size that
    // is not a number counts as no excess.
    amountWider = zeroIfNaN(viewport.width - _design.minWidth);
    amountTaller = zeroIfNaN(viewport.height - _design.minHeight);
    _needsBlackBars = fit.needsBars;
}

void ResizableStage::placeBlackBars() {
    if (!_needsBlackBars) {
        _blackBars->removeFromParent();
    } else if (_showBlackBars && _blackBars->parent() == nullptr) {
        addChild(_blackBars);
    }

    // The stage's size in design units, so that the bars reach its edges at any scale.
    const double width = stage()->width() / std::min(scale, 1.0);
    const double height = stage()->height() / std::min(scale, 1.0);
    const Rect& inside = _blackBarsRect;
    // Top, bottom, left and right, each half a stage thick, measured outwards from the inner
    // rectangle. With its top at -300 and a height of 800, the top bar runs from -700 to -300,
    // past the stage's edge at -400.
    const std::array<Rect, BAR_COUNT> bars{{{-width / 2, inside.y - height / 2, width, height / 2},
                                            {-width / 2, inside.bottom(), width, height / 2},
                                            {inside.x - width / 2, -height / 2, width / 2, height},
                                            {inside.right(), -height / 2, width / 2, height}}};
    for (int i = 0; i < BAR_COUNT; ++i) {
        // The bitmap measures 1 by 1, so the scale factors are the bar's width and height.
        _blackBars->childAt(i)->setMatrix({bars[i].width, 0, 0, bars[i].height, bars[i].x, bars[i].y});
    }
}

void ResizableStage::relayerBlackBars() {
    // Adding the bars again to the parent they have brings them in front of children added since.
    // Bars that are not on display have no parent and stay off.
    if (classic::Container* holder = _blackBars->parent()) {
        holder->addChild(_blackBars);
    }
}

// Call this once the object is on the stage; until then `addDebugLine` drops its lines.
void ResizableStage::initDebugText() {
    _debugText = add<classic::TextField>(stage()->width(), stage()->height() - DEBUG_TEXT_MARGIN,
                                         classic::TextFormat{.size = 40, .colour = 0xFFFFFF});
    _debugText->setFilters({classic::Filter::glow(0, 1, 8, 8, 5)});
    addDebugLine("Started Debug Text");
}

void ResizableStage::addDebugLine(std::string_view text) {
    if (!_debugText) {
        return;
    }
    _debugText->appendText(std::string(text) + '\n');
    _debugText->scrollToEnd();
    _debugText->setPosition(DEBUG_TEXT_POSITION);
    // Added again with each line, to keep the text in front of newer children.
    addChild(_debugText);
}

} // namespace com::pellbrook::resize
