/*
 * Builds the shader program for textured, tinted quads and points its attributes at an array of
 * vertices in client memory. The constructor links the program and looks up its one window
 * uniform, so a context must be current by then. Each `use` sets the state that later draw calls
 * depend on.
 */
#include "gl/QuadProgram.h"

#include "core/Log.h"

namespace engine {
namespace {

// These values are the attribute locations, shared by linking and `use`.
enum Attribute : GLuint { Position, TexturePoint, Tint };

// Window coordinates become clip coordinates from -1 to 1: in a window 400 wide, x = 100 gives
// -0.5.
constexpr const char* kVertexShader = R"(
uniform vec2 windowSize;
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 tint;
varying vec2 point;
varying vec4 factor;
void main() {
    point = texturePoint;
    factor = tint;
    gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Medium precision cannot address every pixel of a large sheet.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 point;
varying vec4 factor;
void main() {
    gl_FragColor = texture2D(picture, point) * factor;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here; it lives on while attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, TexturePoint, "texturePoint");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile fails the link too, so this check reports both. The program
    // is returned even then.
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logLine("Cannot build the shaders: %s", reason.data());
    }
    return program;
}

} // namespace

QuadProgram::QuadProgram()
    : program_(linkProgram()), windowSizeUniform_(glGetUniformLocation(program_, "windowSize")) {}

void QuadProgram::use(Vec2 windowSize, const Vertex* vertices) const {
    glUseProgram(program_);
    glUniform2f(windowSizeUniform_, windowSize.x, windowSize.y);
    // With no buffer bound, the pointers below are plain memory addresses, so the vertices must
    // stay in place until drawn.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
    glVertexAttribPointer(TexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->texturePoint);
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->rgba);
    for (const GLuint attribute : {Position, TexturePoint, Tint})
        glEnableVertexAttribArray(attribute);
}

} // namespace engine
