/*
 * Draws an optional fill and picture behind its children and, with clipping on, puts the whole
 * visit into a draw list group. Its beginGroup then marks the panel's rectangle as the only area
 * to draw in, and endGroup lifts that clip.
 */
#include "engine/ui/Layout.h"

#include "engine/core/DrawList.h"
#include "engine/core/Renderer.h"

namespace engine {

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Layout::setBackGroundImage(const std::string& name) { m_backImage = SpriteFrame::resolve(name); }

void Layout::visit(DrawList& list, const Mat4& parentTransform, uint8_t parentOpacity, Color3B parentColor,
                   float inheritedGlobalZ) {
    // A hidden panel takes the plain path too, so it opens no group.
    if (!m_clipping || !isVisible()) {
        Widget::visit(list, parentTransform, parentOpacity, parentColor, inheritedGlobalZ);
        return;
    }
    // The group is ordered by the panel's own global z, or by the inherited one when its own is 0.
    list.beginGroup(this, getGlobalZOrder() != 0 ? getGlobalZOrder() : inheritedGlobalZ);
    Widget::visit(list, parentTransform, parentOpacity, parentColor, inheritedGlobalZ);
    list.endGroup();
}

void Layout::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (m_colorType == BackGroundColorType::SOLID) {
        // Scales each channel by the node's colour and opacity in int, so the product cannot
        // overflow a byte: 200 * 128 / 255 gives 100.
        Color4B fill{static_cast<uint8_t>(m_backColor.r * color.r / 255),
                     static_cast<uint8_t>(m_backColor.g * color.g / 255),
                     static_cast<uint8_t>(m_backColor.b * color.b / 255),
                     static_cast<uint8_t>(m_backOpacity * opacity / 255)};
        renderer.drawRect(world, getContentSize(), fill);
    }
    // Drawn after the fill so that the picture lies over it.
    if (m_backImage)
        renderer.drawImage(m_backImage->getTextureFilename(), m_backImage->getRect(), world, getContentSize(),
                           {color.r, color.g, color.b, opacity});
}

void Layout::beginGroup(Renderer& renderer) {
    renderer.beginStencil();
    renderer.addStencilRect(getNodeToWorldTransform(), getContentSize());
    renderer.beginClip(false);
}

void Layout::endGroup(Renderer& renderer) { renderer.endClip(); }

} // namespace engine
