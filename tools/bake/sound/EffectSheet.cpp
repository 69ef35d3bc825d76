/*
 * Turns an effect element into finished samples: its layers are mixed, given a room, freed of
 * rumble, cut to length and brought to level. mixLayers and renderLayer call each other, since a
 * layer may use a patch that is itself a mix of layers. The layers of an effect share one random
 * generator, reseeded at the start of each render, so the order in which they draw from it shapes
 * the result. The orchestra is kept from one effect to the next.
 */
#include "tools/bake/sound/EffectSheet.hpp"

#include "tools/bake/sound/Curve.hpp"
#include "tools/bake/sound/Filters.hpp"
#include "tools/bake/sound/Orchestra.hpp"
#include "tools/bake/sound/Synthesis.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int MAX_PATCH_DEPTH = 8;
constexpr double RUMBLE_CUT = 35;

/// The encoder smears a sharp attack backwards; the smear must not reach the first sample.
constexpr double LEAD_IN = 0.006;
constexpr double FADE_OUT_SHARE = 0.25;

/// The RMS of the loudest tenth of a second, without the bass that small speakers and the ear make little of.
double loudnessOf(Samples samples) {
    constexpr double WINDOW = 0.1;
    constexpr double HOP = 0.005;
    constexpr double BASS_CUT = 100;

    // The samples came in by value, so neither this filter nor the padding below reaches the
    // caller's sound.
    highPass(samples, BASS_CUT);
    const std::size_t starts = samples.size();
    // A window of silence at the end keeps the last subspan in range. A sound shorter than the
    // window is averaged with that silence and so counts as quieter.
    samples.resize(starts + samplesIn(WINDOW));
    double loudest = 0;
    for (std::size_t at = 0; at < starts; at += samplesIn(HOP)) {
        loudest = std::max(loudest, rmsOf(std::span(samples).subspan(at, samplesIn(WINDOW))));
    }
    return loudest;
}

void cutToLength(const Element& effect, Samples& samples) {
    const double length = effect.number("length");
    if (length <= LEAD_IN) {
        effect.fail("the effect is too short");
    }
    // A loop gets no lead-in and no fade, because its end has to run on into its start.
    if (isLoop(effect)) {
        foldIntoLoop(samples, samplesIn(length));
        return;
    }
    // Inserted before the resize, the lead-in counts towards the length: an effect of 0.5 seconds
    // keeps 0.494 seconds of its mix. A shorter mix is filled up with zeros.
    samples.insert(samples.begin(), samplesIn(LEAD_IN), 0);
    samples.resize(samplesIn(length));
    fadeEnds(samples, 0, length * FADE_OUT_SHARE);
}

void bringToLevel(const Element& effect, Samples& samples) {
    const double loudness = loudnessOf(samples);
    // Checked here because the gain below divides by the loudness.
    if (loudness == 0) {
        effect.fail("the effect is silent");
    }
    // A level of -20 dB is a factor of 0.1, so a measured loudness of 0.05 doubles every sample.
    // The peak is tested after this, and a sound that goes too high is refused, not limited.
    amplify(samples, fromDecibels(effect.number("level")) / loudness);
    if (const double excess = toDecibels(peakOf(samples)) - effect.number("peak", HIGHEST_PEAK); excess > 0) {
        effect.fail(fmt::format("at this level the effect peaks {:.1f} dB too high", excess));
    }
}

/// A list that is shorter than the hits starts over.
double valueForHit(const std::vector<double>& values, std::size_t hit) {
    // Gains of "0 -6" give hits 0, 1 and 2 the values 0, -6 and 0. The lists come from numberList,
    // which never returns an empty one, so the remainder is defined.
    return values[hit % values.size()];
}

} // namespace

// Any value other than "yes" counts as no loop.
bool isLoop(const Element& effect) {
    return effect.text("loop", "no") == "yes";
}

EffectSheet::EffectSheet(Element root) : _root(std::move(root)) {
    for (const Element& child : _root.children) {
        // Children with an empty tag pass, just as mixLayers skips them.
        if (!child.tag.empty() && child.tag != "effect" && child.tag != "patch") {
            child.fail("expected <effect> or <patch>, not <" + child.tag + ">");
        }
    }
}

// Defined here because the unique_ptr can only delete an Orchestra where that type is complete.
EffectSheet::~EffectSheet() = default;

// The pointers lead into this sheet's own tree and must not outlive it.
std::vector<const Element*> EffectSheet::effects() const {
    std::vector<const Element*> found;
    for (const Element& child : _root.children) {
        if (child.tag == "effect") {
            found.push_back(&child);
        }
    }
    return found;
}

Samples EffectSheet::render(const Element& effect) {
    effect.allowOnly("id length level peak room loop");
    // Seeded by the name, so that editing one effect leaves the noise of the others as it is.
    const std::string& id = effect.text("id");
    std::seed_seq seed(id.begin(), id.end());
    _random.seed(seed);

    // The room comes before the cut, so that its tail is trimmed or folded with the rest. The
    // level comes last, as every earlier step changes the loudness.
    Samples samples = mixLayers(effect, 1, 0);
    addRoom(samples, effect.number("room", 0));
    highPass(samples, RUMBLE_CUT);
    cutToLength(effect, samples);
    bringToLevel(effect, samples);
    return samples;
}

Samples EffectSheet::mixLayers(const Element& parent, double pitch, int depth) {
    Samples mix;
    for (const Element& child : parent.children) {
        if (child.tag.empty()) {
            continue;
        }
        const std::vector<double> times = numberList(child, "at", "0");
        const std::vector<double> gains = numberList(child, "gain", "0");
        const std::vector<double> pitches = numberList(child, "pitch", "1");
        if (std::ranges::min(pitches) <= 0) {
            child.fail("pitch must be above 0");
        }
        // The placing attributes are dealt with here and taken out of a copy, so that a check such
        // as the one in patchOf doesn't refuse them.
        Element layer = child;
        for (const std::string_view placing : {"at", "gain", "pitch"}) {
            layer.take(placing);
        }
        // The times alone set the number of hits; gains and pitches repeat or go unused to match.
        for (std::size_t hit = 0; hit < times.size(); ++hit) {
            const Samples samples = renderLayer(layer, pitch * valueForHit(pitches, hit), depth);
            const double peak = peakOf(samples);
            if (peak == 0) {
                layer.fail("the layer is silent");
            }
            // Dividing by the peak makes the gain absolute: -6 dB puts the hit's peak at about
            // 0.5, however strong the layer or patch came out.
            mixInto(mix, samples, samplesIn(times[hit]), fromDecibels(valueForHit(gains, hit)) / peak);
        }
    }
    return mix;
}

Samples EffectSheet::renderLayer(const Element& layer, double pitch, int depth) {
    if (layer.tag == "knock") {
        return renderKnock(layer, pitch, _random);
    }
    if (layer.tag == "noise") {
        return renderNoise(layer, pitch, _random);
    }
    if (layer.tag == "tone") {
        return renderTone(layer, pitch, _random);
    }
    if (layer.tag == "notes") {
        if (!_orchestra) {
            _orchestra = std::make_unique<Orchestra>();
        }
        return _orchestra->playNotes(layer, pitch);
    }
    if (layer.tag != "use") {
        layer.fail("there is no layer <" + layer.tag + ">");
    }
    // Catches a patch that leads back to itself without tracking names: eight nested uses pass and
    // a ninth fails.
    if (depth == MAX_PATCH_DEPTH) {
        layer.fail("the patch uses itself");
    }
    // Pitches multiply on the way down: a layer at 2 in a patch used at 1.5 sounds at 3.
    return mixLayers(patchOf(layer), pitch, depth + 1);
}

const Element& EffectSheet::patchOf(const Element& use) const {
    use.allowOnly("patch");
    for (const Element& child : _root.children) {
        if (child.tag == "patch" && child.text("id") == use.text("patch")) {
            return child;
        }
    }
    use.fail("there is no patch \"" + use.text("patch") + "\" in this file");
}

} // namespace bake
