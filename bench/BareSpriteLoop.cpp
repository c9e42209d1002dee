/*
 * Draws a background and a number of sprites with as few GL calls as possible. The constructor
 * builds the program, the textures, the index list and the background's quad, none of which change
 * later. Each draw recomputes the corners of the sprites in ordinary memory and issues two draw
 * calls over one shared array, in which quad 0 is the background and quad n + 1 is sprite n. A GL
 * context has to be current for construction and for drawing.
 */
#include "BareSpriteLoop.h"

#include "SpriteScene.h"

#include <cmath>
#include <numbers>

namespace bench {
namespace {

constexpr int kIndicesPerQuad = 6;

// Maps a scene of 1024 by 768 to the range -1 to 1: an x of 256 becomes 256 / 512 - 1 = -0.5. The
// last two components of a corner are its texture coordinates.
constexpr const char* kVertexShader = R"(
attribute vec4 corner;
varying vec2 point;
void main() {
    point = corner.zw;
    gl_Position = vec4(corner.xy / vec2(512.0, 384.0) - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 point;
void main() {
    gl_FragColor = texture2D(picture, point);
})";

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, kFragmentShader);
    // Has to come before linking, which is when the location takes effect; draw relies on location
    // 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

GLuint makeTexture(const engine::Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and with none uploaded the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return texture;
}

} // namespace

BareSpriteLoop::BareSpriteLoop(const engine::Image& background, const engine::Image& sprite, int count)
    : program_(makeProgram()), background_(makeTexture(background)), sprite_(makeTexture(sprite)), count_(count),
      corners_(4 * (static_cast<std::size_t>(count) + 1)) {
    // Two triangles for each quad, sharing the diagonal between its second and third corners: quad
    // 1 gets 4, 5, 6 and 6, 5, 7.
    for (GLuint first = 0; first < corners_.size(); first += 4)
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    const float halfWidth = kSceneSize.width / 2.0f;
    const float halfHeight = kSceneSize.height / 2.0f;
    placeQuad(0, halfWidth, halfHeight, halfWidth, halfHeight, 0);
}

// Turns the quad's half axes and adds them to the centre, so positive degrees turn clockwise with
// y pointing up: at 90 the across axis points straight down. The texture's v is 0 along the upper
// edge, where the image's first row belongs.
void BareSpriteLoop::placeQuad(int quad, float x, float y, float halfWidth, float halfHeight, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const engine::Vec2 across = engine::Vec2{std::cos(radians), -std::sin(radians)} * halfWidth;
    const engine::Vec2 up = engine::Vec2{std::sin(radians), std::cos(radians)} * halfHeight;
    Corner* const corners = &corners_[4 * static_cast<std::size_t>(quad)];
    corners[0] = {x - across.x - up.x, y - across.y - up.y, 0, 1};
    corners[1] = {x + across.x - up.x, y + across.y - up.y, 1, 1};
    corners[2] = {x - across.x + up.x, y - across.y + up.y, 0, 0};
    corners[3] = {x + across.x + up.x, y + across.y + up.y, 1, 0};
}

void BareSpriteLoop::draw(int frame) {
    for (int sprite = 0; sprite < count_; ++sprite) {
        const engine::Vec2 centre = spriteCentre(sprite, frame);
        placeQuad(sprite + 1, centre.x, centre.y, kSpriteSide / 2.0f, kSpriteSide / 2.0f, spriteDegrees(sprite, frame));
    }
    glViewport(0, 0, kSceneSize.width, kSceneSize.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    // With no buffers bound, GL reads the pointers below as addresses in memory; with one bound it
    // would take them as offsets into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), corners_.data());
    glEnableVertexAttribArray(0);

    // The background covers everything, so it is written without blending.
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, background_);
    glDrawElements(GL_TRIANGLES, kIndicesPerQuad, GL_UNSIGNED_INT, indices_.data());

    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, sprite_);
    // Starts behind the background's six indices.
    glDrawElements(GL_TRIANGLES, kIndicesPerQuad * count_, GL_UNSIGNED_INT, &indices_[kIndicesPerQuad]);
}

} // namespace bench
