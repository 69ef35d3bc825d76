/*
 * Carries an entry through Unloaded, Loading and Loaded. `load` has `startLoad` choose one file
 * ending for all pages and then either upload them on the spot or hand each to a `TextureLoader`,
 * whose answer comes back through `onLoadTexture`. Both ways end in `finishLoad`, which tells the
 * subclass first and the waiting callers after it. The subclass decides what the pages are;
 * `_localScale` has to be set before a texture is made, since it enters the texture's scale.
 */
#include "framework/texture/TextureData.hpp"

#include "framework/assets/AssetManager.hpp"
#include "framework/texture/TextureFiles.hpp"
#include "framework/texture/TextureManager.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace com::pellbrook::texture {
namespace {

constexpr std::string_view ATF = ".atf";
constexpr std::string_view PNG = ".png";

struct SizeVariant {
    std::string_view suffix;
    int level; ///< Allowed while `maxAutoSizedTexture` is at most this.
    double scale;
};

// Tried from the top, so the order is the preference. With `maxAutoSizedTexture` at 2, FULL is
// skipped (2 <= 1 fails) while HALF and QURT may be used; at 0 all are allowed. The entry without
// a suffix passes at any setting and is the last resort for its extension.
constexpr std::array SIZE_VARIANTS{
    SizeVariant{"FULL", TextureManager::TEXTURE_SIZE_FULL, 1},
    SizeVariant{"HALF", TextureManager::TEXTURE_SIZE_HALF, 0.5},
    SizeVariant{"QURT", TextureManager::TEXTURE_SIZE_QURT, 0.25},
    SizeVariant{"", std::numeric_limits<int>::max(), 1},
};

} // namespace

TextureData::TextureData(std::string name, std::string filename, double scale)
    : _name(std::move(name)), _filename(std::move(filename)), _scale(scale) {}

void TextureData::load(Callback onLoadCallback, bool forcedAsync) {
    // A call made while Loading starts nothing and just joins the queue. The state is tested again
    // below because `startLoad` may already have finished the load.
    if (_state == State::Unloaded) {
        startLoad(forcedAsync);
    }
    if (!onLoadCallback) {
        return;
    }
    if (_state == State::Loaded) {
        onLoadCallback();
    } else {
        _waiting.push_back(std::move(onLoadCallback));
    }
}

void TextureData::unload() {
    _waiting.clear();
    // While Loading, the state stays as it is, so a later `load` joins the load under way instead
    // of starting a second one.
    if (_state != State::Loaded) {
        return;
    }
    // Disposed one by one because others may still hold these pointers; dropping the list alone
    // would not free the textures then.
    for (const gpu::TexturePtr& texture : _textures) {
        texture->dispose();
    }
    _textures.clear();
    _state = State::Unloaded;
    onUnloaded();
}

// Depends on `_localScale`, so the variant must be chosen first: an entry of scale 2 with a HALF
// file gives 2 * 0.5 = 1. The file is read and uploaded before this returns, even when `onLoadATF`
// is given; just the answer waits.
gpu::TexturePtr TextureData::getATFTexture(const std::string& texturePath,
                                           std::function<void(gpu::TexturePtr)> onLoadATF) {
    const auto texture = gpu::Texture::fromAtf(readTextureFile(texturePath), textureOptions(_scale * _localScale));
    if (!texture) {
        raiseUnreadable(texturePath, texture.error().message);
    }
    if (onLoadATF) {
        _lifetime.after(Milliseconds{0}, [answer = std::move(onLoadATF), loaded = *texture] { answer(loaded); });
    }
    return *texture;
}

std::string TextureData::getSizedTextureSuffix(const std::string& filename) {
    const std::optional<SizedFile> chosen = findSizedTexture(filename);
    _localScale = chosen ? chosen->localScale : 1;
    return chosen ? chosen->ending : std::string();
}

std::optional<TextureData::SizedFile> TextureData::findSizedTexture(const std::string& filename) {
    // The extension is the outer loop, so an ATF file without a suffix wins over a FULL PNG.
    for (const std::string_view extension : {ATF, PNG}) {
        for (const SizeVariant& variant : SIZE_VARIANTS) {
            if (TextureManager::maxAutoSizedTexture <= variant.level &&
                trySizedTexture(filename, variant.suffix, extension)) {
                return SizedFile{std::string(variant.suffix).append(extension), variant.scale};
            }
        }
    }
    return std::nullopt;
}

bool TextureData::trySizedTexture(const std::string& filename, std::string_view suffix, std::string_view extension) {
    return assets::AssetManager::hasAsset(std::string(filename).append(suffix).append(extension));
}

// `textureID` is the page's index. A null slot stands for a page still to come, so the answers may
// arrive in any order and the last one ends the load.
void TextureData::onLoadTexture(gpu::TexturePtr texture, int textureID) {
    _textures[textureID] = std::move(texture);
    if (std::ranges::find(_textures, nullptr) == _textures.end()) {
        finishLoad();
    }
}

void TextureData::startLoad(bool forcedAsync) {
    const std::vector<std::string> pages = pageFilenames();
    if (pages.empty()) {
        // An atlas without a description has nothing to show, and said so when it was added.
        _localScale = 1;
        _textures.clear();
        finishLoad();
        return;
    }
    // The first page decides for the whole entry; a later page that lacks a file with this ending
    // raises an error.
    const std::string ending = getSizedTextureSuffix(pages.front());
    if (ending.empty()) {
        raiseUnreadable(pages.front(), "no ATF or PNG file of an allowed size");
    }

    // Gathered aside, so that an unreadable page leaves the entry as it was.
    TextureList textures(pages.size());
    std::vector<std::unique_ptr<TextureLoader>> loaders;
    const auto addLoader = [&](std::size_t page) -> TextureLoader& {
        const auto answer = [this](gpu::TexturePtr texture, int id) { onLoadTexture(std::move(texture), id); };
        // Each loader is held by pointer because its pending work refers to it by address, which
        // must survive the growth and the move of this vector.
        return *loaders.emplace_back(std::make_unique<TextureLoader>(_scale, answer, static_cast<int>(page)));
    };
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string path = pages[page] + ending;
        if (ending.ends_with(PNG)) {
            addLoader(page).loadPNG(path, _localScale, flatCandidates(page));
        } else if (forcedAsync) {
            addLoader(page).loadATF(path, *this);
        } else {
            textures[page] = getATFTexture(path);
        }
    }

    // The slots must be in place before a loader answers, as `onLoadTexture` writes into them by
    // index.
    _textures = std::move(textures);
    _loaders = std::move(loaders);
    _state = State::Loading;
    if (_loaders.empty()) {
        finishLoad();
    }
}

void TextureData::finishLoad() {
    // This may destroy the loader whose answer is being handled, which `TextureLoader::answer` is
    // prepared for.
    _loaders.clear();
    _state = State::Loaded;
    // Runs before the callbacks, so that they find whatever the subclass builds from its textures.
    onLoaded();
    // From a list of their own: any of them may destroy this entry.
    for (const Callback& callback : std::exchange(_waiting, {})) {
        callback();
    }
}

} // namespace com::pellbrook::texture
