#pragma once
// A picture (a whole file or a sprite frame) drawn over the node's
// rectangle. Anchored at its centre; its content size is the frame's size
// whenever the frame changes. A missing picture gives a 0 × 0 sprite and a
// log line, never a failure.

#include "engine/core/Node.h"
#include "engine/ui/SpriteFrame.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // No picture yet.
    static RefPtr<Sprite> create();
    // A picture file, through the asset search paths.
    static RefPtr<Sprite> create(const std::string& file);
    // A frame registered in the SpriteFrameCache; a 0 × 0 sprite and a log
    // line when there is none of that name.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    // Null frame: no picture.
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool init(SpriteFrame* frame);

    // Shows the whole picture file.
    void setTexture(const std::string& file);
    // Shows a registered frame; unknown names leave the sprite as it is (log line).
    void setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    // The shown frame; null before any picture was given.
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }
    // The shown picture file ("" without one).
    const std::string& getTexture() const;

    void setFlippedX(bool on) { m_flipX = on; }
    bool isFlippedX() const { return m_flipX; }
    void setFlippedY(bool on) { m_flipY = on; }
    bool isFlippedY() const { return m_flipY; }

    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    RefPtr<SpriteFrame> m_frame;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
