/*
 * Finds an atlas's description pages, parses them at the full scale and, once the textures are
 * there, builds lookups by name and by prefix. The constructor parses the pages itself unless
 * `readAhead` has done so on a worker; such results wait in one list shared by all atlases until a
 * constructor takes them out. `onLoaded` joins each page to the texture of the same index, so
 * pages and textures must stay in the same order. `onUnloaded` drops the textures and both lookups
 * but keeps the pages for the next load.
 */
#include "framework/texture/TextureAtlasData.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureManager.hpp"
#include "platform/core/Background.hpp"
#include "platform/core/Immortal.hpp"
#include "platform/gpu/FlatAreas.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace com::pellbrook::texture {
namespace {

/// The names of a longer prefix stay in the order of the pages.
constexpr std::size_t LONGEST_SORTED_PREFIX = 4;

/// 0 unless the text is a plain decimal number.
unsigned long numberIn(std::string_view text) {
    unsigned long number = 0;
    const char* end = text.data() + text.size();
    // `12` gives 12. `12b` stops before the end and gives 0. A number too large for the type
    // leaves `number` untouched, which is 0 as well.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

using Description = Result<gpu::TextureAtlas>;

struct ReadAhead {
    std::string filename;
    double scale;
    std::vector<Description> pages;
};

std::vector<ReadAhead>& readyDescriptions() {
    return platform::immortal<std::vector<ReadAhead>, TextureAtlasData>();
}

std::string descriptionId(const std::string& pageFilename) {
    return pageFilename + ".xml";
}

/// The pages that have a description, in order: the file itself or, without one, its numbered pages.
std::vector<std::string> describedPages(const std::string& filename) {
    const auto isDescribed = [](const std::string& page) {
        return assets::AssetManager::hasAsset(descriptionId(page));
    };
    if (isDescribed(filename)) {
        return {filename};
    }
    std::vector<std::string> pages;
    // The count of pages found is also the next number to try. With `hero0`, `hero1` and `hero3`
    // described, the search ends at `hero2` and returns two pages.
    while (isDescribed(filename + std::to_string(pages.size()))) {
        pages.push_back(filename + std::to_string(pages.size()));
    }
    return pages;
}

std::string descriptionOf(const std::string& pageFilename) {
    return assets::AssetManager::getStringFromBytes(descriptionId(pageFilename)).value_or("");
}

/// What was read ahead for the file, if it was read at that scale and still has as many pages.
std::vector<Description> takeReadAhead(const std::string& filename, double scale, std::size_t pageCount) {
    auto& ready = readyDescriptions();
    const auto found = std::ranges::find(ready, filename, &ReadAhead::filename);
    if (found == ready.end()) {
        return {};
    }
    // The pages are moved out and compared before the erase, which makes `found` invalid. The
    // entry goes even when it does not fit, so a result is used at most once; a
    // `TextureManager::scale` that changed since the reading leads to a fresh parse.
    std::vector<Description> pages = std::move(found->pages);
    const bool fits = found->scale == scale && pages.size() == pageCount;
    ready.erase(found);
    return fits ? std::move(pages) : std::vector<Description>{};
}

} // namespace

TextureAtlasData::TextureAtlasData(std::string name, std::string filename, Prefixes prefixes, double scale)
    : TextureData(std::move(name), std::move(filename), scale), _prefixes(std::move(prefixes)) {
    // The string and prefix parameters have been moved from by now, so the body reads the stored
    // values through `this`.
    const double fullScale = TextureManager::scale * this->scale();
    const std::vector<std::string> pages = describedPages(this->filename());
    std::vector<Description> ready = takeReadAhead(this->filename(), fullScale, pages.size());
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // `ready` is either empty or as long as `pages`, so one entry never mixes pages read ahead
        // with pages parsed here.
        addPage(pages[page], page < ready.size() ? std::move(ready[page])
                                                 : gpu::TextureAtlas::fromXml(descriptionOf(pages[page]), fullScale));
    }
    // Left unsaid, the pictures of that page would just not show.
    const std::string nextPage = this->filename() + std::to_string(_pages.size());
    // After `hero0` and `hero1` this looks for `hero2`: a texture without a description there
    // means that the run of pages broke off early. With no pages at all it looks for `hero0`.
    if (findSizedTexture(nextPage)) {
        platform::warn("[TextureAtlasData] There is no", nextPage + ".xml");
    } else if (_pages.empty()) {
        platform::warn("[TextureAtlasData] There is no", this->filename() + ".xml");
    }
}

gpu::TexturePtr TextureAtlasData::getTextureByName(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

gpu::TexturePtr TextureAtlasData::getTextureByPrefixID(std::string_view prefix, int id) const {
    // The number is first a position in the list, not the number in the name. If the prefix `i`
    // has only `i1` and `i2`, then 0 gives `i1` and 1 gives `i2`, while 2 is past the end and
    // falls back to the name `i2`.
    const auto list = getTextureList(prefix);
    if (list && id >= 0 && id < std::ssize(*list)) {
        return (*list)[id];
    }
    return getTextureByName(std::string(prefix) + std::to_string(id));
}

gpu::TexturePtr TextureAtlasData::getTextureByID(int id) const {
    return _prefixes.empty() ? nullptr : getTextureByPrefixID(_prefixes.front(), id);
}

std::shared_ptr<const TextureList> TextureAtlasData::getTextureList(std::string_view prefix) const {
    const auto found = _byPrefix.find(prefix);
    return found == _byPrefix.end() ? nullptr : found->second.textures;
}

std::shared_ptr<const ImageList> TextureAtlasData::getImageList(std::string_view prefix) const {
    const auto found = _byPrefix.find(prefix);
    return found == _byPrefix.end() ? nullptr : found->second.images;
}

std::vector<std::string> TextureAtlasData::pageFilenames() const {
    std::vector<std::string> filenames(_pages.size());
    std::ranges::transform(_pages, filenames.begin(), &Page::filename);
    return filenames;
}

std::vector<Rect> TextureAtlasData::flatCandidates(std::size_t page) const {
    // Those that are small enough, in texels of the variant being loaded, for the page to look at.
    const double texelsPerPoint = TextureManager::scale * scale() * localScale();
    // The limit is divided to turn texels into points: at 2 texels per point it is half as large.
    return _pages[page].atlas.areasUpTo(gpu::FlatAreas::MOST_TEXELS / texelsPerPoint);
}

void TextureAtlasData::onLoaded() {
    for (std::size_t page = 0; page < _pages.size(); ++page) {
        _pages[page].atlas.setTexture(textures()[page]);
    }
    cacheTextures();
}

void TextureAtlasData::onUnloaded() {
    for (Page& page : _pages) {
        page.atlas.setTexture(nullptr);
    }
    // The lists are shared, so a caller that holds one keeps it; the next load builds new lists
    // instead of refilling the old.
    _byName.clear();
    _byPrefix.clear();
}

void TextureAtlasData::cacheTextures() {
    // Names come first, because the prefix lists below are filled through `getTextureByName`.
    for (const Page& page : _pages) {
        addNamesToCache(page.atlas);
    }
    for (const std::string& prefix : _prefixes) {
        // Each prefix gets a fresh pair of vectors. `const` fixes the pointers, not the vectors,
        // so they can still be filled.
        const Lists lists;
        for (const std::string& name : numberedNames(prefix)) {
            lists.textures->push_back(getTextureByName(name));
            lists.images->push_back(std::make_shared<gpu::Image>(lists.textures->back()));
        }
        _byPrefix[prefix] = lists;
    }
}

void TextureAtlasData::addNamesToCache(const gpu::TextureAtlas& page) {
    for (const std::string& name : page.names()) {
        _byName[name] = page.getTexture(name);
    }
}

void TextureAtlasData::readAhead(const std::string& filename, double scale, Callback onRead) {
    const double fullScale = TextureManager::scale * scale;
    std::vector<std::string> descriptions;
    // The texts and the scale are collected before the worker starts, so that `parse` works on its
    // own copies and touches neither the asset manager nor the shared list.
    for (const std::string& page : describedPages(filename)) {
        descriptions.push_back(descriptionOf(page));
    }
    const auto parse = [descriptions = std::move(descriptions), fullScale] {
        std::vector<Description> pages;
        for (const std::string& description : descriptions) {
            pages.push_back(gpu::TextureAtlas::fromXml(description, fullScale));
        }
        return pages;
    };
    const auto keep = [filename, fullScale, onRead = std::move(onRead)](std::vector<Description> pages) {
        // An older result for the file is replaced whatever its scale, which keeps one entry per
        // file; `takeReadAhead` looks at the first match only.
        std::erase_if(readyDescriptions(), [&filename](const ReadAhead& ready) { return ready.filename == filename; });
        readyDescriptions().push_back({filename, fullScale, std::move(pages)});
        if (onRead) {
            onRead();
        }
    };
    platform::Background::run(Lifetime::forever(), parse, keep);
}

void TextureAtlasData::forgetReadAhead() {
    // A reading still under way is not stopped by this and adds its entry when it ends.
    readyDescriptions().clear();
}

void TextureAtlasData::addPage(const std::string& pageFilename, Result<gpu::TextureAtlas> atlas) {
    if (!atlas) {
        platform::warn("[TextureAtlasData.readPage] Cannot read",
                       assets::AssetManager::describe(descriptionId(pageFilename)), "-", atlas.error().message);
    }
    // An unreadable page is still added, but empty, so that the later pages keep the index of
    // their textures.
    _pages.push_back({pageFilename, atlas ? *std::move(atlas) : gpu::TextureAtlas{}});
}

std::vector<std::string> TextureAtlasData::numberedNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const Page& page : _pages) {
        for (std::string& name : page.atlas.names(prefix)) {
            // With the prefix `i`, `i3` passes and `icon` does not. A name equal to the prefix
            // reads the string's closing null, which is allowed and is no digit.
            if (std::isdigit(static_cast<unsigned char>(name[prefix.size()])) != 0) {
                names.push_back(std::move(name));
            }
        }
    }
    if (!prefix.empty() && prefix.size() <= LONGEST_SORTED_PREFIX) {
        // Sorting by number puts `i10` after `i9`, where text order would not. Equal numbers keep
        // the order of the pages, and a name with a tail, such as `i3b`, counts as 0 and moves to
        // the front.
        std::ranges::stable_sort(names, {},
                                 [&prefix](std::string_view name) { return numberIn(name.substr(prefix.size())); });
    }
    return names;
}

} // namespace com::pellbrook::texture
