/*
 * Runs a notice with one text and one confirm button. init binds the widgets, fills the texts and
 * subscribes to language changes; show and hide play the two parts of the timeline and announce
 * the change of visibility. The button does nothing but close the notice.
 */
#include "map/BoostTip2.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"

namespace {

constexpr int kOpenEndFrame = 65, kCloseStartFrame = 90, kCloseEndFrame = 110;
constexpr int kTextLocked = 64, kTextOk = 65;

void postVisibleChange() {
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kGameTargetVisbleChange);
}

} // namespace

bool BoostTip2::init() {
    if (!Layer::init()) return false;
    setName("BoostTip2");
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* tips = findLayoutWidget<engine::Node>(root, "Tips02", L);
    auto* button = findLayoutWidget<engine::Button>(tips, "Button_29", L);
    m_pText = findLayoutWidget<engine::Text>(tips, "Text_2", L);
    m_pCaption = findLayoutWidget<engine::Text>(button, "Text_2_0", L);
    if (!button || !m_pText || !m_pCaption) return false;
    setVisible(false); // until it opens
    button->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        // Only a finished tap on an open notice counts, so tapping again once it no longer counts
        // as shown does not start another close.
        if (type != engine::Widget::TouchEventType::ENDED || !isShown()) return;
        playSoundEffect("Button");
        hide();
    });
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

// Also runs on each language change, so the font is set again before the text is fitted.
void BoostTip2::loadText() {
    for (engine::Text* label : {m_pText, m_pCaption}) label->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(m_pText, kTextLocked);
    setTextStringAndScale(m_pCaption, kTextOk);
}

void BoostTip2::show() {
    openDialog(0, kOpenEndFrame);
    postVisibleChange();
}

// The notification goes out only when closeDialog reports true.
void BoostTip2::hide() {
    if (closeDialog(kCloseStartFrame, kCloseEndFrame)) postVisibleChange();
}
