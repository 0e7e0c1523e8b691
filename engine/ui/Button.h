#pragma once
// A push button: normal, pressed and disabled pictures and an optional
// title. Touch enabled from the start.
//
// While a claimed touch is over it the button shows its pressed picture and
// is tinted (213, 213, 213); it turns white again when the touch lifts or
// leaves (the tint is the node colour, so it cascades to the children).
// Other colour changes are left alone.
// A disabled button shows its disabled picture (the normal one when it has
// none) and takes no touches. Its content size is the normal picture's
// unless a size was set.

#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Button : public Widget {
public:
    static constexpr Color3B kPressedTint{213, 213, 213};

    static RefPtr<Button> create() { return makeRef<Button>(); }
    // Picture files or sprite-frame names; empty ones are left out.
    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = "",
                                 const std::string& disabled = "");
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& image);
    void loadTexturePressed(const std::string& image);
    void loadTextureDisabled(const std::string& image);
    // The picture shown now (by enabled and pressed state); null without one.
    SpriteFrame* getCurrentFrame() const;

    // The title is a centred label, made on first use.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(Color3B color);
    // Null until a title was set.
    Text* getTitleRenderer() const { return m_title.get(); }

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

protected:
    void onPressStateChanged() override;

private:
    Text* titleLabel();
    void placeTitle();

    RefPtr<SpriteFrame> m_normal, m_pressed, m_disabled;
    RefPtr<Text> m_title;
    bool m_customSize = false;
    bool m_tinted = false; // the press tint is on
};

} // namespace engine
