/*
 * Opens an SDL window with an OpenGL ES 2.0 context and maps between it and a picture whose size
 * is settled once, at construction. The picture's size is chosen first and the window's is derived
 * from it, so a small display shrinks the window but not the picture. Drawing and mouse input
 * share one fitting calculation, so that a click meets what is shown under it.
 */
#include "Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

using engine::ImageSize;

constexpr const char* kTitle = "Slots";
constexpr ImageSize kDefaultSize{1366, 768};
/// The screens are laid out for 4:3 and wider.
constexpr int kLeastWidth = 1024;
constexpr int kTitleBarHeight = 40;
constexpr int kFirstDisplay = 0;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// The largest rectangle of the picture's proportions, centred in `space`.
engine::Viewport fitted(ImageSize picture, ImageSize space) {
    // A 1024x768 picture in a space of 1000x600 gets 600 * 1024 / 768 = 800 by 600, at x = 100.
    // The floor of 1 keeps toPicture from dividing by zero.
    const int width = std::max(1, std::min(space.width, space.height * picture.width / picture.height));
    const int height = std::max(1, std::min(space.height, space.width * picture.height / picture.width));
    return {(space.width - width) / 2, (space.height - height) / 2, width, height};
}

ImageSize defaultPicture(bool fullscreen) {
    SDL_Rect display{};
    if (!fullscreen || SDL_GetDisplayBounds(kFirstDisplay, &display) != 0 || display.h <= 0)
        return kDefaultSize;
    // The height stays and the width follows the display: 1920x1080 gives 1365x768, while
    // 1280x1024 would give 960 and is raised to 1024.
    return {std::max(kLeastWidth, kDefaultSize.height * display.w / display.h), kDefaultSize.height};
}

ImageSize reducedToDisplay(ImageSize size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(kFirstDisplay, &usable) != 0)
        return size;
    // The title bar lies outside the size that SDL is given, so its height is set aside first.
    const auto fit = fitted(size, {std::min(size.width, usable.w), std::min(size.height, usable.h - kTitleBarHeight)});
    return {fit.width, fit.height};
}

} // namespace

Window::Video::Video() {
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
}

// Runs last: video_ is declared before the window and the context, so both are gone by now.
Window::Video::~Video() {
    SDL_Quit();
}

// video_ is initialised before picture_, so the display can already be asked for its bounds.
Window::Window(const WindowOptions& options) : picture_(options.size.value_or(defaultPicture(options.fullscreen))) {
    // These attributes count only if they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const ImageSize size = options.size.value_or(reducedToDisplay(picture_));
    window_.reset(
        SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags));
    if (!window_)
        fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        fail("the display offers no OpenGL ES 2.0");
    SDL_GL_SetSwapInterval(options.verticalSync ? 1 : 0);
}

engine::Viewport Window::viewport() const {
    ImageSize pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
    return fitted(picture_, pixels);
}

engine::Vec2 Window::toPicture(int x, int y) const {
    // The mouse counts in the window's own units, which on a dense display are not its pixels.
    ImageSize units;
    SDL_GetWindowSize(window_.get(), &units.width, &units.height);
    const engine::Viewport shown = fitted(picture_, units);
    // The 0.5 aims at the middle of a pixel, and y is turned over because SDL counts from the top.
    // A point in the margins gives a position outside the picture.
    return {(x + 0.5 - shown.x) * picture_.width / shown.width,
            (units.height - y - 0.5 - shown.y) * picture_.height / shown.height};
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace desktop
