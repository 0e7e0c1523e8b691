#include "engine/ui/RenderTexture.h"

namespace engine {

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_width = width;
    m_height = height;
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

// Headless there is nothing to draw into.
void RenderTexture::beginWithClear(float, float, float, float) {}
void RenderTexture::end() {}

} // namespace engine
