/*
 * Turns named pictures into the files of one atlas: for each page an XML description and two
 * textures, the second half the size of the first. writeAtlas checks the images, has them laid
 * out, draws each page once and halves that drawing, so both sizes share one layout and one
 * description. For ATF the page's sides are rounded up when it is drawn, because the compression
 * later takes whole blocks at both sizes.
 */
#include "tools/bake/atlas/Atlas.hpp"

#include "platform/codec/Png.hpp"
#include "platform/codec/Xml.hpp"
#include "platform/gpu/Atf.hpp"
#include "tools/bake/atlas/Packing.hpp"

#include <fmt/format.h>
#include <stb_dxt.h>

#include <algorithm>
#include <array>
#include <bit>

namespace bake {
namespace {

using platform::Bitmap;
using platform::Pixel;

/// Descriptions measure the full-size page, which is never written.
constexpr int FULL_PIXELS_PER_TEXEL = 2;
constexpr int BLOCK = 4;

Bitmap drawPage(const PageLayout& layout, TextureFormat format) {
    // ATF sides become powers of two of at least 8, so that the halved page still holds a whole
    // block: 5 texels give 8 and then 4, 300 give 512 and then 256. PAGE_SIZE is itself a power of
    // two, so rounding cannot pass it.
    const auto side = [format](int texels) {
        return format == TextureFormat::Atf ? static_cast<int>(std::bit_ceil<unsigned>(std::max(texels, 2 * BLOCK)))
                                            : texels;
    };
    Bitmap page(side(layout.width), side(layout.height));
    for (const PageLayout::Slot& slot : layout.slots) {
        const Bitmap& picture = slot.image->texels;
        for (int y = 0; y < cellSize(picture.height()); ++y) {
            // Clamping fills the gutter and the row that evens out an odd side. A picture 5 high
            // has a cell of 10 rows, which take its rows 0 0 0 1 2 3 4 4 4 4.
            const int row = std::clamp(y - GUTTER, 0, picture.height() - 1);
            for (int x = 0; x < cellSize(picture.width()); ++x) {
                page.at(slot.x + x, slot.y + y) = picture.at(std::clamp(x - GUTTER, 0, picture.width() - 1), row);
            }
        }
    }
    return page;
}

std::array<std::uint8_t, 16> compressBlock(const Bitmap& block) {
    // Clear texels borrow a visible one's colour, so that black does not take up one of the block's two.
    const Pixel mostOpaque = *std::ranges::max_element(block.pixels());
    std::vector<std::uint8_t> rgba;
    for (const Pixel pixel : block.pixels()) {
        // Alpha comes from the texel itself, not from the borrowed colour, so a clear texel stays
        // clear.
        const std::uint32_t colour = platform::unpremultiply(pixel == 0 ? mostOpaque : pixel);
        for (const std::uint32_t channel : {colour >> 16U, colour >> 8U, colour, pixel >> 24U}) {
            rgba.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    std::array<std::uint8_t, 16> compressed{};
    stb_compress_dxt_block(compressed.data(), rgba.data(), 1, STB_DXT_HIGHQUAL);
    return compressed;
}

platform::Bytes encodeAtf(const Bitmap& page) {
    platform::gpu::AtfImage image{page.width(), page.height(), {}};
    for (int y = 0; y < page.height(); y += BLOCK) {
        for (int x = 0; x < page.width(); x += BLOCK) {
            const auto block = compressBlock(page.cropped(x, y, BLOCK, BLOCK));
            image.blocks.insert(image.blocks.end(), block.begin(), block.end());
        }
    }
    return platform::gpu::writeAtf(image);
}

std::string describe(const PageLayout& layout) {
    platform::codec::XmlElement atlas{.name = "atlas"};
    for (const PageLayout::Slot& slot : layout.slots) {
        const AtlasImage& image = *slot.image;
        // A slot is the corner of the cell, so the gutter is added to reach the picture: x 10
        // becomes (10 + 2) * 2 = 24. The frame is in points: 90 texels at density 1.5 give 60.
        atlas.add("region")
            .set("name", image.name)
            .set("x", (slot.x + GUTTER) * FULL_PIXELS_PER_TEXEL)
            .set("y", (slot.y + GUTTER) * FULL_PIXELS_PER_TEXEL)
            .set("width", image.texels.width() * FULL_PIXELS_PER_TEXEL)
            .set("height", image.texels.height() * FULL_PIXELS_PER_TEXEL)
            .set("frameWidth", image.texels.width() / image.density)
            .set("frameHeight", image.texels.height() / image.density);
    }
    return atlas.indentedXml() + "\n";
}

void writeTexture(JobContext& context, const std::string& base, const Bitmap& page, TextureFormat format) {
    context.write(base + ".png", platform::codec::encodePng(page));
    if (format == TextureFormat::Atf) {
        context.write(base + ".atf", encodeAtf(page));
    }
}

void checkImages(const std::vector<AtlasImage>& images) {
    std::set<std::string> names;
    for (const AtlasImage& image : images) {
        if (!names.insert(image.name).second) {
            throw ArtError(image.source, "the atlas already has an image called \"" + image.name + "\"");
        }
        // An empty picture would give the clamps in drawPage an upper bound of -1, below their
        // lower bound.
        if (image.texels.isEmpty()) {
            throw ArtError(image.source, "the image \"" + image.name + "\" is empty");
        }
    }
}

} // namespace

void writeAtlas(JobContext& context, const std::string& name, const std::vector<AtlasImage>& images,
                TextureFormat format) {
    checkImages(images);
    const std::vector<PageLayout> layouts = layOutPages(images);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const std::string base = name + "/" + name + (layouts.size() > 1 ? std::to_string(i) : "");
        const Bitmap page = drawPage(layouts[i], format);
        context.write(base + ".xml", describe(layouts[i]));
        writeTexture(context, base + "HALF", page, format);
        writeTexture(context, base + "QURT", page.halved(), format);
        // The share is of a full page, not of the trimmed one. Equal pictures are counted as
        // separate images, but their texels once.
        context.remark(fmt::format("{} images on {:.0f} % of a page", layouts[i].slots.size(),
                                   100 * layouts[i].used / (PAGE_SIZE * PAGE_SIZE)));
    }
}

} // namespace bake
