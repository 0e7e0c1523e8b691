/*
 * Sells a single booster use from a dialog with one panel per booster. init binds the layout, show
 * picks the panel and opens it, and a tap on the buy button pays through ShopLayer, stores the
 * selection, tells the owning GameTarget and closes. m_nType links these steps: show sets it, the
 * purchase reads it, and hide clears it.
 */
#include "map/BoostTip1.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "map/GameTarget.h"
#include "shop/ShopLayer.h"

#include <string>

using engine::Widget;

namespace {

constexpr int kOpenEndFrame = 65, kCloseStartFrame = 90, kCloseEndFrame = 110;
// The index is the booster type, and kPanelTexts follows the same order. Entry 0 is bound and
// given its texts, but show accepts only 1 to 3, so it stays hidden once a tip opens.
constexpr const char* kPanelNames[] = {"shuffle", "turnover", "reserve", "joker"};
// Title and description ids of each panel.
constexpr int kPanelTexts[][2] = {{9, 55}, {58, 59}, {60, 61}, {62, 63}};

void postVisibleChange() {
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kGameTargetVisbleChange);
}

} // namespace

bool BoostTip1::init(GameTarget* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("BoostTip1");
    m_pOwner = owner;
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* actionNode = findLayoutWidget<engine::Node>(root, "action_node", L);
    for (int k = 0; k < 4; ++k) {
        m_apPanels[k] = findLayoutChild<engine::Node>(actionNode, kPanelNames[k], L);
        // loadText and show use the panels without a null check, so a missing one has to fail init
        // here.
        if (!m_apPanels[k]) return false;
    }
    m_pBtnBuy = findLayoutWidget<engine::Button>(actionNode, "btn_buy", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(actionNode, "btn_close", L);
    auto* price = findLayoutWidget<engine::Text>(m_pBtnBuy, "num", L);
    if (!m_pBtnBuy || !m_pBtnClose || !price) return false;
    price->setString(std::to_string(kPrice));
    setVisible(false); // until it opens
    m_pBtnBuy->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnBuyTouch(s, t); });
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void BoostTip1::loadText() {
    const int language = I18N::LanguageId;
    for (int k = 0; k < 4; ++k) {
        // The labels are optional: a missing child or one of another class casts to null and is
        // skipped.
        if (auto* title = dynamic_cast<engine::Text*>(m_apPanels[k]->getChildByName("text_title"))) {
            title->setFontName(I18N::getTitleFont(language));
            setTextStringAndScale(title, kPanelTexts[k][0]);
        }
        if (auto* description = dynamic_cast<engine::Text*>(m_apPanels[k]->getChildByName("text_des"))) {
            description->setFontName(I18N::getBodyFont(language));
            setTextStringAndScale(description, kPanelTexts[k][1]);
        }
    }
}

void BoostTip1::show(int type) {
    if (type < 1 || type > 3) return;
    m_nType = type;
    for (int k = 0; k < 4; ++k) m_apPanels[k]->setVisible(k == type);
    openDialog(0, kOpenEndFrame);
    postVisibleChange();
}

// The type is cleared before the closing animation starts, so a buy tap during it is refused by
// onBtnBuyTouch.
void BoostTip1::hide() {
    m_nType = 0;
    if (closeDialog(kCloseStartFrame, kCloseEndFrame)) postVisibleChange();
}

void BoostTip1::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
}

void BoostTip1::onBtnBuyTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || m_nType == 0) return;
    if (!ShopLayer::paygold(kPrice)) {
        playSoundEffect("CantPick");
        return;
    }
    playSoundEffect("buy_items");
    // Both uses of m_nType must come before hide, which sets it to 0.
    setDefaultBool(settingKey("boost%d", m_nType).c_str(), true);
    m_pOwner->markBoostBought(m_nType);
    hide();
}
