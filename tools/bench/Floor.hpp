#pragma once

#include <vector>

namespace bench {

/// The yardstick for a frame: a clear, one opaque full-screen layer and 500 small blended sprites, in plain GL and
/// with none of the game's code. It needs a current context, and leaves its objects to the end of that.
class Floor {
public:
    static constexpr int WIDTH = 784;
    static constexpr int HEIGHT = 1045;

    Floor();

    /// Draws a frame and waits until it is finished.
    void draw(unsigned framebuffer) const;

private:
    unsigned _program;
    unsigned _layer;
    unsigned _sprite;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::vector<float> _vertices;
};

} // namespace bench
