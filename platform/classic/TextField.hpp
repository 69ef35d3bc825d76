#pragma once

#include "platform/classic/DisplayObject.hpp"

#include <string_view>
#include <vector>

namespace platform::classic {

enum class TextAlign { Left, Centre, Right };

struct TextFormat {
    /// A family of the system's fonts.
    std::string font = "sans-serif";
    double size = 24;
    std::uint32_t colour = 0;
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

/// UTF-8 text in a box whose top left is the origin. Lines wrap at blanks; what does not fit the box is cut off.
class TextField : public DisplayObject {
public:
    TextField(double boxWidth, double boxHeight, TextFormat format, std::string text = {});

    /// Loads the system's font configuration on a worker, unless that is done or under way, so that the first text
    /// set in a system font, here or on the GPU layer, does not wait for it in a tick.
    static void readFontsAhead();

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string text);
    void appendText(std::string_view text);

    /// After wrapping.
    [[nodiscard]] int numLines() const { return static_cast<int>(_lines.size()); }
    /// Scrolls just far enough to show the last line.
    void scrollToEnd();

    [[nodiscard]] Rect contentBounds() const override { return _box; }
    void paint(Bitmap& target, const Matrix& toPixels) const override;

private:
    struct Line {
        std::string text;
        double x;
    };

    void layOut();

    Rect _box;
    TextFormat _format;
    std::string _text;
    std::vector<Line> _lines;
    double _ascent = 0;
    double _lineHeight = 0;
    int _firstShownLine = 0;
};

} // namespace platform::classic
