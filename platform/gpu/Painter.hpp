#pragma once

#include "platform/gpu/Device.hpp"
#include "platform/gpu/DrawList.hpp"
#include "platform/gpu/PixelBox.hpp"
#include "platform/gpu/Quad.hpp"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform::gpu {

class DisplayObject;
class Texture;

/// One pass over one target. It gathers the quads of any number of objects into a `DrawList`. Matrices lead to the
/// target's pixels. Call `flush` at the end.
class Painter {
    struct State {
        Target target;
        Rect clip;
    };

public:
    /// A scratch surface with the pixels of the painter's target, for an effect to work on.
    class Layer {
    public:
        explicit Layer(Painter& painter);
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;
        ~Layer();

        /// Empties `area`, and sends there whatever `draw()` draws.
        template <typename Draw>
        void fill(const Rect& area, Draw draw) {
            const State outer = begin(area);
            draw();
            _painter.setState(outer);
        }

        [[nodiscard]] Surface& surface() const { return _surface; }

    private:
        State begin(const Rect& area);

        Painter& _painter;
        Surface& _surface;
    };

    Painter(Device& device, const Target& target);

    /// Begins a frame: fills the whole target with an opaque 0xRRGGBB colour, as the first flush draws.
    void fillBackground(std::uint32_t rgb);

    /// Draws an object with its clip rectangle, its mask and its filter.
    void drawObject(DisplayObject& object, const Matrix& matrix, double alpha);
    void drawQuad(const Texture& texture, const Matrix& matrix, const QuadStyle& style, Blend blend = Blend::Over);
    /// Draws `area` of a layer's surface onto the same pixels of the target.
    void drawLayer(const Material& material, const Rect& area, std::uint32_t tint = WHITE, double alpha = 1);
    /// Draws what waits, the pictures first.
    void flush();
    /// The display's frame.
    [[nodiscard]] std::uint64_t frame() const { return _device.frame(); }

    /// The whole pixels that may be drawn to.
    [[nodiscard]] const Rect& clip() const { return _state.clip; }
    void setClip(const Rect& clip);
    /// The whole pixels of the clip that `area` touches.
    [[nodiscard]] Rect visiblePart(const Rect& area) const;

    /// Passes the quads that follow through a colour matrix, or none; returns the one before.
    const ColourMatrix* exchangeColours(const ColourMatrix* colours) { return std::exchange(_colours, colours); }
    [[nodiscard]] const ColourMatrix* colours() const { return _colours; }

    /// Gathers the quads that `draw()` gives, as if the target had no edges, into `into`, and draws none of them. False
    /// if it draws what cannot be gathered so: a mask or a filter, which are left out. Recordings do not nest.
    template <typename Draw>
    bool record(std::vector<RecordedQuad>& into, Draw draw) {
        const Recording recording = beginRecording();
        draw();
        return endRecording(recording, into);
    }
    [[nodiscard]] bool isRecording() const { return _isRecording; }
    /// Draws quads that were recorded, moved by whole pixels.
    void replay(std::span<const RecordedQuad> quads, int moveX, int moveY);

    /// Empties an area of a surface of one's own and draws recorded quads there, moved by whole pixels and cut to it,
    /// before the quads of the target that wait with it, which may show it.
    void drawPicture(Surface& surface, const PixelBox& area, std::span<const RecordedQuad> quads, int moveX, int moveY);
    /// In pixels, of all the pictures that this painter has drawn.
    [[nodiscard]] int areaPictured() const { return _areaPictured; }
    /// The texels of `area` of a surface, one to the pixel, with their top left at the pixel `left`, `top`. They hide
    /// what lies behind `opaque`, boxes of the target's pixels.
    void showPicture(Surface& surface, const PixelBox& area, int left, int top, std::span<const PixelBox> opaque);

    [[nodiscard]] int drawCalls() const { return _drawCalls; }

private:
    struct Recording {
        State outer;
        std::size_t firstQuad;
    };

    [[nodiscard]] Recording beginRecording();
    bool endRecording(const Recording& recording, std::vector<RecordedQuad>& into);
    void setState(const State& state);
    void drawMasked(DisplayObject& object, const Matrix& matrix, double alpha);
    void drawFiltered(DisplayObject& object, const Matrix& matrix, double alpha);
    /// A quad of one colour, premultiplied; `place` leads from the unit square to the target. Unless null, `surface`
    /// shows the same colour where `source` leads from the unit square.
    void drawFlat(const Matrix& place, Tint colour, Blend blend, Surface* surface, const Matrix& source);
    /// `source` maps the target's pixels to fractions of the surface; `opaque` is a part of `box`.
    void addUpright(const Material& material, const PixelBox& box, const Matrix& source, Tint tint,
                    const PixelBox& opaque = {});
    [[nodiscard]] PixelBox pixelsOf(const Rect& area) const;

    Device& _device;
    State _state;
    const ColourMatrix* _colours = nullptr;
    std::optional<Pixel> _bareBackground; ///< The colour of the whole target, until something is drawn on it.
    /// Filled in by the first flush. Were it filled at once, the first texture written after it, such as a mask's
    /// tiles, would wait for the driver to finish filling: a millisecond on three cores.
    struct Background {
        Target target;
        Pixel colour;
    };
    std::optional<Background> _background;
    DrawList& _list;
    int _drawCalls = 0;
    void drawPictures();

    struct Picture {
        Surface* surface;
        PixelBox area;
    };
    std::vector<Picture> _pictures; ///< Those whose quads wait in the device's list for pictures.
    int _areaPictured = 0;
    bool _isRecording = false;
    bool _isRecordingSpoilt = false; ///< Something was left out of the recording under way.
};

} // namespace platform::gpu
