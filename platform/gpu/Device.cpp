/*
 * Turns materials and runs of quads into GL calls. A draw picks the shader program for the
 * features that its material and tinting call for, building it on first use, then sets textures
 * and uniforms, aims at the framebuffer and uploads the vertices, which a fixed index buffer
 * splits into triangles. The device is shared through a weak pointer, so it lives as long as
 * somebody holds it.
 */
#include "platform/gpu/Device.hpp"

#include "platform/gpu/DrawList.hpp"
#include "platform/gpu/Shaders.hpp"
#include "platform/gpu/Surface.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace platform::gpu {

// One built program with the feature bits it was built for. A uniform that the program lacks has
// location -1, which GL ignores when it is set.
struct Device::Program {
    unsigned features;
    GLuint name;
    GLint projection;
    GLint colourWeights;
    GLint colourOffset;
    GLint blur;
    GLint soleTint;
};

namespace {

std::weak_ptr<Device> currentDevice;

// The space added to both strings keeps a name from matching a longer one that begins with it, and
// lets the last name in the list match.
bool hasExtension(std::string_view name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all != nullptr && (std::string(all) + ' ').find(std::string(name) + ' ') != std::string::npos;
}

bool isSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && std::string_view(name).starts_with("llvmpipe");
}

// Two triangles a quad, so quad 1 gives 4, 5, 6, 6, 5, 7. With 4096 quads the highest index is
// 16383, which fits into 16 bits.
std::vector<std::uint16_t> quadIndices() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < Device::MAX_QUADS; ++quad) {
        for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
    }
    return indices;
}

// The vertex array and the vertex buffer must be bound first, as GL records the attribute in the
// one and ties it to the other. Types other than float are normalised: a tint byte of 255 reaches
// the shader as 1.
void describeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer in the form of a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Vertex), start);
}

void aimAt(const Target& target, const Rect& clip) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    if (clip == target.area()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the framebuffer's first row. In a window 600 high, a clip from y
    // 10 to 110 therefore starts at row 490.
    const double firstRow = target.bottomUp ? target.height - clip.bottom() : clip.y;
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(firstRow), static_cast<GLsizei>(clip.width),
              static_cast<GLsizei>(clip.height));
}

void useBlend(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Splits four rows of five into 4 by 4 weights and the fifth column, the offsets. GL reads the
// weights column by column, so each row here becomes a column of the shader's matrix.
void useColourMatrix(const ColourMatrix& rows, GLint weightsLocation, GLint offsetLocation) {
    std::array<float, 16> weights{};
    for (std::size_t row = 0; row < 4; ++row) {
        std::copy_n(&rows[row * 5], 4, &weights[row * 4]);
    }
    glUniformMatrix4fv(weightsLocation, 1, GL_FALSE, weights.data());
    glUniform4f(offsetLocation, rows[4], rows[9], rows[14], rows[19]);
}

unsigned featuresOf(const Material& material, const Tinting& tinting) {
    // Must come first: a flat material has no surface to ask below.
    if (material.isFlat()) {
        return shaders::FLAT;
    }
    const unsigned tint = tinting.varies ? shaders::TINT : tinting.isNone() ? 0 : shaders::SOLE_TINT;
    return tint | (material.surface->hasStraightAlpha() ? shaders::STRAIGHT_ALPHA : 0) |
           (material.colours != nullptr ? shaders::COLOUR_MATRIX : 0) | (material.mask != nullptr ? shaders::MASK : 0) |
           (material.blurStep != Point{} ? shaders::BLUR : 0);
}

} // namespace

std::shared_ptr<Device> Device::open() {
    auto device = current();
    if (!device) {
        device = std::make_shared<Device>();
        currentDevice = device;
    }
    return device;
}

std::shared_ptr<Device> Device::current() {
    return currentDevice.lock();
}

Device::Device()
    : _hasBgra(hasExtension("GL_EXT_texture_format_BGRA8888")),
      _hasDxt5(hasExtension("GL_EXT_texture_compression_s3tc")),
      _isSoftware(isSoftwareRenderer()),
      _drawList(std::make_unique<DrawList>()),
      _pictureList(std::make_unique<DrawList>()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSize);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, rgba));

    const auto indices = quadIndices();
    glGenBuffers(1, &_indexBuffer);
    // The vertex array is still bound and remembers this binding, so `draw` need only bind the
    // vertex array to get the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

Device::~Device() {
    for (const Program& entry : _programs) {
        glDeleteProgram(entry.name);
    }
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Device::clear(const Target& target, const Rect& clip, Pixel colour) {
    // The colour is packed as ARGB: 0x80FF0000 gives red 1 and alpha 128 / 255.
    const auto channel = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xFF) / 255; };
    aimAt(target, clip);
    glClearColor(channel(16), channel(8), channel(0), channel(24));
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Device::draw(const Target& target, const Rect& clip, const Material& material, std::span<const Vertex> vertices,
                  const Tinting& tinting) {
    useMaterial(target, material, tinting);
    aimAt(target, clip);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // New storage each time, so that the driver need not wait for the draw before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // Eight vertices make 12 indices. The span must hold whole quads, and no more than MAX_QUADS,
    // where the index buffer ends.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_SCISSOR_TEST);
}

void Device::sendOff() {
    glFlush();
}

Surface& Device::takeScratch(int width, int height) {
    if (!_scratch.empty()) {
        const Surface& first = *_scratch.front();
        const bool fits = first.width() >= width && first.height() >= height;
        // Neither side ever shrinks: with surfaces of 800 by 100, a request for 400 by 300
        // replaces them all with 800 by 300. That destroys the old ones, so none may be in use.
        width = std::max(width, first.width());
        height = std::max(height, first.height());
        if (!fits) {
            assert(_scratchInUse == 0);
            _scratch.clear();
        }
    }
    if (_scratchInUse == _scratch.size()) {
        _scratch.push_back(std::make_unique<Surface>(width, height));
    }
    return *_scratch[_scratchInUse++];
}

std::size_t Device::scratchBytes() const {
    return _scratch.empty() ? 0 : _scratch.size() * _scratch.front()->bytes();
}

// The reference points into `_programs` and lasts only until another program is built, which may
// move the entries.
const Device::Program& Device::program(unsigned features) {
    const auto found = std::ranges::find(_programs, features, &Program::features);
    if (found != _programs.end()) {
        return *found;
    }
    const GLuint name = shaders::buildProgram(features);
    const auto uniform = [name](const char* variable) { return glGetUniformLocation(name, variable); };
    // Uniforms are set on the program in use, which keeps them, so the mask's texture unit is set
    // just once.
    glUseProgram(name);
    glUniform1i(uniform("mask"), 1);
    _programs.push_back({features, name, uniform("projection"), uniform("colourWeights"), uniform("colourOffset"),
                         uniform("blur"), uniform("soleTint")});
    return _programs.back();
}

void Device::useMaterial(const Target& target, const Material& material, const Tinting& tinting) {
    if (material.mask != nullptr) {
        glActiveTexture(GL_TEXTURE1);
        material.mask->bind();
    }
    glActiveTexture(GL_TEXTURE0);
    if (!material.isFlat()) {
        material.surface->bind();
    }
    useBlend(material.blend);

    const unsigned features = featuresOf(material, tinting);
    const Program& shader = program(features);
    const float down = target.bottomUp ? -1 : 1;
    glUseProgram(shader.name);
    // A scale for x and y, then an offset, from pixels to GL's range of -1 to 1. At a width of
    // 800, x 0 becomes -1 and x 800 becomes 1. With `bottomUp`, y 0 becomes 1, the top of the
    // window.
    glUniform4f(shader.projection, 2.0F / static_cast<float>(target.width),
                down * 2 / static_cast<float>(target.height), -1, -down);
    glUniform3f(shader.blur, static_cast<float>(material.blurStep.x), static_cast<float>(material.blurStep.y),
                static_cast<float>(material.strength));
    if ((features & shaders::SOLE_TINT) != 0) {
        const auto [red, green, blue, alpha] = tinting.shared;
        glUniform4f(shader.soleTint, red / 255.0F, green / 255.0F, blue / 255.0F, alpha / 255.0F);
    }
    if (material.colours != nullptr) {
        useColourMatrix(*material.colours, shader.colourWeights, shader.colourOffset);
    }
}

} // namespace platform::gpu
