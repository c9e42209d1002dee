/*
 * Opens a pbuffer surface with an OpenGL ES 2.0 context through EGL, makes it current, and copies
 * its pixels out with the top row first. The EGL handles sit in one Context object, whose
 * destructor releases them. Reading uses whichever context is current, so this surface's own must
 * still be current then.
 */
#include "gl/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// clang-format off
constexpr EGLint kConfigWanted[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
    EGL_NONE};
// clang-format on
constexpr EGLint kContextWanted[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

void require(bool success) {
    if (!success)
        throw std::runtime_error("no off-screen OpenGL ES 2.0 context is available");
}

} // namespace

/// The display is left initialised, because every surface of the process shares it.
struct OffscreenSurface::Context {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    ImageSize size;

    ~Context() {
        // EGL puts off destroying a context that is still current, so it is released first.
        // Another surface's current context is left alone.
        if (eglGetCurrentContext() == context)
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
        eglDestroySurface(display, surface);
    }
};

// The Context exists before anything can throw, so a failed `require` still destroys the handles
// made so far.
OffscreenSurface::OffscreenSurface(int width, int height) : context_(std::make_unique<Context>()) {
    // The names bind by position and must follow the order of Context's fields.
    auto& [display, surface, context, size] = *context_;
    size = {width, height};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    require(eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API) &&
            eglChooseConfig(display, kConfigWanted, &config, 1, &configs) && configs == 1);

    const EGLint surfaceWanted[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface = eglCreatePbufferSurface(display, config, surfaceWanted);
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextWanted);
    require(surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT &&
            eglMakeCurrent(display, surface, surface, context));
}

OffscreenSurface::~OffscreenSurface() = default;

Image OffscreenSurface::readPixels() const {
    const auto [width, height] = context_->size;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * height))};
    // Four bytes per pixel keep each row a multiple of GL's default pack alignment of 4, so rows
    // have no padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());

    // GL hands over the bottom row first.
    const auto row = [&](int index) { return image.rgba.begin() + index * rowBytes; };
    // Rows swap in pairs up to the middle: a height of 5 swaps 0 with 4 and 1 with 3, and row 2
    // stays.
    for (int upper = 0; upper < height / 2; ++upper)
        std::swap_ranges(row(upper), row(upper + 1), row(height - 1 - upper));
    return image;
}

} // namespace engine
