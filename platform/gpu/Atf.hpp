#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

namespace platform::gpu {

/// The top level of an ATF texture in the raw DXT5 format, the only kind read here.
///
/// Both sides are powers of two, up to 4096. `blocks` holds 16 bytes for every 4 by 4 texels, row by row; their colours
/// are straight, not premultiplied.
struct AtfImage {
    int width = 0;
    int height = 0;
    Bytes blocks;
};

/// Damaged data, a cube map or another format gives an error.
[[nodiscard]] Result<AtfImage> readAtf(ByteView data);

/// Raises `std::logic_error` for an image that breaks the rules above.
[[nodiscard]] Bytes writeAtf(const AtfImage& image);

/// Decodes the blocks on the processor.
[[nodiscard]] Bitmap decodeDxt5(const AtfImage& image);

} // namespace platform::gpu
