#pragma once

#include "framework/Prelude.hpp"
#include "framework/texture/TextureLoader.hpp"
#include "framework/texture/TextureTypes.hpp"

#include <optional>

namespace com::pellbrook::texture {

/// An entry of the registry: what atlases and solos share, which is choosing, loading and freeing their files.
class TextureData {
public:
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;
    virtual ~TextureData() = default;

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& filename() const { return _filename; }
    [[nodiscard]] double scale() const { return _scale; }
    /// The factor of the size variant last chosen: 1, 0.5 or 0.25.
    [[nodiscard]] double localScale() const { return _localScale; }
    [[nodiscard]] bool hasLoaded() const { return _state == State::Loaded; }

    /// Calls back once every texture is there: at once when they are, or are ATF and not `forcedAsync`; else in a later
    /// tick, after the callbacks of earlier calls. A file that is missing or damaged raises "Couldn't load texture".
    void load(Callback onLoadCallback = {}, bool forcedAsync = false);
    /// Frees the textures and drops the waiting callbacks. A load that is under way goes on, and ends loaded.
    void unload();

    /// With `onLoadATF`, that also gets the texture, in a later tick.
    gpu::TexturePtr getATFTexture(const std::string& texturePath, std::function<void(gpu::TexturePtr)> onLoadATF = {});
    /// The ending, such as "HALF.png", of the largest allowed variant of a file, ATF before PNG; empty when there is
    /// none. Sets `localScale`.
    std::string getSizedTextureSuffix(const std::string& filename);

protected:
    TextureData(std::string name, std::string filename, double scale);

    /// The asset id of each texture, without its ending.
    [[nodiscard]] virtual std::vector<std::string> pageFilenames() const = 0;
    /// Areas of a page, in points, that may be one colour; see `gpu::FlatAreas`.
    [[nodiscard]] virtual std::vector<Rect> flatCandidates(std::size_t /*page*/) const { return {}; }
    /// Called when all of `textures` have come, and when they have gone.
    virtual void onLoaded() {}
    virtual void onUnloaded() {}
    /// One for each page, while loaded.
    [[nodiscard]] const TextureList& textures() const { return _textures; }

    struct SizedFile {
        std::string ending;
        double localScale;
    };

    /// What `getSizedTextureSuffix` chooses, without choosing it.
    [[nodiscard]] static std::optional<SizedFile> findSizedTexture(const std::string& filename);
    [[nodiscard]] static bool trySizedTexture(const std::string& filename, std::string_view suffix,
                                              std::string_view extension);
    void onLoadTexture(gpu::TexturePtr texture, int textureID);

private:
    enum class State { Unloaded, Loading, Loaded };

    void startLoad(bool forcedAsync);
    void finishLoad();

    std::string _name;
    std::string _filename;
    double _scale;
    double _localScale = 1;
    State _state = State::Unloaded;
    TextureList _textures;
    std::vector<std::unique_ptr<TextureLoader>> _loaders;
    std::vector<Callback> _waiting;
    Lifetime _lifetime;
};

} // namespace com::pellbrook::texture
