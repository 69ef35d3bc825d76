/*
 * Draws a fixed scene straight through GL, as a cost to compare a game's frame with. The
 * constructor builds the program, two textures and one list of vertices, with the full-screen
 * layer first and the sprites after it. Each draw uploads that whole list again, paints the two
 * parts with different blending and blocks until GL has finished. A context must be current for
 * both steps, and the objects are not deleted here.
 */
#include "tools/bench/Floor.hpp"

#include "platform/core/Random.hpp"

#include <GLES3/gl3.h>

namespace bench {
namespace {

constexpr int SPRITES = 500;
constexpr int SPRITE_SIDE = 32;
// Two triangles make a quad, and no corners are shared through an index buffer.
constexpr int CORNERS = 6;

constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
    gl_Position = vec4(corner.xy, 0.0, 1.0);
    uv = corner.zw;
})";

constexpr const char* FRAGMENT_SOURCE = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv);
})";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SOURCE}, std::pair{GL_FRAGMENT_SHADER, FRAGMENT_SOURCE}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

GLuint buildTexture(int width, int height, std::uint32_t texel) {
    const std::vector<std::uint32_t> texels(static_cast<std::size_t>(width) * height, texel);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps. There are none here, so without this line the texture
    // would be incomplete and would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texture;
}

/// In pixels.
void addQuad(std::vector<float>& vertices, double x, double y, double width, double height) {
    // The corners form two triangles along one diagonal. Pixels become clip coordinates from -1 to
    // 1: with a width of 784, x = 0 gives -1, 392 gives 0 and 784 gives 1.
    for (const auto& [u, v] : {std::pair{0.F, 0.F}, {1.F, 0.F}, {0.F, 1.F}, {0.F, 1.F}, {1.F, 0.F}, {1.F, 1.F}}) {
        vertices.insert(vertices.end(), {static_cast<float>(2 * (x + u * width) / Floor::WIDTH - 1),
                                         static_cast<float>(2 * (y + v * height) / Floor::HEIGHT - 1), u, v});
    }
}

} // namespace

Floor::Floor()
    : _program(buildProgram()),
      _layer(buildTexture(WIDTH, HEIGHT, 0xFF95C7E3)),
      _sprite(buildTexture(SPRITE_SIDE, SPRITE_SIDE, 0x80102040)) {
    addQuad(_vertices, 0, 0, WIDTH, HEIGHT);
    // The fixed seed puts the sprites in the same places in every run, so that timings can be
    // compared.
    platform::RandomStream random(1);
    for (int sprite = 0; sprite < SPRITES; ++sprite) {
        // Drawn in a statement of its own because C++ leaves the order in which arguments are
        // evaluated open. The upper bound of 752 keeps the sprite wholly inside.
        const double x = random.between(0, WIDTH - SPRITE_SIDE);
        addQuad(_vertices, x, random.between(0, HEIGHT - SPRITE_SIDE), SPRITE_SIDE, SPRITE_SIDE);
    }
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so the binding above must come
    // first.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void Floor::draw(unsigned framebuffer) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, WIDTH, HEIGHT);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    // The vertex array does not restore this binding, and glBufferData writes to whatever is bound
    // here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(),
                 GL_STREAM_DRAW);

    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _layer);
    glDrawArrays(GL_TRIANGLES, 0, CORNERS);

    glEnable(GL_BLEND);
    // Takes the sprite's colour as already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, _sprite);
    glDrawArrays(GL_TRIANGLES, CORNERS, SPRITES * CORNERS);
    // GL may queue the commands and return early. Waiting here puts their execution inside the
    // caller's timing.
    glFinish();
}

} // namespace bench
