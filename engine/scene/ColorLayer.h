// One colour over the whole window.
#pragma once

#include "scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    ColorLayer(Color color, std::uint8_t opacity);

protected:
    void draw(Canvas& canvas, const Transform& toWindow) const override;
};

} // namespace engine
