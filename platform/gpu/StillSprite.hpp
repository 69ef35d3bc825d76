#pragma once

#include "platform/gpu/DrawList.hpp"
#include "platform/gpu/PicturePage.hpp"
#include "platform/gpu/Sprite.hpp"

namespace platform::gpu {

/// A sprite drawn at whole pixels, whose lowest quads are drawn from a picture once they have drawn alike in two
/// frames running, and for as long as they go on doing so, wherever the sprite moves. Where the children overlap a
/// great deal, as the parts of a display case do, that spares software GL most of their pixels, while what moves above
/// them, a sparkle, is drawn as ever.
///
/// It may lie up to half a pixel from where a sprite would. It is drawn as a sprite while it is transparent or within
/// a colour filter, or while it holds a mask or a filter. A quad that adds its colours, or that is masked, ends the
/// picture, since it would not look the same drawn into one.
class StillSprite : public Sprite {
public:
    /// Its picture lies on `page`, which others may share, or on a page of its own.
    explicit StillSprite(std::shared_ptr<PicturePage> page = nullptr);

    void dispose() override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

    /// How many of the lowest quads the picture holds: none until they have been still.
    [[nodiscard]] std::size_t quadsInPicture() const { return _quadsInPicture; }

private:
    /// Makes a picture of the first quads of the latest frame.
    void drawPicture(Painter& painter, std::size_t quads);

    bool _hasOwnPage;
    std::shared_ptr<PicturePage> _page;
    std::vector<RecordedQuad> _latest;   ///< Of this frame, as they would be drawn at the whole pixel nearest 0, 0.
    std::vector<RecordedQuad> _recorded; ///< Of the frame before.
    std::size_t _quadsInPicture = 0;
    std::uint64_t _pictureFrame = 0; ///< The frame at whose end the picture was drawn.
    PicturePage::Place _place;
    PixelBox _pictureArea;         ///< Where the picture lies, in the same pixels as the quads.
    std::vector<PixelBox> _opaque; ///< Of the picture, likewise.
    std::vector<PixelBox> _hiding; ///< The same, where the sprite is now.
};

} // namespace platform::gpu
