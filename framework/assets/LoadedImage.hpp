#pragma once

#include "framework/Prelude.hpp"
#include "platform/core/Bitmap.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace com::pellbrook::assets {

/// What an image asset decoded to: a picture, or for an asset movie a set of named pictures.
struct LoadedImage {
    Bitmap bitmap;
    std::map<std::string, Bitmap> definitions;
};

/// Null if the asset is missing or does not decode.
using ImageHandle = std::shared_ptr<const LoadedImage>;

/// Asset ids by name, and the images that they became.
using AssetList = std::map<std::string, std::string>;
using ImageList = std::map<std::string, ImageHandle>;

/// Wrap these in the receiver's `Lifetime::guard`. The name is the one given with the request, if any.
using OnImage = std::function<void(const ImageHandle& image, const std::string& name)>;
using OnImageList = std::function<void(const ImageList& images)>;

/// Decodes a PNG file, or an asset movie, which is an uncompressed asset cache of PNG files. Safe on any thread.
[[nodiscard]] Result<ImageHandle> decodeImage(ByteView file);

} // namespace com::pellbrook::assets
