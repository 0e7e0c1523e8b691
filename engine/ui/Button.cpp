/*
 * Shows one of up to three pictures, chosen by the enabled and highlighted state each time it is
 * drawn, stretched over the content size. The size follows the normal picture until setContentSize
 * is called, which then fixes it. The title is a child label that the title setters create on
 * demand, and it is centred again whenever the size may have changed. The press tint is separate
 * from the picture choice and is updated only in onPressStateChanged.
 */
#include "engine/ui/Button.h"

#include "engine/core/Renderer.h"
#include "engine/ui/Text.h"

namespace engine {

RefPtr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    RefPtr<Button> button = create();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& image) {
    m_normal = SpriteFrame::resolve(image);
    // Calls the base version on purpose: the override here would set m_customSize, and the button
    // would then keep the first picture's size through later loads.
    if (!m_customSize) Widget::setContentSize(m_normal ? m_normal->getOriginalSize() : Size());
    placeTitle();
}

void Button::loadTexturePressed(const std::string& image) { m_pressed = SpriteFrame::resolve(image); }

void Button::loadTextureDisabled(const std::string& image) { m_disabled = SpriteFrame::resolve(image); }

SpriteFrame* Button::getCurrentFrame() const {
    // A disabled button without its own picture falls through to the normal one even while
    // highlighted, since the pressed picture also needs isEnabled().
    if (!isEnabled() && m_disabled) return m_disabled.get();
    if (isEnabled() && isHighlighted() && m_pressed) return m_pressed.get();
    return m_normal.get();
}

Text* Button::titleLabel() {
    if (!m_title) {
        m_title = Text::create();
        m_title->setTextHorizontalAlignment(Text::HAlign::CENTER);
        m_title->setTextVerticalAlignment(Text::VAlign::CENTER);
        Node::addChild(m_title.get(), 1);
        placeTitle();
    }
    return m_title.get();
}

void Button::placeTitle() {
    if (m_title) m_title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

// Creates the label even for an empty text, as the other title setters do; getTitleText only reads
// and creates nothing.
void Button::setTitleText(const std::string& text) { titleLabel()->setString(text); }

std::string Button::getTitleText() const { return m_title ? m_title->getString() : std::string(); }

void Button::setTitleFontName(const std::string& font) { titleLabel()->setFontName(font); }

void Button::setTitleFontSize(float size) { titleLabel()->setFontSize(size); }

void Button::setTitleColor(Color3B color) { titleLabel()->setTextColor({color.r, color.g, color.b, 255}); }

void Button::setContentSize(Size size) {
    m_customSize = true;
    Widget::setContentSize(size);
    placeTitle();
}

void Button::onPressStateChanged() {
    const bool pressed = isEnabled() && isHighlighted();
    // Only a real change touches the colour, so a repeated notification does not overwrite a
    // colour set elsewhere with white.
    if (pressed == m_tinted) return;
    m_tinted = pressed;
    setColor(pressed ? kPressedTint : Color3B::white());
}

void Button::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    SpriteFrame* frame = getCurrentFrame();
    if (!frame) return;
    renderer.drawImage(frame->getTextureFilename(), frame->getRect(), world, getContentSize(),
                       {color.r, color.g, color.b, opacity});
}

} // namespace engine
