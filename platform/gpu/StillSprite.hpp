#pragma once

#include "platform/gpu/DrawList.hpp"
#include "platform/gpu/PicturePage.hpp"
#include "platform/gpu/Sprite.hpp"

namespace platform::gpu {

/// A sprite drawn at whole pixels, which draws a run of its quads from a picture once they have drawn alike in two
/// frames running, and for as long as they go on doing so, wherever the sprite moves. Where the children overlap a
/// great deal, as the parts of a display case do, that spares software GL most of their pixels, while what moves below
/// or above them, a turning sunburst or a sparkle, is drawn as ever. Drawing quads over others gives what drawing them
/// into a transparent picture first, and that over the others, gives.
///
/// It may lie up to half a pixel from where a sprite would. It is drawn as a sprite while it is transparent or within
/// a colour filter, or while it holds a mask or a filter. A quad that adds its colours, or that is masked, is never in
/// the picture, since it would not look the same drawn into one; nor is a large one of a single colour, as a veil,
/// which costs less drawn as ever.
class StillSprite : public Sprite {
public:
    /// Its picture lies on `page`, which others may share, or on a page of its own.
    explicit StillSprite(std::shared_ptr<PicturePage> page = nullptr);

    void dispose() override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

    /// How many quads the picture holds: none until they have been still.
    [[nodiscard]] std::size_t quadsInPicture() const { return _end - _first; }

private:
    /// Whether the quad at `index` of this frame is as in the last, and could be drawn from a picture.
    [[nodiscard]] bool isStill(std::size_t index) const;
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;
        int area = 0; ///< Of the picture, in pixels.
    };
    /// The run of still quads whose picture would spare the most pixels, if any spares enough.
    [[nodiscard]] Run bestRun() const;
    /// Makes a picture of a run of the quads of this frame.
    void drawPicture(Painter& painter, std::size_t first, std::size_t end);

    bool _hasOwnPage;
    std::shared_ptr<PicturePage> _page;
    std::vector<RecordedQuad> _latest;   ///< Of this frame, as they would be drawn at the whole pixel nearest 0, 0.
    std::vector<RecordedQuad> _recorded; ///< Of the frame before.
    /// The run of quads in the picture.
    std::size_t _first = 0;
    std::size_t _end = 0;
    PicturePage::Place _place;
    PixelBox _pictureArea;         ///< Where the picture lies, in the same pixels as the quads.
    std::vector<PixelBox> _opaque; ///< Of the picture, likewise.
    std::vector<PixelBox> _hiding; ///< The same, where the sprite is now.
};

} // namespace platform::gpu
