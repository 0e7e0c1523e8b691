/*
 * Runs the offer dialog from layout to removal. init finds the widgets and binds the touch
 * handlers, show plays the opening frames and starts the buy button's loop, and the close handler
 * plays the closing frames and schedules the removal, which requestRemoval passes to the owner.
 * Buying only sends a message to the host: the handler neither closes the dialog nor grants
 * anything.
 */
#include "map/PlanetGiftLayer.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"

using engine::Widget;

namespace {

constexpr int kOpenEndFrame = 65, kBuyLoopEndFrame = 125, kCloseStartFrame = 190, kCloseEndFrame = 210;
constexpr int kTextTitle = 119; // "Birds Gift"

} // namespace

bool PlanetGiftLayer::init(LevelLayer* owner) {
    // The owner is required here because requestRemoval uses it unchecked.
    if (!Layer::init() || owner == nullptr) return false;
    setName("PlanetGiftLayer");
    m_pOwner = owner;
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    m_pBtnBuy = findLayoutWidget<engine::Button>(root, "btn_buy", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(root, "btn_close", L);
    m_pTitle = findLayoutWidget<engine::Text>(root, "text_title", L);
    // The other methods use these three pointers without a test, so init fails before any listener
    // is attached.
    if (!m_pBtnBuy || !m_pBtnClose || !m_pTitle) return false;
    m_pBtnBuy->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnBuyTouch(s, t); });
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void PlanetGiftLayer::loadText() {
    // The font depends on the language, so it is set again on each language change, before the new
    // text.
    m_pTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    setTextStringAndScale(m_pTitle, kTextTitle);
}

void PlanetGiftLayer::show() {
    openDialog(0, kOpenEndFrame);
    showButtonAni(m_pBtnBuy, getTimeline(), kOpenEndFrame, kBuyLoopEndFrame);
}

void PlanetGiftLayer::onBtnBuyTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgBuyProduct + kProduct);
}

void PlanetGiftLayer::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    // The loop was started on the dialog's own timeline, so it is stopped before the closing
    // frames play there.
    stopButtonAni(m_pBtnBuy);
    // A second tap during the closing frames would otherwise start the closing and schedule the
    // removal again.
    m_pBtnClose->setEnabled(false);
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    scheduleRemoval();
}

void PlanetGiftLayer::requestRemoval() { m_pOwner->removePlanetGiftLayer(); }
