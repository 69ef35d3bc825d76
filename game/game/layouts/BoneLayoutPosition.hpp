#pragma once

namespace com::marrowjet::haf {

/// Where one part lies in a built dinosaur.
struct BoneLayoutPosition {
    /// A bone id.
    int id = 0;
    /// The top-left corner of the part's picture in the dinosaur's own coordinates.
    double x = 0;
    double y = 0;
};

} // namespace com::marrowjet::haf
