#include "game/BuiltInPictures.hpp"

#include "platform/codec/Png.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"

namespace com::marrowjet::haf {

Bitmap builtInPicture(std::string_view name) {
    const std::string id = "builtIn/" + std::string(name) + ".png";
    const Result<Bytes> file =
        platform::storage::readFile(platform::storage::applicationFolder() / "assets/png-and" / id);
    Result<Bitmap> picture = file ? codec::decodePng(*file) : file.error();
    if (!picture) {
        platform::warn("[builtInPicture] Cannot read", id, "-", picture.error().message);
        platform::noteMissing(platform::Missing::Texture, id);
        return {};
    }
    return *std::move(picture);
}

} // namespace com::marrowjet::haf
