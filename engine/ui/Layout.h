#pragma once
// A panel: a widget with an optional background (a solid colour and/or a
// picture stretched over its rectangle) that can clip its children to that
// rectangle. Anchored at its bottom-left corner.
//
// Clipping draws the subtree as one group of the draw list, between
// Renderer::beginStencil / addStencilRect (the panel's rectangle) /
// beginClip(false) and Renderer::endClip; touches outside the rectangle
// do not reach the widgets inside.

#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    static RefPtr<Layout> create() { return makeRef<Layout>(); }
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type) { m_colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(Color3B color) { m_backColor = color; }
    Color3B getBackGroundColor() const { return m_backColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_backOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return m_backOpacity; }
    // A picture file or sprite-frame name; empty removes it.
    void setBackGroundImage(const std::string& name);
    SpriteFrame* getBackGroundImage() const { return m_backImage.get(); }

    void setClippingEnabled(bool on) { m_clipping = on; }
    bool isClippingEnabled() const { return m_clipping; }

    void visit(DrawList& list, const Mat4& parentTransform, uint8_t parentOpacity, Color3B parentColor,
               float inheritedGlobalZ) override;
    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;
    void beginGroup(Renderer& renderer) override;
    void endGroup(Renderer& renderer) override;

protected:
    bool clipsChildren() const override { return m_clipping; }

private:
    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_backColor;
    uint8_t m_backOpacity = 255;
    RefPtr<SpriteFrame> m_backImage;
    bool m_clipping = false;
};

} // namespace engine
