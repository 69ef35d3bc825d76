#pragma once

#include "platform/core/Bitmap.hpp"
#include "platform/core/Bytes.hpp"
#include "platform/core/Result.hpp"

namespace platform::codec {

/// Decodes a PNG file of any colour type; an error if it is damaged or has a side above 8192. Safe on any thread.
[[nodiscard]] Result<Bitmap> decodePng(ByteView file);

/// The bitmap as a PNG file; an empty bitmap becomes one transparent pixel. The same bitmap always gives the same
/// bytes. Safe on any thread.
[[nodiscard]] Bytes encodePng(const Bitmap& bitmap);

} // namespace platform::codec
