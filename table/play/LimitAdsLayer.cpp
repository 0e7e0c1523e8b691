/*
 * Binds a dialog layout to the table that owns it: the widgets are looked up once, the button's
 * touches go straight to the owner, and the texts are filled in at the start and again after a
 * language change. Opening and closing are two frame ranges of one timeline. Neither changes
 * whether the notice counts as shown; the owner keeps that state and is asked for it on touches.
 */
#include "table/play/LimitAdsLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "table/GameLayer.h"

using namespace engine;

namespace {

constexpr int kTextTitle = 123; // "Sorry"
constexpr int kTextOk = 65;     // "OK"
constexpr int kTextIntro = 124; // "Looks like ads are unavailable right now …"

} // namespace

bool LimitAdsLayer::init(GameLayer* owner) {
    if (!Layer::init()) return false;
    setName("LimitAdsLayer");
    m_pOwner = owner;
    Node* root = loadDialogLayout(kLayoutName);

    Node* actionNode = findLayoutChild<Node>(root, "action_node", kLayoutName);
    m_pBtnOk = findLayoutChild<Button>(actionNode, "btn_ok", kLayoutName);
    m_pTextOk = findLayoutChild<Text>(m_pBtnOk, "tx_okay", kLayoutName);
    m_pTextTitle = findLayoutChild<Text>(actionNode, "tx_title", kLayoutName);
    Node* menuPanel = findLayoutChild<Node>(actionNode, "menu_panel", kLayoutName);
    m_pTextIntro = findLayoutChild<Text>(menuPanel, "tx_intro", kLayoutName);
    // Fails before the listener and the observer are set, so neither ever works with a missing
    // widget.
    if (!m_pBtnOk || !m_pTextOk || !m_pTextTitle || !m_pTextIntro) return false;

    // The owner is held as a plain pointer and must outlive this layer.
    m_pBtnOk->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { m_pOwner->onBtnLimitAdsOkTouch(sender, type); });

    loadText();
    NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void LimitAdsLayer::show() {
    markWindowOpened();
    getTimeline()->gotoFrameAndPlay(0, kOpenEndFrame, false);
}

void LimitAdsLayer::hide() { getTimeline()->gotoFrameAndPlay(kCloseStartFrame, kCloseEndFrame, false); }

void LimitAdsLayer::loadText() {
    m_pTextTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    m_pTextOk->setFontName(I18N::getBodyFont(I18N::LanguageId));
    m_pTextIntro->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(m_pTextTitle, kTextTitle);
    setTextStringAndScale(m_pTextOk, kTextOk);
    setTextStringAndScale(m_pTextIntro, kTextIntro);
}

bool LimitAdsLayer::swallowsTouches() const { return m_pOwner->isLimitAdsShown(); }
