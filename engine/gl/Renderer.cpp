/*
 * Turns the director's drawing into few GL calls. The director calls back into the batch as its
 * canvas; each visible quad is written into a vertex array, and the array is drawn when the
 * texture changes, when it is full or when the frame ends. Quads keep their drawing order, so
 * later ones cover earlier ones. The GL objects are made at the first frame and made anew after
 * the context is replaced.
 */
#include "gl/Renderer.h"

#include "gl/QuadProgram.h"
#include "gl/TextureUploads.h"
#include "scene/Canvas.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kCorners = 4;
// The corners run bottom left, bottom right, top left, top right, so the two triangles share the
// diagonal from 1 to 2.
constexpr std::array<std::size_t, 6> kTriangleCorners{0, 1, 2, 2, 1, 3};
/// As many as 16-bit indices can reach.
constexpr std::size_t kMostQuads = 65536 / kCorners;

GLuint makeIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(kMostQuads * kTriangleCorners.size());
    // The last quad, 16383, ends at index 16383 * 4 + 3 = 65535, the largest a GLushort holds.
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        for (const std::size_t corner : kTriangleCorners)
            indices.push_back(static_cast<GLushort>(quad * kCorners + corner));
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

std::array<std::uint8_t, 4> premultiplied(Color tint, std::uint8_t opacity) {
    // Adding 127 rounds to the nearest step: 200 at opacity 128 gives 25727 / 255 = 100. The
    // product is an int, so it cannot overflow a byte.
    const auto scaled = [opacity](int value) { return static_cast<std::uint8_t>((value * opacity + 127) / 255); };
    return {scaled(tint.r), scaled(tint.g), scaled(tint.b), opacity};
}

} // namespace

/// Gathers consecutive quads of one texture into one draw call. Its GL objects go with their context.
class Renderer::Batch final : public Canvas {
public:
    void draw(const Director& director) {
        window_ = director.windowSize();
        drawCalls_ = 0;
        // This comes before any lookup, so that no new texture is mistaken for a dead one at the
        // same address.
        uploads_.deleteDead();
        program_.use(window_, vertices_.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // Colours are already multiplied by alpha, so the source factor is one.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        director.draw(*this);
        flush();
    }

    void drawQuad(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
                  const Transform& toWindow, Color tint, std::uint8_t opacity) override {
        // Hidden quads are skipped before the texture test, so they never split a batch.
        if (opacity == 0 || !showsInWindow(toWindow.apply(target)))
            return;
        // Pending quads must be drawn before the next texture is bound, since GL uses the binding
        // at the time of the draw call.
        if (texture.get() != texture_ || quads_ == kMostQuads)
            flush();
        // An empty batch looks its texture up again, so a `texture_` left over from the last frame
        // does no harm.
        if (quads_ == 0) {
            texture_ = texture.get();
            const GlTexture copy = uploads_.copyOf(texture);
            glBindTexture(GL_TEXTURE_2D, copy.name);
            opaque_ = copy.opaque;
        }
        // One translucent quad makes the whole batch blend.
        opaque_ = opaque_ && opacity == 255;
        const auto rgba = premultiplied(tint, opacity);
        const auto corner = [&](float across, float up) {
            // Source rectangles are measured from the top and targets from the bottom, hence 1 -
            // up.
            return Vertex{toWindow.apply(target.at(across, up)), source.at(across, 1 - up), rgba};
        };
        Vertex* const quad = &vertices_[quads_++ * kCorners];
        quad[0] = corner(0, 0);
        quad[1] = corner(1, 0);
        quad[2] = corner(0, 1);
        quad[3] = corner(1, 1);
    }

    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    [[nodiscard]] bool showsInWindow(const Rect& box) const {
        return box.width != 0 && box.height != 0 && box.right() > 0 && box.left() < window_.x && box.top() > 0 &&
               box.bottom() < window_.y;
    }

    void flush() {
        if (quads_ == 0)
            return;
        // Blending a whole backdrop is dear where there is no graphics processor.
        if (opaque_)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        // The null pointer is an offset of zero into the bound index buffer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_ * kTriangleCorners.size()), GL_UNSIGNED_SHORT,
                       nullptr);
        quads_ = 0;
        ++drawCalls_;
    }

    QuadProgram program_;
    GLuint indexBuffer_ = makeIndexBuffer();
    TextureUploads uploads_;
    // Its size is fixed at the start, so the address given to `use` stays valid for the whole
    // frame.
    std::vector<Vertex> vertices_ = std::vector<Vertex>(kMostQuads * kCorners);
    std::size_t quads_ = 0;
    const Texture* texture_ = nullptr;
    bool opaque_ = false;
    Vec2 window_;
    int drawCalls_ = 0;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::drawFrame(const Director& director, Viewport viewport) {
    // The batch's members create GL objects, so it waits until a context is sure to be needed and
    // current.
    if (!batch_)
        batch_ = std::make_unique<Batch>();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    batch_->draw(director);
}

void Renderer::contextRecreated() {
    batch_.reset();
}

int Renderer::drawCalls() const {
    return batch_ ? batch_->drawCalls() : 0;
}

} // namespace engine
