#include "platform/gpu/Shaders.hpp"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace platform::gpu::shaders {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
uniform vec4 projection;
out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = texCoord;
    tint = colour;
}
)";

// Software GL has a path twice as fast for a shader that is no more than a highp sample. It would take a sample times
// the vertices' tint there too, but gets that wrong (Mesa 22): the needless `min` keeps such quads on the ordinary
// path. A tint that all the quads of a call share comes as a uniform, which that path gets right.
constexpr const char* FRAGMENT_SOURCE = R"(
precision highp float;
precision highp sampler2D;
in vec2 uv;
in vec4 tint;
uniform sampler2D picture;
uniform sampler2D mask;
uniform mat4 colourWeights;
uniform vec4 colourOffset;
uniform vec3 blur; // the step, and the strength
uniform vec4 soleTint;
out vec4 pixel;

float alphaPair(float steps) {
    return texture(picture, uv - blur.xy * steps).a + texture(picture, uv + blur.xy * steps).a;
}

void main() {
#ifdef FLAT
    pixel = tint;
#else
    vec4 colour = texture(picture, uv);
#ifdef STRAIGHT_ALPHA
    colour.rgb *= colour.a;
#endif
#ifdef COLOUR_MATRIX
    vec4 straight = vec4(colour.rgb / max(colour.a, 0.001), colour.a);
    straight = clamp(straight * colourWeights + colourOffset, 0.0, 1.0);
    colour = vec4(straight.rgb * straight.a, straight.a) * sign(colour.a);
#endif
#ifdef MASK
    colour *= texture(mask, uv).a;
#endif
#ifdef BLUR
    float blurred = colour.a * 0.26 + alphaPair(1.0) * 0.21 + alphaPair(2.0) * 0.12 + alphaPair(3.0) * 0.04;
    colour = vec4(min(blurred * blur.z, 1.0));
#endif
#ifdef TINT
    colour *= min(tint, 1.0);
#endif
#ifdef SOLE_TINT
    colour *= soleTint;
#endif
    pixel = colour;
#endif
}
)";

struct FeatureName {
    unsigned feature;
    const char* name;
};

constexpr std::array FEATURE_NAMES{
    FeatureName{TINT, "TINT"},
    FeatureName{STRAIGHT_ALPHA, "STRAIGHT_ALPHA"},
    FeatureName{COLOUR_MATRIX, "COLOUR_MATRIX"},
    FeatureName{MASK, "MASK"},
    FeatureName{BLUR, "BLUR"},
    FeatureName{FLAT, "FLAT"},
    FeatureName{SOLE_TINT, "SOLE_TINT"},
};

std::string preamble(unsigned features) {
    std::string text = "#version 300 es\n";
    for (const FeatureName& entry : FEATURE_NAMES) {
        if ((features & entry.feature) != 0) {
            text += std::string("#define ") + entry.name + '\n';
        }
    }
    return text;
}

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

unsigned buildProgram(unsigned features) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, preamble(0) + VERTEX_SOURCE);
    attach(program, GL_FRAGMENT_SHADER, preamble(features) + FRAGMENT_SOURCE);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
    }
    return program;
}

} // namespace platform::gpu::shaders
