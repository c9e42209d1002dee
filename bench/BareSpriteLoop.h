// The yardstick of `bench sprites`: the same picture in plain GL, with one call for the background and one for all
// the sprites.
#pragma once

#include "resources/Image.h"

#include <GLES2/gl2.h>

#include <vector>

namespace bench {

class BareSpriteLoop {
public:
    /// The images have premultiplied alpha.
    BareSpriteLoop(const engine::Image& background, const engine::Image& sprite, int count);

    void draw(int frame);

private:
    struct Corner {
        float x, y, u, v;
    };

    void placeQuad(int quad, float x, float y, float halfWidth, float halfHeight, float degrees);

    GLuint program_;
    GLuint background_;
    GLuint sprite_;
    int count_;
    std::vector<Corner> corners_;
    std::vector<GLuint> indices_;
};

} // namespace bench
