#pragma once
// A picture widget: a picture file or sprite frame stretched over the
// widget's rectangle. Its content size is the picture's unless a size was
// set.

#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class ImageView : public Widget {
public:
    static RefPtr<ImageView> create() { return makeRef<ImageView>(); }
    static RefPtr<ImageView> create(const std::string& image);
    bool init() override;

    // A picture file or sprite-frame name; a missing picture shows nothing.
    void loadTexture(const std::string& image);
    void loadTexture(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame.get(); }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    RefPtr<SpriteFrame> m_frame;
    bool m_customSize = false;
};

} // namespace engine
