#include "game/BuiltInPictures.hpp"

#include "platform/codec/Png.hpp"
#include "platform/storage/Address.hpp"
#include "platform/storage/Files.hpp"

namespace com::marrowjet::haf {

namespace {

std::string idOf(std::string_view name) {
    return "builtIn/" + std::string(name) + ".png";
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

} // namespace com::marrowjet::haf
