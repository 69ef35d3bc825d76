#pragma once

#include "framework/texture/TextureData.hpp"
#include "platform/gpu/TextureAtlas.hpp"

#include <map>

namespace com::pellbrook::texture {

/// An entry of one or more pages of named pictures. Every lookup gives null unless it is loaded.
class TextureAtlasData : public TextureData {
public:
    /// Reads the description `filename`.xml or, without one, `filename`0.xml, `filename`1.xml and so on.
    /// The descriptions come from `readAhead`, where it has them ready.
    TextureAtlasData(std::string name, std::string filename, Prefixes prefixes = {}, double scale = 1);

    /// Reads the descriptions of `filename`'s pages on a worker, for the next entry of that file and scale to take in
    /// place of reading them itself, and calls back in a later tick.
    static void readAhead(const std::string& filename, double scale, Callback onRead);
    /// Drops the descriptions that were read ahead and not yet taken.
    static void forgetReadAhead();

    /// A name that two pages hold is the later page's.
    [[nodiscard]] gpu::TexturePtr getTextureByName(std::string_view name) const;
    /// That element of the prefix's list or, when there is none, the picture named by the prefix and the number.
    [[nodiscard]] gpu::TexturePtr getTextureByPrefixID(std::string_view prefix, int id) const;
    /// The same for the first prefix.
    [[nodiscard]] gpu::TexturePtr getTextureByID(int id) const;
    [[nodiscard]] std::shared_ptr<const TextureList> getTextureList(std::string_view prefix) const;
    [[nodiscard]] std::shared_ptr<const ImageList> getImageList(std::string_view prefix) const;

protected:
    [[nodiscard]] std::vector<std::string> pageFilenames() const override;
    [[nodiscard]] std::vector<Rect> flatCandidates(std::size_t page) const override;
    void onLoaded() override;
    void onUnloaded() override;

    void cacheTextures();
    void addNamesToCache(const gpu::TextureAtlas& page);

private:
    struct Page {
        std::string filename;
        gpu::TextureAtlas atlas;
    };

    struct Lists {
        std::shared_ptr<TextureList> textures = std::make_shared<TextureList>();
        std::shared_ptr<ImageList> images = std::make_shared<ImageList>();
    };

    void addPage(const std::string& pageFilename, Result<gpu::TextureAtlas> atlas);
    [[nodiscard]] std::vector<std::string> numberedNames(const std::string& prefix) const;

    Prefixes _prefixes;
    std::vector<Page> _pages;
    std::map<std::string, gpu::TexturePtr, std::less<>> _byName;
    std::map<std::string, Lists, std::less<>> _byPrefix;
};

} // namespace com::pellbrook::texture
