#pragma once

#include "platform/gpu/QuadBatch.hpp"

#include <string>

namespace platform::gpu {

enum class Align { Start, Centre, End };

struct TextFormat {
    /// A registered `BitmapFont`, else a system font; "_sans" is the default sans-serif face.
    std::string font = "_sans";
    double size = 12;
    std::uint32_t colour = 0; ///< 0xRRGGBB; tints a bitmap font.
    bool bold = false;        ///< System fonts only.
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    bool autoScale = false; ///< Shrinks text that would not fit the field.
};

/// One line of UTF-8 text in a box whose top-left corner is the origin.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, TextFormat format);

    void dispose() override;

    [[nodiscard]] const std::string& text() const { return _text; }
    /// Lays the text out at once.
    void setText(std::string text);

    /// The quads that show the text, for adding to another batch. The field ignores where this batch is placed.
    [[nodiscard]] QuadBatch& quadBatch() { return _quads; }

    [[nodiscard]] Rect boundsAfter(const Matrix& matrix) const override;
    void paint(Painter& painter, const Matrix& matrix, double alpha) override;

private:
    void layOut();

    Rect _box;
    std::string _text;
    TextFormat _format;
    QuadBatch _quads;
};

} // namespace platform::gpu
