#pragma once

#include "tools/bake/clips/PictureStore.hpp"
#include "tools/bake/clips/Placement.hpp"
#include "tools/bake/clips/Stills.hpp"

namespace bake {

/// A clip as its source describes it: pictures, in groups that move, in timelines.
struct Node {
    enum class Kind { Picture, Group, Timeline };

    Kind kind = Kind::Group;
    Where where;
    Placement placement;
    std::vector<Node> children;
    PictureStore::Ticket ticket;

    // Of a timeline.
    std::string name;
    int frames = 1;
    std::map<int, std::string> labels;
    /// Equal for timelines that were written alike.
    std::string signature;
};

/// The number of layers that a node comes to; none when they move against each other or code addresses one of them.
[[nodiscard]] std::optional<int> settledLayers(const Node& node);

/// Reads an expanded `<clip>` and asks the store for its pictures.
[[nodiscard]] Node readScene(const Element& clip, Stills& stills, PictureStore& pictures);

} // namespace bake
