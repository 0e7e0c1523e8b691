/*
 * Holds one sprite frame, stretches it over the content size, and takes its size from the frame
 * until one is set explicitly.
 */
#include "engine/ui/ImageView.h"

#include "engine/core/Renderer.h"

namespace engine {

RefPtr<ImageView> ImageView::create(const std::string& image) {
    RefPtr<ImageView> view = create();
    view->loadTexture(image);
    return view;
}

bool ImageView::init() { return Widget::init(); }

// The temporary reference from resolve lasts until the call returns, by which time m_frame holds
// its own.
void ImageView::loadTexture(const std::string& image) { loadTexture(SpriteFrame::resolve(image).get()); }

void ImageView::loadTexture(SpriteFrame* frame) {
    m_frame = frame;
    // The base call leaves m_customSize unset, so the next picture can resize the view.
    if (!m_customSize) Widget::setContentSize(frame ? frame->getOriginalSize() : Size());
}

void ImageView::setContentSize(Size size) {
    m_customSize = true;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (!m_frame) return;
    renderer.drawImage(m_frame->getTextureFilename(), m_frame->getRect(), world, getContentSize(),
                       {color.r, color.g, color.b, opacity});
}

} // namespace engine
