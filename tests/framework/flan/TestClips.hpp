/*
 * Builds animation clips in memory and a small texture atlas on disk for tests. A layer goes into
 * the frames of an enclosing timeline, and making a timeline also appends it to the clip's
 * library, so nesting follows the order of calls until the root closes the clip and a copy is
 * handed out. The asset half writes its files on construction and makes its folder the asset
 * source, which has to happen before the atlas is loaded.
 */
#pragma once

#include "framework/assets/AssetManager.hpp"
#include "framework/assets/FileAssetSource.hpp"
#include "framework/flan/data/FlAnClip.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/codec/Png.hpp"
#include "platform/core/Ticker.hpp"
#include "tests/support/TempFolder.hpp"

#include <algorithm>

namespace test {

using namespace com::pellbrook;
using namespace com::pellbrook::flan;

/// Puts a clip together by hand. Children come before their parents, and the root, "", last.
class ClipBuilder {
public:
    using Layers = std::vector<FlAnLayer>;

    FlAnLayer image(int id, const std::string& path = "instance", const Matrix& matrix = {}) {
        return layer(FlAnLayer::IMAGE, id, path, matrix);
    }

    // Frame 0 stays blank, so frames and labels count from 1: two entries fill frames[1] and
    // frames[2], labelled label1 and label2. The returned layer's library id is the index of the
    // timeline just appended.
    FlAnLayer timeline(const std::string& path, const std::vector<Layers>& frames, const Matrix& matrix = {}) {
        FlAnTimeline& added = _clip.timelineLibrary.emplace_back();
        added.frames.emplace_back();
        for (const Layers& layers : frames) {
            added.frames.emplace_back(FlAnFrame{layers, static_cast<int>(layers.size())});
            added.frameLabels["label" + std::to_string(added.framesNum + 1)] = added.framesNum + 1;
            ++added.framesNum;
        }
        return layer(FlAnLayer::TIMELINE, static_cast<int>(_clip.timelineLibrary.size()) - 1, path, matrix);
    }

    /// A timeline whose frame n shows image n - 1.
    FlAnLayer flipbook(const std::string& path, int length, const Matrix& matrix = {}) {
        std::vector<Layers> frames;
        for (int id = 0; id < length; ++id) {
            frames.push_back({image(id)});
        }
        return timeline(path, frames, matrix);
    }

    std::shared_ptr<FlAnClip> root(const std::vector<Layers>& frames) {
        _clip.root = timeline("", frames);
        return std::make_shared<FlAnClip>(_clip);
    }

private:
    // A path containing "instance" cannot be referred to by name, so its id counts in a separate
    // list that never reaches the clip. Equal paths within a list share one id.
    FlAnLayer layer(FlAnLayer::Type type, int libraryID, const std::string& path, const Matrix& matrix) {
        const bool referencable = path.find("instance") == std::string::npos;
        auto& paths = referencable ? _clip.pathLibrary : _unnamed;
        const auto pathID = static_cast<int>(std::ranges::find(paths, path) - paths.begin());
        if (pathID == std::ssize(paths)) {
            paths.push_back(path);
        }
        return {libraryID, type, pathID, referencable, matrix};
    }

    FlAnClip _clip;
    std::vector<std::string> _unnamed;
};

/// An asset folder with the atlas "test", whose image n is n + 1 wide.
struct TestAssets {
    static constexpr int IMAGES = 8;

    TestAssets() {
        std::string xml = "<atlas>";
        // The regions overlap at one corner; the widest, image 7, is 8 wide and just fills the 8
        // by 8 picture.
        for (int id = 0; id < IMAGES; ++id) {
            xml += "<region name='i" + std::to_string(id) + "' x='0' y='0' height='8' width='" +
                   std::to_string(id + 1) + "'/>";
        }
        folder.write("test/test.xml", xml + "</atlas>");
        folder.write("test/test.png", platform::asText(codec::encodePng(Bitmap(IMAGES, IMAGES, 0xFFFFFFFF))));
        assets::AssetManager::setAssetSource(
            std::make_unique<assets::FileAssetSource>(folder.path().string() + "/", false));
    }

    // Needs a live TestAssets, since the asset source reads from its folder.
    static void loadAtlas() {
        texture::TextureManager::addAtlas("test", "test/test", {"i"});
        texture::TextureManager::loadAtlas("test");
        platform::Ticker::tick(5);
    }

    TempFolder folder;
};

} // namespace test
