#pragma once

#include "framework/Prelude.hpp"
#include "platform/gpu/Image.hpp"

#include <memory>
#include <string>
#include <vector>

namespace com::pellbrook::texture {

/// The prefixes of an atlas for which lists are built: "i" lists the pictures i0, i1, i2 and so on.
using Prefixes = std::vector<std::string>;

/// The pictures of one prefix in the order of their numbers. Built once per load and shared by all who ask;
/// a list that is kept after its atlas was unloaded draws nothing.
using TextureList = std::vector<gpu::TexturePtr>;
using ImageList = std::vector<std::shared_ptr<gpu::Image>>;

/// The arguments of `TextureManager::addAtlas`, for a batch.
struct AtlasRequest {
    std::string name;
    std::string filename;
    Prefixes prefixes;
    double scale = 1;
};

/// The arguments of `TextureManager::addSolo`, for a batch.
struct SoloRequest {
    std::string name;
    std::string filename;
    double scale = 1;
};

} // namespace com::pellbrook::texture
