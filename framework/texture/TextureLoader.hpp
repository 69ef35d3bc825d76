#pragma once

#include "framework/Prelude.hpp"
#include "platform/gpu/Texture.hpp"

namespace com::pellbrook::texture {

class TextureData;

/// Brings in one texture and answers in a later tick, unless it is destroyed first.
/// A file that is missing or damaged raises "Couldn't load texture" with the file's name.
class TextureLoader {
public:
    using OnTexture = std::function<void(gpu::TexturePtr texture, int textureID)>;

    /// `scale` is the entry's; `textureID` is handed back with the texture.
    TextureLoader(double scale, OnTexture callback, int textureID = -1);

    /// Decodes on a worker, and looks there at which of `flatCandidates`, in points, are one colour.
    void loadPNG(const std::string& filename, double localScale, std::vector<Rect> flatCandidates = {});
    void loadATF(const std::string& filename, TextureData& entry);
    void onLoadATF(gpu::TexturePtr texture) { answer(std::move(texture)); }

private:
    /// The callback may destroy this loader.
    void answer(gpu::TexturePtr texture);

    double _scale;
    OnTexture _callback;
    int _textureID;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::texture
