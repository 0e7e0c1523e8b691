/*
 * Shows a bought piggy bank and, once its button is touched, the coins that came out. show(1)
 * reads the bank's gold into page 2's label and shows page 1; the button's handler moves on to
 * page 2, posts two notifications and starts a tagged delay that closes the dialog. A scene that
 * takes the dialog over has to call InitActAction() first, which drops a close left pending by the
 * scene before.
 */
#include "map/GamePiggyBankSuccessLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

using engine::Widget;

namespace {

constexpr int kCloseTag = 7801;

} // namespace

bool GamePiggyBankSuccessLayer::init() {
    if (!Layer::init()) return false;
    setName("GamePiggyBankSuccessLayer");
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* game = findLayoutWidget<engine::Node>(root, "game_node", L);
    m_pPage1 = findLayoutWidget<engine::Node>(game, "node_success_1", L);
    m_pPage2 = findLayoutWidget<engine::Node>(game, "node_success_2", L);
    m_pBtnPiggy = findLayoutWidget<engine::Button>(m_pPage1, "btn_piggy", L);
    m_pGoldNum = findLayoutWidget<engine::Text>(m_pPage2, "gold_num", L);
    if (!m_pBtnPiggy || !m_pGoldNum) return false;
    m_pPage1->setVisible(false);
    m_pPage2->setVisible(false);
    m_pBtnPiggy->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnPiggyTouch(s, t); });
    setVisible(false);
    return true;
}

void GamePiggyBankSuccessLayer::InitActAction() {
    stopActionByTag(kCloseTag);
    restartDialog();
}

void GamePiggyBankSuccessLayer::show(int page) {
    openDialog(0, kOpenEndFrame);
    m_pPage1->setVisible(false);
    m_pPage2->setVisible(false);
    if (page == 1) {
        // The amount is read when page 1 opens, so page 2 still shows it whatever the
        // notifications posted on breaking the bank change; show(2) leaves the label as it is.
        m_pGoldNum->setString(std::to_string(getBiggyBankGold()));
        m_pPage1->setVisible(true);
        return;
    }
    m_pPage2->setVisible(true);
}

void GamePiggyBankSuccessLayer::onBtnPiggyTouch(engine::Ref*, Widget::TouchEventType type) {
    // show(2) hides page 1, so a second touch fails the page check and can't post the
    // notifications again or start another close.
    if (type != Widget::TouchEventType::ENDED || !isShown() || !m_pPage1->isVisible()) return;
    playSoundEffect("Button");
    show(2);
    auto* centre = engine::NotificationCenter::getInstance();
    centre->postNotification(Notifications::kEaseShowMoney);
    centre->postNotification(Notifications::kUpdatePiggyBankState);
    engine::RefPtr<engine::Action> close = engine::Sequence::create(
        engine::DelayTime::create(kCollectedSeconds),
        engine::CallFunc::create([this] { closeDialog(kCloseStartFrame, kCloseEndFrame); }));
    close->setTag(kCloseTag);
    runAction(close);
}

int GamePiggyBankSuccessLayer::getPage() const {
    if (!isShown()) return 0;
    return m_pPage1->isVisible() ? 1 : m_pPage2->isVisible() ? 2 : 0;
}
