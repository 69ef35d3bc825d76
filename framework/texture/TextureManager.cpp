/*
 * Keeps the added entries in two registries, one for atlases and one for solos, and forwards the
 * static methods to them by name. Lookups go through `Registry::get`, which also records what was
 * not found. The batch methods empty the caller's list, turn it into steps and leave the pacing to
 * `TextureBatch`; atlas batches first have their descriptions parsed ahead. The steps go through
 * the same add and load as single calls, so the same rules hold for both.
 */
#include "framework/texture/TextureManager.hpp"

#include "framework/texture/TextureAtlasData.hpp"
#include "framework/texture/TextureBatch.hpp"
#include "framework/texture/TextureSoloData.hpp"
#include "platform/core/Immortal.hpp"

#include <utility>

namespace com::pellbrook::texture {
namespace {

/// The entries of one kind, by name.
template <typename Entry>
class Registry {
public:
    [[nodiscard]] Entry* find(std::string_view name) const {
        const auto found = _entries.find(name);
        return found == _entries.end() ? nullptr : found->second.get();
    }

    [[nodiscard]] bool hasLoaded(std::string_view name) const {
        const Entry* entry = find(name);
        return entry != nullptr && entry->hasLoaded();
    }

    template <typename... Settings>
    void add(const std::string& name, const std::string& filename, Settings... settings) {
        // Only the filename is compared: adding a known name and filename with other prefixes or
        // another scale changes nothing. With a new filename the old entry is unloaded before its
        // successor takes the name.
        const Entry* existing = find(name);
        if (existing == nullptr || existing->filename() != filename) {
            destroy(name);
            _entries[name] = std::make_unique<Entry>(name, filename, std::move(settings)...);
        }
    }

    void load(std::string_view name, Callback onLoad, bool forcedAsync) const {
        if (Entry* entry = find(name)) {
            entry->load(std::move(onLoad), forcedAsync);
        } else {
            // `onLoad` is dropped here, which is why `loadBatch` has to call `done` itself for
            // such a name.
            noteMissing(platform::Missing::Texture, name);
        }
    }

    void loadBatch(std::vector<std::string>& names, Callback onLoad, bool forcedAsync) const {
        std::deque<TextureBatch::Load> loads;
        // The caller's list is emptied before any load starts, so a callback may fill it again for
        // the next batch.
        for (const std::string& name : std::exchange(names, {})) {
            // The step keeps a name and not an entry, and looks it up when its turn comes. Entries
            // may be added, replaced or destroyed between two steps.
            loads.emplace_back([this, name, forcedAsync](const Callback& done) {
                // Asked before the load, because `done` may run inside it and, after the last
                // step, call the batch's owner, who may destroy this entry. Asked afterwards,
                // `find` would then give null and `done` would be called a second time.
                const bool willAnswer = find(name) != nullptr;
                load(name, done, forcedAsync);
                if (!willAnswer) {
                    done();
                }
            });
        }
        TextureBatch::loadAll(std::move(loads), std::move(onLoad));
    }

    void unload(std::string_view name) const {
        if (Entry* entry = find(name)) {
            entry->unload();
        }
    }

    void destroy(std::string_view name) {
        // Needed before the erase: the unload is what disposes the textures, as the entry's own
        // destructor does not.
        unload(name);
        _entries.erase(std::string(name));
    }

    void destroyAll() {
        while (!_entries.empty()) {
            // Passes a copy of the key, since the original goes with the node that is erased.
            // Starting again from `begin` avoids holding an iterator across the erase.
            destroy(std::string(_entries.begin()->first));
        }
    }

    /// What `lookUp` finds in an entry; when that is nothing, `entryName`/`what` is recorded as missing.
    template <typename LookUp>
    [[nodiscard]] auto get(std::string_view entryName, std::string_view what, LookUp lookUp) const {
        const Entry* entry = find(entryName);
        // An unknown entry gives a null of the same pointer type that `lookUp` returns, so it is
        // handled below like a picture that is not there.
        auto result = entry != nullptr ? lookUp(*entry) : nullptr;
        // Atlas "ui" without a picture "icon3" is recorded as "ui/icon3"; a solo, whose `what` is
        // empty, just by its name.
        if (!result) {
            noteMissing(platform::Missing::Texture,
                        std::string(entryName).append(what.empty() ? "" : "/").append(what));
        }
        return result;
    }

private:
    // `std::less<>` lets `find` search by `string_view` without building a string. The entries are
    // held by pointer, so an entry keeps its address while others come and go.
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
};

// Must give the same registry at each call: the steps of `loadBatch` keep a pointer to it between
// ticks.
Registry<TextureAtlasData>& atlasRegistry() {
    return platform::immortal<Registry<TextureAtlasData>>();
}

// Separate from the atlases, so an atlas and a solo may have the same name.
Registry<TextureSoloData>& soloRegistry() {
    return platform::immortal<Registry<TextureSoloData>>();
}

} // namespace

void TextureManager::addAtlas(const std::string& name, const std::string& filename, Prefixes prefixes,
                              double entryScale) {
    // The settings reach the entry's constructor in this order, after name and filename.
    atlasRegistry().add(name, filename, std::move(prefixes), entryScale);
}

void TextureManager::addSolo(const std::string& name, const std::string& filename, double entryScale) {
    soloRegistry().add(name, filename, entryScale);
}

bool TextureManager::hasAddedAtlas(std::string_view name) {
    return atlasRegistry().find(name) != nullptr;
}

bool TextureManager::hasAddedSolo(std::string_view name) {
    return soloRegistry().find(name) != nullptr;
}

bool TextureManager::hasLoadedAtlas(std::string_view name) {
    return atlasRegistry().hasLoaded(name);
}

bool TextureManager::hasLoadedSolo(std::string_view name) {
    return soloRegistry().hasLoaded(name);
}

void TextureManager::loadAtlas(std::string_view name, Callback onLoadCallback, bool forcedAsync) {
    atlasRegistry().load(name, std::move(onLoadCallback), forcedAsync);
}

void TextureManager::loadSolo(std::string_view name, Callback onLoadCallback, bool forcedAsync) {
    soloRegistry().load(name, std::move(onLoadCallback), forcedAsync);
}

void TextureManager::unloadAtlas(std::string_view name) {
    atlasRegistry().unload(name);
}

void TextureManager::unloadSolo(std::string_view name) {
    soloRegistry().unload(name);
}

void TextureManager::destroyAtlas(std::string_view name) {
    atlasRegistry().destroy(name);
}

void TextureManager::destroySolo(std::string_view name) {
    soloRegistry().destroy(name);
}

// Descriptions read ahead are not part of any entry and need their own call. Steps that a
// `TextureBatch` has yet to run are not cancelled, so an add batch under way can still register
// entries afterwards.
void TextureManager::destroyAll() {
    atlasRegistry().destroyAll();
    soloRegistry().destroyAll();
    TextureAtlasData::forgetReadAhead();
}

gpu::TexturePtr TextureManager::getTextureFromAtlasByName(std::string_view atlasName, std::string_view textureName) {
    // The lambda captures views, not strings; that works because `get` calls it before returning
    // and does not keep it. The other lookups rely on this too.
    return atlasRegistry().get(atlasName, textureName,
                               [=](const TextureAtlasData& atlas) { return atlas.getTextureByName(textureName); });
}

gpu::TexturePtr TextureManager::getTextureFromAtlasByPrefixID(std::string_view atlasName, std::string_view prefix,
                                                              int id) {
    // The name is put together just for the record of missing textures: prefix "i" and id 3 give
    // "i3".
    return atlasRegistry().get(atlasName, std::string(prefix) + std::to_string(id),
                               [=](const TextureAtlasData& atlas) { return atlas.getTextureByPrefixID(prefix, id); });
}

gpu::TexturePtr TextureManager::getTextureFromAtlasByID(std::string_view atlasName, int id) {
    return atlasRegistry().get(atlasName, std::to_string(id),
                               [=](const TextureAtlasData& atlas) { return atlas.getTextureByID(id); });
}

std::shared_ptr<const TextureList> TextureManager::getTextureFromAtlasList(std::string_view atlasName,
                                                                           std::string_view prefix) {
    return atlasRegistry().get(atlasName, prefix,
                               [=](const TextureAtlasData& atlas) { return atlas.getTextureList(prefix); });
}

std::shared_ptr<const ImageList> TextureManager::getImageFromAtlasList(std::string_view atlasName,
                                                                       std::string_view prefix) {
    return atlasRegistry().get(atlasName, prefix,
                               [=](const TextureAtlasData& atlas) { return atlas.getImageList(prefix); });
}

gpu::TexturePtr TextureManager::getSoloTexture(std::string_view name) {
    return soloRegistry().get(name, {}, [](const TextureSoloData& solo) { return solo.texture(); });
}

void TextureManager::addAtlasBatch(std::vector<AtlasRequest>& atlases, Callback onAddCallback,
                                   Milliseconds timeAllowed) {
    std::deque<Callback> steps;
    std::vector<const AtlasRequest*> toRead;
    // `toRead` points into this list, so it must stay unchanged until the function ends. The steps
    // outlive it and therefore copy their request.
    const std::vector<AtlasRequest> requests = std::exchange(atlases, {});
    for (const AtlasRequest& atlas : requests) {
        steps.emplace_back([atlas] { addAtlas(atlas.name, atlas.filename, atlas.prefixes, atlas.scale); });
        const auto* existing = atlasRegistry().find(atlas.name);
        // The same test as in `Registry::add`: an entry that will be kept needs no description. It
        // looks at the registry as it is now, before any step of this batch has run.
        if (existing == nullptr || existing->filename() != atlas.filename) {
            toRead.push_back(&atlas);
        }
    }
    // Owns the steps and the callback, because it may run long after this function has returned.
    const auto addAll = [steps = std::move(steps), timeAllowed, onAddCallback = std::move(onAddCallback)] {
        TextureBatch::addAll(steps, timeAllowed, onAddCallback);
    };
    // Also the way of an empty batch, for which `TextureBatch::addAll` calls back at once.
    if (toRead.empty()) {
        addAll();
        return;
    }
    // The descriptions are parsed on workers, which answer in order: the last answer finds them all ready.
    for (const AtlasRequest* atlas : toRead) {
        // With three descriptions to read, the first two get no callback and the third starts the
        // adding.
        TextureAtlasData::readAhead(atlas->filename, atlas->scale, atlas == toRead.back() ? Callback(addAll) : nullptr);
    }
}

// Solos have no description to parse, so the first slice of adds runs before this returns. A short
// or empty list may thus have called back by then.
void TextureManager::addSoloBatch(std::vector<SoloRequest>& solos, Callback onAddCallback, Milliseconds timeAllowed) {
    std::deque<Callback> steps;
    for (const SoloRequest& solo : std::exchange(solos, {})) {
        steps.emplace_back([solo] { addSolo(solo.name, solo.filename, solo.scale); });
    }
    TextureBatch::addAll(std::move(steps), timeAllowed, std::move(onAddCallback));
}

// Names are not checked here; each is looked up when its load is due, so an atlas registered in
// the meantime is still loaded.
void TextureManager::loadAtlasBatch(std::vector<std::string>& names, Callback onLoadCallback, bool forcedAsync) {
    atlasRegistry().loadBatch(names, std::move(onLoadCallback), forcedAsync);
}

void TextureManager::loadSoloBatch(std::vector<std::string>& names, Callback onLoadCallback, bool forcedAsync) {
    soloRegistry().loadBatch(names, std::move(onLoadCallback), forcedAsync);
}

} // namespace com::pellbrook::texture
