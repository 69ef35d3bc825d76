/*
 * Converts between PNG files and bitmaps of premultiplied pixels through libpng. Decoding uses the
 * simplified png_image calls: header first, then a size check, then the pixels, which are
 * premultiplied in place at the end. Encoding works on a copy with the alpha divided out and uses
 * the classic row writer, which reports failure by a jump back into writeFile.
 */
#include "platform/codec/Png.hpp"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <memory>
#include <new>

namespace platform::codec {

namespace {

static_assert(std::endian::native == std::endian::little, "A Pixel is taken to lie in memory as B, G, R, A");

constexpr png_uint_32 MAX_SIDE = 8192;
/// Deflate shrinks nothing by more than 1032 to 1, and a pixel takes at least one bit.
constexpr std::size_t MAX_PIXELS_PER_BYTE = std::size_t{1032} * 8;
// Alpha fills the top byte, so a pixel at or above this value has alpha 255 and a plain comparison
// finds it.
constexpr Pixel LOWEST_OPAQUE = 0xFF000000;

void appendToFile(png_structp writer, png_bytep data, std::size_t size) {
    Bytes& file = *static_cast<Bytes*>(png_get_io_ptr(writer));
    file.insert(file.end(), data, data + size);
}

/// libpng leaves by `longjmp` when it fails, so nothing in here may need a destructor.
bool writeFile(png_structp writer, png_infop info, const Bitmap& straight) {
    if (setjmp(png_jmpbuf(writer)) != 0) {
        return false;
    }
    const bool opaque = std::ranges::all_of(straight.pixels(), [](Pixel pixel) { return pixel >= LOWEST_OPAQUE; });
    png_set_IHDR(writer, info, straight.width(), straight.height(), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat art comes out both smaller and sooner without filtering.
    png_set_filter(writer, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_NONE);
    png_write_info(writer, info);
    png_set_bgr(writer);
    if (opaque) {
        // The filler setting depends on the colour type, which the writer has only after
        // png_write_info. It drops the fourth byte of a pixel, as an RGB file holds three.
        png_set_filler(writer, 0, PNG_FILLER_AFTER);
    }
    for (std::size_t first = 0; first < straight.pixels().size(); first += straight.width()) {
        png_write_row(writer, reinterpret_cast<png_const_bytep>(&straight.pixels()[first]));
    }
    png_write_end(writer, info);
    return true;
}

Error damaged(const png_image& image) {
    return Error{std::string("the PNG file is damaged: ") + image.message};
}

} // namespace

Result<Bitmap> decodePng(ByteView file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_imagep)> closer(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        return damaged(image);
    }
    // Checked before the bitmap is allocated, so that a tiny file cannot demand a huge one: 100
    // bytes may claim at most 825,600 pixels, so 1000 by 1000 is refused.
    if (image.width > MAX_SIDE || image.height > MAX_SIDE ||
        std::size_t{image.width} * image.height > file.size() * MAX_PIXELS_PER_BYTE) {
        return Error{"the PNG file claims too many pixels"};
    }
    image.format = PNG_FORMAT_BGRA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr) == 0) {
        return damaged(image);
    }
    for (Pixel& pixel : bitmap.pixels()) {
        // Zero and opaque pixels are the same in both forms. 0x80FF0000 becomes 0x80800000.
        if (pixel != 0 && pixel < LOWEST_OPAQUE) {
            pixel = premultiply(pixel);
        }
    }
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    // PNG has no zero-sized picture, and the row loop in writeFile steps by the width, which must
    // not be 0.
    Bitmap straight = bitmap.isEmpty() ? Bitmap(1, 1) : bitmap;
    std::ranges::transform(straight.pixels(), straight.pixels().begin(), unpremultiply);

    Bytes file;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // A null flush function would make libpng use its own, which takes the io pointer for a FILE*.
    png_set_write_fn(writer, &file, appendToFile, [](png_structp) {});
    const bool written = info != nullptr && writeFile(writer, info, straight);
    png_destroy_write_struct(&writer, &info);
    if (!written) {
        throw std::bad_alloc();
    }
    return file;
}

} // namespace platform::codec
