#pragma once

#include "framework/texture/TextureData.hpp"

namespace com::pellbrook::texture {

/// An entry that is one whole texture.
class TextureSoloData : public TextureData {
public:
    TextureSoloData(std::string name, std::string filename, double scale = 1)
        : TextureData(std::move(name), std::move(filename), scale) {}

    /// Null unless loaded.
    [[nodiscard]] gpu::TexturePtr texture() const { return hasLoaded() ? textures().front() : nullptr; }

protected:
    [[nodiscard]] std::vector<std::string> pageFilenames() const override { return {filename()}; }
};

} // namespace com::pellbrook::texture
