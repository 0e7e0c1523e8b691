#pragma once
// A progress bar: its picture, cut to `percent` of its width, growing from
// the left (LEFT) or from the right (RIGHT). Its content size is the
// picture's unless a size was set.

#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static RefPtr<LoadingBar> create() { return makeRef<LoadingBar>(); }
    static RefPtr<LoadingBar> create(const std::string& image, float percent = 0);
    bool init() override;

    // A picture file or sprite-frame name.
    void loadTexture(const std::string& image);
    // Clamped to 0 … 100.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setDirection(Direction d) { m_direction = d; }
    Direction getDirection() const { return m_direction; }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    RefPtr<SpriteFrame> m_frame;
    float m_percent = 0;
    Direction m_direction = Direction::LEFT;
    bool m_customSize = false;
};

} // namespace engine
