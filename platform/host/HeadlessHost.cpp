#include "platform/host/HeadlessHost.hpp"

#include "platform/host/sdl/GlSurface.hpp"

#include <GLES3/gl3.h>
// After gl3.h, whose types it uses.
#include <GLES2/gl2ext.h>

namespace platform::host {
namespace {

/// BGRA where the driver has it, like a window: software GL draws into that twice as fast.
void attach(GLuint texture, int width, int height) {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool hasBgra = extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    const GLenum format = hasBgra ? GL_BGRA_EXT : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

} // namespace

// The offscreen surface cannot be resized, so frames go to a framebuffer of our own.
HeadlessHost::HeadlessHost(int width, int height) : _surface(GlSurface::offscreen()), _stage(width, height) {
    glGenFramebuffers(1, &_stage.framebuffer);
    glGenTextures(1, &_colourBuffer);
    fitTarget();
}

HeadlessHost::~HeadlessHost() {
    releaseNow(); // while its textures still have their context
}

void HeadlessHost::draw() {
    fitTarget();
    _stage.onDraw.dispatch();
    glFinish();
}

Bitmap HeadlessHost::capture() {
    draw();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(_targetWidth) * _targetHeight * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, _stage.framebuffer);
    glReadPixels(0, 0, _targetWidth, _targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    Bitmap frame(_targetWidth, _targetHeight);
    const std::uint8_t* source = rgba.data();
    for (int y = _targetHeight - 1; y >= 0; --y) {
        for (int x = 0; x < _targetWidth; ++x, source += 4) {
            frame.at(x, y) = 0xFF000000U | source[0] << 16 | source[1] << 8 | source[2];
        }
    }
    return frame;
}

void HeadlessHost::fitTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, _stage.framebuffer);
    if (_targetWidth != _stage.width() || _targetHeight != _stage.height()) {
        _targetWidth = _stage.width();
        _targetHeight = _stage.height();
        attach(_colourBuffer, _targetWidth, _targetHeight);
    }
}

} // namespace platform::host
