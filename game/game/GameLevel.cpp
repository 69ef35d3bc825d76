/*
 * Runs the course of play as a chain of signals and timed callbacks that share the physics world's
 * `gameStage`. A throw moves the stage from build to throw, the field coming to rest moves it to
 * score, and `scrollDown` puts it back to build. Between rest and the next turn the steps follow
 * by timer: good zone, bad zone, then `reset`, which picks the end of the run, a new round or the
 * next head. `update` runs beside this once a frame and reads the stage and a few flags to decide
 * what moves.
 */
#include "game/game/GameLevel.hpp"

#include "framework/base/GameBase.hpp"
#include "game/audio/Sfx.hpp"
#include "game/game/GameHUD.hpp"
#include "game/game/data/GameData.hpp"
#include "game/overlays/BoneInfoOverlay.hpp"
#include "platform/host/Stage.hpp"

#include <utility>

namespace com::marrowjet::haf {
namespace {

constexpr Milliseconds FIRST_ZONES_DELAY{2000};
constexpr Seconds INTRO_HOLD{3};
constexpr Seconds INTRO_GLIDE{1.5};
constexpr Seconds SCROLL_DOWN_TIME{1};

// After the field has come to rest, each from the step before.
constexpr Milliseconds BAD_ZONE_DELAY{1500};
// Counted from rest, the good zone scores at 0 ms, the bad zone at 1500, and `reset` runs at 3000.
constexpr Milliseconds RESET_DELAY{1500};
// From there, one of three things.
constexpr Milliseconds RUN_END_DELAY{500};
constexpr Milliseconds NEXT_HEAD_DELAY{1500};
constexpr Milliseconds NEXT_ROUND_DELAY{2000};
// Runs from `endRound`, like the delay above, so the dinosaurs go 1000 ms after `nextRound` is
// called and 6000 ms after rest.
constexpr Milliseconds DINOSAURS_GONE_DELAY{3000};

constexpr Milliseconds ROUND_BANNER_DELAY{200};
constexpr Milliseconds REWARD_DELAY_AFTER_ROUND{2000};
constexpr Milliseconds EXTRA_NUDGE_DELAY{200};

constexpr double NUDGE_IMPULSE = 1500;
constexpr double NUDGE_SHAKE = 10;
/// How much of the camera's rise the bench's hint goes along with.
constexpr double HINT_PARALLAX = 0.02;
constexpr unsigned DEBUG_KEY = 'D';

Point directionOf(Nudge nudge) {
    switch (nudge) {
    case Nudge::Push:
        return {0, -1};
    case Nudge::Left:
        return {-1, 0};
    case Nudge::Right:
        return {1, 0};
    case Nudge::Pull:
        break;
    }
    return {0, 1};
}

} // namespace

GameLevel::GameLevel(std::shared_ptr<GameHUD> hud) : _gameHUD(std::move(hud)) {
    _gameHUD->enableMenuButton(!GameData::isFirstRun());
    zones().bad->setEnabled(!GameData::isFirstRun());
    _field.spawnEggs(GameData::levelStartEggs);
    _field.spawnCoins(GameData::levelStartCoins);
    addCurrentHead(false);
    _workshop.addBones();

    // The bench is reached after 3 + 1.5 = 4.5 seconds, unless a throw stops the glide first.
    // Dragging stays off if the hints are still teaching to build.
    _camera.glideToBench(INTRO_HOLD, INTRO_GLIDE, _lifetime.guard([this] {
        trace("[GameLevel] At the bench");
        _hints.onIntroEnd();
        _camera.canDrag = !_hints.isTeachingToBuild();
    }));
    _lifetime.after(FIRST_ZONES_DELAY, [this] { zones().pickRandomTargets(); });
    listen();
}

void GameLevel::listen() {
    _gameHUD->onNudge.add(_lifetime, [this](Nudge nudge) { onNudge(nudge); });
    _physics.onDinoThrown.add(_lifetime, [this] { onDinoIn(); });
    _physics.onCollide.add(_lifetime, [this](Point place, Point normal) { _impacts.onCollide(place, normal); });
    _physics.onFinish.add(_lifetime, [this] { onFinish(); });
    zones().bad->onDinoDestroyed.add(_lifetime, [this](DinoPhysObj& dinosaur) { onDinoDestroyed(dinosaur); });
    _scene.bench->onClickBonus.add(_lifetime, [this](int icon) { onClickBonus(icon); });

    onTouch.add(_lifetime, [this](const gpu::TouchEvent& event) {
        if (const gpu::Touch* touch = event.touch()) {
            handleTouch(*touch);
        }
    });
    base::GameBase::base->stage()->onKeyDown.add(_lifetime, [this](host::KeyEvent& event) {
        if (event.keyCode == DEBUG_KEY) {
            toggleDebugView();
        }
    });
}

void GameLevel::handleTouch(const gpu::Touch& touch) {
    _physics.onTouch(touch, *this, _workshop.currentDinosaur());
    _scene.bench->handleTouch(touch);
    _camera.handleTouch(touch);
}

// Having a parent is the switch: `GamePhysics::update` draws the view just while it has one.
void GameLevel::toggleDebugView() {
    if (_physics.debug->parent() != nullptr) {
        _physics.debug->removeFromParent();
    } else {
        base::GameBase::base->screenManager()->display.addToClassic(_physics.debug);
    }
}

// The shake layer's touch flag doubles as a sign that the bench is busy: it is off while a part's
// info is open and while the pterodactyl restocks. The stage alone is not enough, since it is
// already build while the camera glides down.
bool GameLevel::isAwaitingThrow() const {
    return gameStage() == STAGE_BUILD && !_camera.isGliding() && _scene.shakeLayer->touchable();
}

void GameLevel::update() {
    if (_boneInfoOverlay) {
        _boneInfoOverlay->update();
    }
    _hints.update();
    _workshop.updatePreview();
    updateCamera();
    _impacts.update();

    _scene.renderBackground();
    _ptera.update();
    _scene.bench->update();
    // A throw is noticed in here and `onDinoIn` runs at once, so the loop below already sees the
    // throw stage, while the camera starts to rise on the next frame.
    _physics.update(*this, _workshop.currentDinosaur());
    zones().update();

    _field.update(zones());
    for (std::size_t index = 0; index < _workshop.dinosaurs().size(); ++index) {
        updateDinosaur(index, *_workshop.dinosaurs()[index]);
    }
    _workshop.updateBones();
    _zoneGlow.pulse();
}

void GameLevel::updateCamera() {
    if (gameStage() == STAGE_THROW) {
        _scene.bench->setTutY(0);
        _camera.riseToField();
    } else if (gameStage() == STAGE_BUILD) {
        // As a round begins there is no dinosaur yet, or only the last one thrown.
        if (const DinoPhysObj* dinosaur = _workshop.currentDinosaur(); dinosaur != nullptr && !dinosaur->thrown) {
            _camera.follow(dinosaur->graphic->y());
        }
        if (_camera.canDrag) {
            _camera.applyDrag();
            _scene.bench->setTutY(-_camera.height() * HINT_PARALLAX);
        }
    }
}

void GameLevel::updateDinosaur(std::size_t index, DinoPhysObj& dinosaur) {
    if (_followPtera) {
        dinosaur.followPtera(_ptera.picture());
    } else if (dinosaur.rattleCount > 0) {
        --dinosaur.rattleCount;
        dinosaur.rattle();
    }
    dinosaur.update();

    const TargetZones::Membership membership = zones().membership(dinosaur, _physics);
    _zoneGlow.light(dinosaur, membership);
    if (gameStage() == STAGE_THROW) {
        zones().growGoodZone(dinosaur, membership.good);
    }
    if (_applyLiveBonuses && !GameData::isFirstRun()) {
        _liveBonuses.update(index, dinosaur, _field.coins(), _field.eggs());
    }
}

// `currentHeadID` is an index into `headsRemaining`, which gives the slot. `at` throws when the
// index is outside the list, so `endRound` must put it back to 0: after the third throw it stands
// at 3.
void GameLevel::addCurrentHead(bool dropIn) {
    _workshop.addHead(headsRemaining.at(static_cast<std::size_t>(currentHeadID)), dropIn);
}

void GameLevel::onClickBonus(int icon) {
    const BoneData* const part = _workshop.partOfIcon(icon);
    if (gameStage() != STAGE_BUILD || part == nullptr) {
        return;
    }
    const auto onClose = [this] {
        _boneInfoOverlay.reset();
        setTakesTouches(true);
    };
    setTakesTouches(false);
    _boneInfoOverlay =
        parent()->add<BoneInfoOverlay>(part->boneID + 1, /*large=*/true, /*isBone=*/false, _lifetime.guard(onClose));
}

void GameLevel::onDinoIn() {
    trace("[GameLevel.onDinoIn] Thrown");
    _physics.gameStage = STAGE_THROW;
    _applyLiveBonuses = true;
    // Registered anew for each throw and heard once, because the physics repeats this signal every
    // frame while the field is nearly still.
    _physics.onNearlyFinish.addOnce(_lifetime, [this] { onNearlyFinish(); });

    DinoPhysObj& dinosaur = *_workshop.currentDinosaur();
    // The factors must be in place before `setMass`, which takes the density from `massFactor`.
    // That call is made on a first run too, since it also gives the flying material.
    if (!GameData::isFirstRun()) {
        const ThrowFactors factors = throwFactors(bonusesOf(dinosaur.validParts()));
        dinosaur.massFactor *= factors.mass;
        dinosaur.scoreGrowFactor *= factors.scoreGrow;
    }
    GamePhysics::setMass(dinosaur);

    _camera.canDrag = false;
    _camera.stopGliding(); // the throw may come before the intro is over
    _workshop.onThrow();
    _gameHUD->showButtons();
    _gameHUD->hideBar();
    _gameHUD->enableMenuButton(false);
}

void GameLevel::onNudge(Nudge nudge) {
    playSfx("nudge");
    _physics.nudge(*_workshop.currentDinosaur(), directionOf(nudge) * NUDGE_IMPULSE);
    _impacts.kick(directionOf(nudge) * NUDGE_SHAKE);
}

void GameLevel::onNearlyFinish() {
    _applyLiveBonuses = false;
    _gameHUD->showBar();
}

void GameLevel::onFinish() {
    // The physics repeats this signal while the field is still, until `beginTurn` resets it, even
    // after the stage has gone back to build. Without the test the same throw would be scored
    // again and again.
    if (gameStage() != STAGE_THROW) {
        return;
    }
    trace("[GameLevel.onFinish] At rest");
    _physics.gameStage = STAGE_SCORE;
    _applyLiveBonuses = false;
    _gameHUD->hideButtons();
    _scene.bench->hideAllBonuses();
    _scorekeeper.applyGoodZone();
    _lifetime.after(BAD_ZONE_DELAY, [this] { onFinishGood(); });
}

void GameLevel::onFinishGood() {
    _scorekeeper.applyBadZone();
    _lifetime.after(RESET_DELAY, [this] { reset(); });
}

void GameLevel::onDinoDestroyed(const DinoPhysObj& dinosaur) {
    GameData::lostDinoLayout = dinosaur.layout;
    --headsTotalNum;
    const int slot = GameData::getHeadLocation(dinosaur.headData.boneID);
    std::erase(headsRemaining, slot);
    // While no head has been lost, slot and index are the same. Losing slot 1 when `currentHeadID`
    // is 1 leaves {0, 2} and steps the index back to 0, so the increment in `reset` lands on 1,
    // which is slot 2.
    if (slot <= currentHeadID) {
        --currentHeadID;
    }
}

void GameLevel::reset() {
    _scorekeeper.rewardEatenEggs();
    --headsLeftNum;
    ++currentHeadID;
    // Tested before the end of the round, so a dinosaur lost on the third throw ends the run
    // instead of opening a new round.
    if (headsTotalNum < HEADS) {
        _lifetime.after(RUN_END_DELAY, [this] { onRunFinished.dispatch(); });
    } else if (headsLeftNum == 0) {
        endRound();
    } else {
        zones().pickRandomTargets(true);
        _lifetime.after(NEXT_HEAD_DELAY, [this] { scrollDown(); });
    }
}

void GameLevel::endRound() {
    headsLeftNum = HEADS;
    currentHeadID = 0;
    _workshop.refillSlots();
    _ptera.dropEggs(_field.spawnEggs(1 + Random::below(GameData::levelRandEggs)));
    _followPtera = true;
    _field.topUpCoins();
    zones().pickRandomTargets(true);

    std::vector<Bonuses> dinosaurs;
    for (const auto& dinosaur : _workshop.dinosaurs()) {
        dinosaurs.push_back(bonusesOf(dinosaur->validParts()));
    }
    _lifetime.after(NEXT_ROUND_DELAY, [this, dinosaurs = std::move(dinosaurs)] { nextRound(dinosaurs); });
    _lifetime.after(DINOSAURS_GONE_DELAY, [this] { _workshop.removeDinosaurs(); });
}

void GameLevel::nextRound(const std::vector<Bonuses>& dinosaurs) {
    _scorekeeper.closeRound(dinosaurs);
    _isNextRound = true;
    _lifetime.after(ROUND_BANNER_DELAY + _gameHUD->rewardDelay(), [this] { scrollDownRound(); });
    _gameHUD->setRewardDelay(REWARD_DELAY_AFTER_ROUND);
}

void GameLevel::scrollDownRound() {
    _gameHUD->showRound(GameData::round);
    _lifetime.after(EXTRA_NUDGE_DELAY, [this] { _gameHUD->addNudge(); });
    scrollDown();
}

void GameLevel::scrollDown() {
    // The stage is build from the start of the glide, but the physics takes no grab and notices no
    // throw until `beginTurn` calls its `reset`.
    _followPtera = false;
    _physics.gameStage = STAGE_BUILD;
    // In a new round the pterodactyl brings the head and bones, so the bench takes no touches
    // until it is gone. Otherwise they are laid out now, before the camera arrives.
    if (_isNextRound) {
        setTakesTouches(false);
    } else {
        addCurrentHead(false);
        _workshop.addBones();
    }
    _camera.glideToBench(Seconds{0}, SCROLL_DOWN_TIME, _lifetime.guard([this] {
        if (std::exchange(_isNextRound, false)) {
            restockBench();
        } else {
            beginTurn();
            _hints.onNextHead();
        }
        _scene.bench->showTutScroll();
    }));
}

void GameLevel::restockBench() {
    // Bones go in by pairs, slots 2 and 4 and slots 1 and 3, with the head in a drop of its own.
    // The turn and the touches wait for `gone`, so that play does not start on a half-stocked
    // bench.
    const auto addBones = [this](int upperSlot, int lowerSlot) {
        _workshop.addBone(upperSlot);
        _workshop.addBone(lowerSlot);
    };
    _ptera.restockBench({
        .overRightSlots = [addBones] { addBones(2, 4); },
        .overHome = [this] { addCurrentHead(true); },
        .overLeftSlots = [addBones] { addBones(1, 3); },
        .gone =
            [this] {
                beginTurn();
                setTakesTouches(true);
            },
    });
}

void GameLevel::beginTurn() {
    _gameHUD->enableMenuButton(!GameData::isFirstRun());
    _physics.reset();
    _camera.canDrag = true;
}

} // namespace com::marrowjet::haf
