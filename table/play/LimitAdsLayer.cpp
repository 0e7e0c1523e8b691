#include "table/play/LimitAdsLayer.h"

#include "app/common/Notifications.h"
#include "engine/core/Log.h"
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

template <class T>
T* requireChild(Node* parent, const char* name) {
    T* child = parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    if (!child) log("%s: no widget \"%s\"", LimitAdsLayer::kLayoutName, name);
    return child;
}

} // namespace

bool LimitAdsLayer::init(GameLayer* owner) {
    if (!Layer::init()) return false;
    m_pOwner = owner;
    Node* root = loadDialogLayout(kLayoutName);

    Node* actionNode = requireChild<Node>(root, "action_node");
    m_pBtnOk = requireChild<Button>(actionNode, "btn_ok");
    m_pTextOk = requireChild<Text>(m_pBtnOk, "tx_okay");
    m_pTextTitle = requireChild<Text>(actionNode, "tx_title");
    m_pTextIntro = requireChild<Text>(requireChild<Node>(actionNode, "menu_panel"), "tx_intro");
    if (!m_pBtnOk || !m_pTextOk || !m_pTextTitle || !m_pTextIntro) return false;

    m_pBtnOk->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { m_pOwner->onBtnLimitAdsOkTouch(sender, type); });

    loadText();
    NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void LimitAdsLayer::show() { getTimeline()->gotoFrameAndPlay(0, kOpenEndFrame, false); }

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
