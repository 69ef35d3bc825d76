/*
 * Reads the pictures shipped with the program, either at once or ahead of need on a worker.
 * Requests made ahead sit in one shared list, each marked with its owner, and are filled in when
 * the worker is done. Taking a picture removes its entry and asks for the same one again.
 */
#include "game/BuiltInPictures.hpp"

#include "platform/codec/Png.hpp"
#include "platform/core/Background.hpp"
#include "platform/core/Immortal.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"

namespace com::marrowjet::haf {

namespace {

// "windowIcon" becomes "builtIn/windowIcon.png", both the path below the picture folder and the
// name used in warnings.
std::string idOf(std::string_view name) {
    return "builtIn/" + std::string(name) + ".png";
}

/// A picture asked for ahead: waiting for its worker until `picture` is there.
struct Ahead {
    BuiltInPicturesAhead* owner;
    std::string name;
    std::optional<Result<gpu::PreparedBitmap>> picture;
};

std::vector<Ahead>& picturesAhead() {
    return platform::immortal<std::vector<Ahead>, BuiltInPicturesAhead>();
}

} // namespace

Result<Bitmap> readBuiltInPicture(std::string_view name) {
    const Result<Bytes> file =
        platform::storage::readFile(platform::storage::applicationFolder() / "assets/png-and" / idOf(name));
    return file ? codec::decodePng(*file) : file.error();
}

Bitmap builtInPicture(std::string_view name, Result<Bitmap> read) {
    if (!read) {
        const std::string id = idOf(name);
        platform::warn("[builtInPicture] Cannot read", id, "-", read.error().message);
        platform::noteMissing(platform::Missing::Texture, id);
        return {};
    }
    return *std::move(read);
}

Bitmap builtInPicture(std::string_view name) {
    return builtInPicture(name, readBuiltInPicture(name));
}

BuiltInPicturesAhead::~BuiltInPicturesAhead() {
    // The list outlives its owners, so entries left behind would hold a dangling owner pointer.
    std::erase_if(picturesAhead(), [this](const Ahead& ahead) { return ahead.owner == this; });
}

void BuiltInPicturesAhead::keep(std::string_view name) {
    // The name is copied because this test also runs later, when the caller's view may be gone.
    const auto isThis = [this, name = std::string(name)](const Ahead& ahead) {
        return ahead.owner == this && ahead.name == name;
    };
    if (std::ranges::any_of(picturesAhead(), isThis)) {
        return;
    }
    picturesAhead().push_back({this, std::string(name), std::nullopt});
    const auto prepare = [name = std::string(name)]() -> Result<gpu::PreparedBitmap> {
        Result<Bitmap> read = readBuiltInPicture(name);
        if (!read) {
            return read.error();
        }
        return gpu::PreparedBitmap(*std::move(read));
    };
    platform::Background::run(_lifetime, prepare, [isThis](Result<gpu::PreparedBitmap> picture) {
        // Searched for again rather than remembered: the list may have grown or shrunk meanwhile,
        // which moves its entries.
        const auto found = std::ranges::find_if(picturesAhead(), isThis);
        if (found != picturesAhead().end()) {
            found->picture = std::move(picture);
        }
    });
}

gpu::PreparedBitmap preparedBuiltInPicture(std::string_view name) {
    auto& ahead = picturesAhead();
    const auto found = std::ranges::find_if(
        ahead, [name](const Ahead& candidate) { return candidate.name == name && candidate.picture.has_value(); });
    // An entry still waiting for its worker does not count. The picture is then read here, and the
    // entry stays for a later call.
    if (found == ahead.end()) {
        return gpu::PreparedBitmap(builtInPicture(name));
    }
    Result<gpu::PreparedBitmap> picture = *std::move(found->picture);
    // Picture and owner are taken out first, as erasing invalidates the iterator. The erasing must
    // come before `keep`, which would otherwise find the old entry and do nothing.
    BuiltInPicturesAhead* const owner = found->owner;
    ahead.erase(found);
    owner->keep(name); // for the next showing
    if (!picture) {
        // The worker kept its error silent; it is reported here, when the picture is wanted.
        return gpu::PreparedBitmap(builtInPicture(name, picture.error()));
    }
    return *std::move(picture);
}

} // namespace com::marrowjet::haf
