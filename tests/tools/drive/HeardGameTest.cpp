#include "framework/assets/AssetManager.hpp"
#include "framework/audio/Audio.hpp"
#include "framework/base/GameBase.hpp"
#include "game/game/GameLevel.hpp"
#include "game/screens/menus/FundDigScreen.hpp"
#include "game/transitions/BoneTransition.hpp"
#include "tests/support/Listening.hpp"
#include "tools/drive/Autoplay.hpp"
#include "tools/drive/State.hpp"

#include <gtest/gtest.h>

namespace drive {
namespace {

using namespace com::marrowjet::haf;
using audio::Audio;
using platform::sound::framesIn;
using platform::sound::OUTPUT_CHANNELS;
using platform::sound::Recorder;
using Samples = std::span<const float>;

constexpr int PATIENCE = 3600;

double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double levelOf(Samples samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The level of the loudest tenth of a second.
double loudestOf(Samples samples) {
    constexpr std::size_t TENTH = framesIn(Seconds{0.1}) * OUTPUT_CHANNELS;
    double loudest = levelOf(samples);
    for (std::size_t at = 0; at + TENTH <= samples.size(); at += TENTH / 2) {
        loudest = std::max(loudest, levelOf(samples.subspan(at, TENTH)));
    }
    return loudest;
}

/// The real game, and what comes out of its mixer.
class HeardGame : public testing::Test {
protected:
    void await(const std::string& key, std::string_view value) {
        ASSERT_TRUE(driver.tickUntil([&] { return stateIs(key, value); }, PATIENCE)) << stateText();
    }

    /// Returns at the bench, with the tune playing and no effect.
    GameLevel& startRun() {
        await("running", "true");
        await("overlays", "none");
        driver.tap({0, 0});
        await("ready", "true");
        return *currentLevel();
    }

    /// Racks the eggs in a triangle and sends the bare skull into its tip.
    void breakIntoTheEggs(GameLevel& level) {
        constexpr double PITCH = 86;
        auto egg = level.field().eggs().begin();
        for (int row = 0; row < 5; ++row) {
            for (int place = 0; place <= row; ++place) {
                (*egg++)->body->setPosition({(place - row / 2.0) * PITCH, -row * PITCH});
            }
        }
        level.workshop().currentDinosaur()->body->setVelocity({0, -5000});
        level.zones().bad->setEnabled(false); // so that the run goes on
        await("stage", "score");
    }

    Driver driver{{.seed = 4, .progress = "early"}};
    Recorder recorder;
};

TEST_F(HeardGame, ARunNeverClipsAndItsEffectsStandClearOfTheTune) {
    constexpr double CEILING = -0.99;
    constexpr double CLEARANCE = 6;
    GameLevel& level = startRun();
    ASSERT_EQ(level.field().eggs().size(), 15U);

    // One turn of the tune alone. It repeats to the sample, so what is heard later less this is the effects.
    const Milliseconds length = assets::AssetManager::loadSound("music/loop.mp3")->length();
    recorder.clear();
    driver.tick(static_cast<int>(length / platform::TICK) + 1);
    const Samples turn = recorder.samples().first(framesIn(length) * OUTPUT_CHANNELS);
    const std::vector<float> tune(turn.begin(), turn.end());

    // The loudest effect of each stage. A later throw is left out while it slides, as it need hit nothing.
    std::vector<double> stages;
    std::vector<float> effects;
    std::size_t heard = recorder.samples().size();
    Lifetime listening;
    driver.onAfterTick.add(listening, [&, stage = level.gameStage()]() mutable {
        for (; heard < recorder.samples().size(); ++heard) {
            effects.push_back(recorder.samples()[heard] - tune[heard % tune.size()]);
        }
        if (stage == level.gameStage()) {
            return;
        }
        if (stage != GameStage::Throw || stages.size() == 1) {
            stages.push_back(loudestOf(effects));
        }
        stage = level.gameStage();
        effects.clear();
    });
    breakIntoTheEggs(level);
    autoplay(driver, 100);
    await("overlays", "LevelFinishedOverlay");
    driver.tick(120);

    const double peak = decibels(test::peakOf(recorder.samples()));
    EXPECT_LT(peak, CEILING);
    ASSERT_GE(stages.size(), 4U);
    EXPECT_LT(stages[0], -90) << "before the break nothing sounds but the tune";
    for (std::size_t stage = 1; stage < stages.size(); ++stage) {
        EXPECT_GT(stages[stage], levelOf(tune) + CLEARANCE) << "stage " << stage;
    }
    std::cout << "dBFS: peak " << peak << ", tune " << levelOf(tune) << ", break " << stages[1] << ", stages from "
              << *std::min_element(stages.begin() + 1, stages.end()) << " to " << std::ranges::max(stages) << '\n';
}

TEST_F(HeardGame, LosingFocusSilencesTheTuneAndRegainingItGoesOnFromThere) {
    startRun();
    const Milliseconds position = Audio::music->getLongAudioPosition();
    ASSERT_GT(position, Seconds{4});

    // No tick passes in the background, but a sound device goes on asking the mixer.
    const auto listenFor = [this](int ticks) {
        recorder.clear();
        for (int tick = 0; tick < ticks; ++tick) {
            platform::Ticker::onBetweenFrames.dispatch();
        }
        return test::peakOf(recorder.samples());
    };
    driver.stage().setActive(false);
    listenFor(2);
    EXPECT_EQ(listenFor(120), 0);

    driver.stage().setActive(true);
    EXPECT_GT(listenFor(60), 0.05);
    EXPECT_NEAR((Audio::music->getLongAudioPosition() - position).count(), 1000, 2);
}

TEST_F(HeardGame, TheFundDigsBlowsAreHeardOnTheirFrames) {
    constexpr int BURST_FRAME = 53;
    const auto samplesIn = [](double frames) { return framesIn(Seconds{frames / 30}) * OUTPUT_CHANNELS; };
    await("running", "true");
    Audio::music->setVolume(0);
    const auto dig = std::make_shared<FundDigScreen>();
    base::GameBase::base->screenManager()->replaceScreen(dig, std::make_shared<BoneTransition>());
    ASSERT_TRUE(driver.tickUntil([&dig] { return dig->isRunning(); }, PATIENCE));

    // The find appears on the frame of the burst, which dates the frames before it.
    recorder.clear();
    const std::size_t children = dig->graphic->children().size();
    ASSERT_TRUE(driver.tickUntil([&] { return dig->graphic->children().size() > children; }, PATIENCE));
    ASSERT_NEAR(recorder.samples().size(), samplesIn(BURST_FRAME - 1), samplesIn(1.5));
    const auto levelAround = [&](double frame) {
        return levelOf(recorder.samples().last(samplesIn(BURST_FRAME - frame + 1)).first(samplesIn(2)));
    };
    for (const int blow : {11, 25, 39, 51}) {
        EXPECT_GT(levelAround(blow), levelAround(blow - 2.5) + 5) << "frame " << blow;
        EXPECT_GT(levelAround(blow), levelOf(recorder.samples())) << "frame " << blow;
    }
}

} // namespace
} // namespace drive
