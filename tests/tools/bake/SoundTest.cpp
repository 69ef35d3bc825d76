/*
 * Bakes effects and tunes from source text to MP3, decodes them again and measures the samples:
 * length, loudness, pitch and silence. `bakeSource` runs the whole job in a temporary folder, and
 * `samplesOf` brings its result back to floating point for the helpers. The second half tests the
 * MP3 encoder and decoder directly, by subtracting the original from what comes back and by
 * damaging the data.
 */
#include "platform/sound/Sound.hpp"

#include "tests/support/TempFolder.hpp"
#include "tools/bake/sound/Mp3Encoder.hpp"
#include "tools/bake/sound/SoundJobs.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

using platform::Bytes;
using platform::sound::Sound;
using platform::sound::SoundHandle;

const std::string TUNE = "X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=120\n%%level -26\nK:G\n%%MIDI program 12\nG A B c |\n";

std::string effect(const std::string& layers, const std::string& level = "-20") {
    return "<sounds>\n<patch id='self'><use patch='self'/></patch>\n<effect id='it' length='1' level='" + level +
           "'>\n" + layers + "\n</effect>\n</sounds>";
}

/// Bakes one source file and answers the asset that it gives.
Bytes bakeSource(const std::string& source) {
    // An ABC tune begins with its "X:" field. This decides the source folder, the file name and
    // the asset to read back.
    const bool isTune = source.starts_with("X:");
    const test::TempFolder folder;
    folder.write(isTune ? "music/it.abc" : "sound/it.xml", source);
    JobContext context(folder.path(), folder.path());
    soundJobs(folder.path()).at(0).run(context);
    context.commit();
    return platform::toBytes(context.read(assetFile(isTune ? "music/it.mp3" : "sfx/it.mp3")));
}

Samples samplesOf(const Bytes& mp3) {
    const SoundHandle sound = *Sound::fromMp3(mp3);
    Samples samples(sound->samples().begin(), sound->samples().end());
    // Brings 16-bit samples into the range from -1 to 1: 16384 becomes 0.5.
    amplify(samples, 1.0 / 32768);
    return samples;
}

Samples part(const Samples& samples, double from, double to) {
    // Cuts out a stretch given in seconds, without the sample at `to`. This holds for one channel,
    // and `to` mustn't lie beyond the end.
    return {samples.data() + samplesIn(from), samples.data() + samplesIn(to)};
}

int cyclesIn(const Samples& samples) {
    int cycles = 0;
    for (std::size_t at = 1; at < samples.size(); ++at) {
        // Counts the upward passages through zero, one for each cycle. A tone of 500 Hz gives 50
        // in a tenth of a second, or one more or less, depending on where the cut falls.
        cycles += samples[at - 1] < 0 && samples[at] >= 0;
    }
    return cycles;
}

Samples sweep(double seconds) {
    Samples samples(samplesIn(seconds));
    for (std::size_t at = 0; at < samples.size(); ++at) {
        // The pitch rises steadily, so a shift in time can't go unnoticed as it could with an even
        // tone. The phase 2000 * (t + t²) starts at about 318 Hz and reaches about 2,865 Hz after
        // 4 seconds.
        samples[at] = static_cast<float>(0.5 * std::sin(2000 * secondsAt(at) * (1 + secondsAt(at))));
    }
    return samples;
}

TEST(SoundBake, LayersSoundAtTheirTimePitchAndLevel) {
    const Samples samples = samplesOf(
        bakeSource(effect("<tone freq='500' bright='0' length='0.2' at='0.1 0.5' pitch='1 2' gain='0 -6'/>")));
    ASSERT_EQ(samples.size(), samplesIn(1));
    EXPECT_LT(peakOf(part(samples, 0, 0.08)), 0.001);
    // The first tone has gain 0 and sits at the effect's level of -20 dB. The second, with gain
    // -6, comes out at -26, and its pitch of 2 doubles 500 Hz to 1000, or 100 cycles in the
    // stretch measured.
    EXPECT_NEAR(toDecibels(rmsOf(part(samples, 0.15, 0.25))), -20, 0.3);
    EXPECT_NEAR(toDecibels(rmsOf(part(samples, 0.55, 0.65))), -26, 0.3);
    EXPECT_NEAR(cyclesIn(part(samples, 0.15, 0.25)), 50, 1);
    EXPECT_NEAR(cyclesIn(part(samples, 0.55, 0.65)), 100, 1);
}

TEST(SoundBake, ATuneLastsItsBeatsAndRingsOnIntoItsStart) {
    const Samples stereo = samplesOf(bakeSource(TUNE + "z4 | z3 G |\n"));
    // Three bars of 2 seconds make 6, and each moment has two samples, one for each channel.
    EXPECT_EQ(stereo.size(), 2 * samplesIn(6));
    EXPECT_NEAR(toDecibels(rmsOf(stereo)), -26, 0.3);
    // The last G rings beyond the end and is laid over the beginning, so even the first 32 samples
    // of each channel aren't silent.
    EXPECT_GT(peakOf(std::span(stereo).first(64)), 0.001);
}

TEST(SoundBake, TheSameSourceGivesTheSameBytes) {
    // Noise and grains are made of random numbers, so equal bytes show that these are the same on
    // each run.
    const std::string layers = "<noise freq='900' grains='300' length='0.5'/><notes instrument='harp' play='G4 B4'/>";
    EXPECT_EQ(bakeSource(effect(layers)), bakeSource(effect(layers)));
    EXPECT_EQ(bakeSource(TUNE), bakeSource(TUNE));
}

TEST(SoundBake, AMistakeIsReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[]{
        {effect("<gong/>"), "art/sound/it.xml:4: there is no layer <gong>"},
        {effect("<knock material='jelly' freq='9' decay='1'/>"), "it.xml:4: there is no material"},
        {effect("<tone freq='0.2:300 0.1:400' length='1'/>"), "it.xml:4: the times of freq must rise"},
        {effect("<notes instrument='harp' play='H4'/>"), "it.xml:4: \"H4\" is not a note"},
        {effect("<use patch='self'/>"), "it.xml:2: the patch uses itself"},
        {effect(""), "it.xml:3: the effect is silent"},
        {effect("<tone freq='500' length='1'/>", "-2"), "it.xml:3: at this level the effect peaks"},
        {TUNE + "G A B | G4 |\n", "art/music/it.abc:10: "},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&each] { bakeSource(each.first); },
                    testing::ThrowsMessage<ArtError>(testing::HasSubstr(each.second)));
    }
}

TEST(Mp3, ShortAndLongSoundsComeBackSampleForSample) {
    for (const double seconds : {0.3, 4.0}) {
        const Samples original = sweep(seconds);
        Samples difference = samplesOf(encodeMp3(original, 1));
        ASSERT_EQ(difference.size(), original.size());
        // A gain of -1 subtracts the original. What is left is the coding error alone, provided
        // that the padding which MP3 adds at the start was removed to the sample.
        mixInto(difference, original, 0, -1);
        EXPECT_LT(rmsOf(difference), 0.01);
    }
}

TEST(Mp3, ALoopIsAsTrueAtItsEndsAsInItsMiddle) {
    Samples original(samplesIn(1));
    for (std::size_t at = 0; at < original.size(); ++at) {
        // 110 whole cycles fit into the second, so the end runs smoothly into the start. A cosine
        // starts at its peak, where any fading at the ends would show at once.
        original[at] = static_cast<float>(0.5 * std::cos(2 * std::numbers::pi * 110 * secondsAt(at)));
    }
    Samples difference = samplesOf(encodeMp3Loop(original, 1));
    ASSERT_EQ(difference.size(), original.size());
    mixInto(difference, original, 0, -1);
    // The peak is checked, since a fault in a few samples at the ends would be lost in an average
    // over the whole second.
    EXPECT_LT(peakOf(difference), 0.005);
}

TEST(Mp3, DamagedDataGivesAnErrorOrASoundNoLongerThanItsBytesAllow) {
    EXPECT_FALSE(Sound::fromMp3({}));
    EXPECT_FALSE(Sound::fromMp3(Bytes(5000, 0xFF)));
    // This tag claims far more bytes than follow it.
    EXPECT_FALSE(Sound::fromMp3(platform::toBytes("ID3\x03\x01\x01\x7F\x7F\x7F\x7F and nothing more")));

    const Bytes whole = encodeMp3(sweep(0.5), 1);
    // The fixed seed makes each run try the same 300 kinds of damage, so a failure can be
    // repeated.
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 300; ++attempt) {
        Bytes damaged = whole;
        // Even attempts keep the full length. Odd ones are cut to between 1 byte and the whole, so
        // the data is never empty and the remainder below has no zero divisor.
        damaged.resize(attempt % 2 == 0 ? whole.size() : 1 + random() % whole.size());
        for (int flip = 0; flip < 8; ++flip) {
            // Half of the damage goes into the first frame, which states the length.
            const std::size_t reach = flip % 2 == 0 ? damaged.size() : std::min<std::size_t>(damaged.size(), 64);
            damaged[random() % reach] = static_cast<std::uint8_t>(random());
        }
        // Refusing the data is a good answer too. If a sound comes back, its length must stay
        // within bounds, whatever the damaged frame claims, and its samples must match its frames
        // and channels.
        if (const auto sound = Sound::fromMp3(damaged)) {
            EXPECT_LT((*sound)->length().count(), 5000);
            EXPECT_EQ(std::ssize((*sound)->samples()), (*sound)->frames() * (*sound)->channels());
        }
    }
}

} // namespace
} // namespace bake
