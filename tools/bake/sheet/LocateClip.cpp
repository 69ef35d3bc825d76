/*
 * Finds the atlas whose sources define a clip by expanding atlases one at a time, the likeliest
 * first, and stopping at the first match. An atlas with a mistake in it doesn't end the search:
 * its error surfaces only if no other atlas has the clip.
 */
#include "tools/bake/clips/AtlasJobs.hpp"
#include "tools/bake/sheet/ContactSheet.hpp"

#include <algorithm>

namespace bake {

ClipAddress locateClip(const std::filesystem::path& artFolder, const std::string& clip) {
    std::vector<Job> atlases = atlasJobs(artFolder);
    // Most clips are named like their atlas or their file, which spares expanding all the others.
    std::stable_partition(atlases.begin(), atlases.end(), [&](const Job& atlas) {
        return atlas.name == clip || exists(artFolder / "clips" / atlas.name / (clip + ".xml"));
    });
    std::optional<ArtError> firstMistake;
    for (const Job& atlas : atlases) {
        try {
            JobContext context(artFolder, {});
            for (const Element& element : atlasSources(context, atlas.name)) {
                if (element.tag == "clip" && element.text("id") == clip) {
                    return {clip, atlas.name, prefixOf(element)};
                }
            }
        } catch (const ArtError& mistake) {
            // Keeps the mistake already held, so the one reported is the first in search order.
            firstMistake = firstMistake.value_or(mistake);
        }
    }
    if (firstMistake) {
        throw ArtError(*firstMistake);
    }
    throw std::runtime_error("there is no clip \"" + clip + "\"");
}

} // namespace bake
