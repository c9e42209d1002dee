// A desktop window with a current OpenGL ES 2.0 context. Its picture has one size for life; resizing the window
// scales the picture and keeps its proportions.
#pragma once

#include "gl/Renderer.h"
#include "resources/Image.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace desktop {

struct WindowOptions {
    std::optional<engine::ImageSize> size{};
    bool fullscreen = false;
    bool verticalSync = true;
};

class Window {
public:
    /// Throws std::runtime_error when there is no display or no such context.
    explicit Window(const WindowOptions& options);

    [[nodiscard]] engine::ImageSize pictureSize() const { return picture_; }
    [[nodiscard]] engine::Viewport viewport() const;
    /// From a mouse position to the picture's pixels, measured from its bottom-left corner.
    [[nodiscard]] engine::Vec2 toPicture(int x, int y) const;
    void swapBuffers();

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    engine::ImageSize picture_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace desktop
