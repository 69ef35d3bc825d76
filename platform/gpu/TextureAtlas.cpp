/*
 * Parses the description into a map of region shapes in points, then cuts one texture for each
 * shape when a page is set. Lookups only hand out those ready-made textures, so they give null
 * until `setTexture` has run. Setting another page replaces the atlas's own pointers; textures
 * handed out earlier keep showing the old page.
 */
#include "platform/gpu/TextureAtlas.hpp"

#include "platform/codec/Xml.hpp"

#include <algorithm>

namespace platform::gpu {
namespace {

/// Nothing when the name or a number is missing or bad.
std::optional<AtlasRegion> readRegion(const codec::XmlElement& element, double scale) {
    bool isSound = true;
    const auto points = [&](std::string_view name, std::optional<double> fallback = std::nullopt) {
        const auto pixels = element.number(name);
        // A fallback counts only when the attribute is absent: one that is present but unreadable
        // spoils the region even if it is optional. Once false, the flag stays false.
        isSound = isSound && (pixels || (fallback && element.attribute(name) == nullptr));
        return pixels ? *pixels / scale : fallback.value_or(0);
    };
    AtlasRegion region{element.attributeOr("name"), {points("x"), points("y"), points("width"), points("height")}};
    // The fallback is already in points and is not divided again: at scale 2, a width of 300 gives
    // an area and a frame both 150 wide.
    region.frameWidth = points("frameWidth", region.area.width);
    region.frameHeight = points("frameHeight", region.area.height);
    region.trim = {points("trimX", 0), points("trimY", 0), points("trimWidth", region.frameWidth),
                   points("trimHeight", region.frameHeight)};
    if (!isSound || region.name.empty() || region.area.width < 0 || region.area.height < 0) {
        return std::nullopt;
    }
    return region;
}

} // namespace

Result<TextureAtlas> TextureAtlas::fromXml(std::string_view xml, double scale) {
    const auto root = codec::parseXml(xml);
    if (!root) {
        return root.error();
    }
    if (root->name != "atlas") {
        return Error{"not an atlas description"};
    }
    TextureAtlas atlas;
    for (const codec::XmlElement* element : root->childrenNamed("region")) {
        const auto region = readRegion(*element, scale);
        if (!region) {
            return Error{"line " + std::to_string(element->line) + ": a region lacks its name or a number"};
        }
        // A repeated name replaces the earlier region. The texture stays null until a page is set.
        atlas._regions[region->name] = {*region};
    }
    return atlas;
}

void TextureAtlas::setTexture(TexturePtr page) {
    _page = std::move(page);
    for (auto& [name, region] : _regions) {
        const AtlasRegion& shape = region.shape;
        region.texture = _page ? _page->region(shape.area, shape.trim, shape.frameWidth, shape.frameHeight) : nullptr;
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second.texture;
}

std::vector<Rect> TextureAtlas::areasUpTo(double side) const {
    std::vector<Rect> areas;
    for (const auto& [name, region] : _regions) {
        if (region.shape.area.width <= side && region.shape.area.height <= side) {
            areas.push_back(region.shape.area);
        }
    }
    return areas;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& [name, region] : _regions) {
        if (name.starts_with(prefix)) {
            found.push_back(name);
        }
    }
    // The map yields names alphabetically, and a stable sort keeps that order among equal lengths:
    // "i1", "i10", "i2" become "i1", "i2", "i10".
    std::ranges::stable_sort(found, {}, &std::string::size);
    return found;
}

} // namespace platform::gpu
