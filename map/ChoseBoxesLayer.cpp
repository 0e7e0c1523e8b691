#include "map/ChoseBoxesLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "map/StarChest.h"

#include <string>

using engine::Widget;

namespace {

constexpr int kTextTitle = 88, kTextDes = 89, kTextTake = 90;
// Same order as the columns of g_anPrize, which onBoxTouch relies on when it fills in the amounts.
constexpr const char* kRewardNames[3] = {"coin", "joker", "shuffle"};

// Keyed by the position in LevelLayer::kBoxLevels, not by the level number, so reordering that
// table would attach stored flags to other levels.
std::string takenKey(int index) { return settingKey("has_show_box%d", index); }

} // namespace

bool ChoseBoxesLayer::init(LevelLayer* owner, engine::Node* layout) {
    if (!Layer::init() || owner == nullptr || layout == nullptr) return false;
    setName("ChoseBoxesLayer");
    m_pOwner = owner;
    const char* L = kLayoutName;
    engine::Node* root = adoptDialogLayout(layout, L);
    engine::Node* action = findLayoutWidget<engine::Node>(root, "action_node", L);
    m_pBtnTake = findLayoutWidget<engine::Button>(action, "btn_take", L);
    m_pTakeText = findLayoutWidget<engine::Text>(m_pBtnTake, "text", L);
    m_pTitle = findLayoutWidget<engine::Text>(action, "text_title", L);
    m_pDes = findLayoutWidget<engine::Text>(action, "text_des", L);
    m_pTouchCatch = findLayoutWidget<engine::Layout>(root, "touch_catch", L);
    if (!m_pTakeText || !m_pTitle || !m_pDes || !m_pTouchCatch) return false;
    for (int r = 0; r < 3; ++r) {
        m_apRewards[r] = findLayoutWidget<engine::Node>(action, kRewardNames[r], L);
        if (!findLayoutWidget<engine::Node>(m_apRewards[r], "num", L)) return false;
        m_apRewards[r]->setVisible(false);
    }
    // The chests and the screen cover share this handler; the tag tells them apart.
    const auto onBox = [this](engine::Ref* s, Widget::TouchEventType t) { onBoxTouch(s, t); };
    for (int i = 0; i < 3; ++i) {
        m_apChests[i] = findLayoutWidget<engine::Button>(action, "btn_chest" + std::to_string(i), L);
        m_apOpened[i] = findLayoutWidget<engine::Node>(action, "chest_" + std::to_string(i), L);
        if (!m_apChests[i] || !m_apOpened[i]) return false;
        m_apChests[i]->setTag(i);
        m_apChests[i]->addTouchEventListener(onBox);
        m_apOpened[i]->setVisible(false);
    }
    // The tag fails the range check in onBoxTouch, so a tap on the cover picks nothing. The cover
    // is enabled only from the opening of an offer until Take.
    m_pTouchCatch->setTag(-1);
    m_pTouchCatch->setTouchEnabled(true);
    m_pTouchCatch->setEnabled(false);
    m_pTouchCatch->addTouchEventListener(onBox);
    m_pBtnTake->setVisible(false);
    m_pBtnTake->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnTakeTouch(s, t); });
    m_pDes->setVisible(true);
    setVisible(false);
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void ChoseBoxesLayer::loadText() {
    const int language = I18N::LanguageId;
    m_pTitle->setFontName(I18N::getTitleFont(language));
    setTextStringAndScale(m_pTitle, kTextTitle);
    m_pDes->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pDes, kTextDes);
    m_pTakeText->setFontName(I18N::getBodyFont(language));
    setTextStringAndScale(m_pTakeText, kTextTake);
}

// Compares with curLevel − 1 because the frontier is the level after the one won: at frontier 14
// the entry holding 13 matches. Levels not in the table and boxes already taken fall through to
// false, and so does a call while the choice is open.
bool ChoseBoxesLayer::showChoseBoxes(int curLevel) {
    if (isShown()) return false;
    for (int i = 0; i < static_cast<int>(LevelLayer::kBoxLevels.size()); ++i) {
        if (LevelLayer::kBoxLevels[i] != curLevel - 1 || getDefaultBool(takenKey(i).c_str())) continue;
        m_nIndex = i;
        // The same object serves later offers, so the pick, the chests, the rewards and the
        // buttons all go back to their unopened state before the dialog opens.
        m_nPicked = -1;
        for (int c = 0; c < 3; ++c) {
            m_apChests[c]->setEnabled(true);
            m_apChests[c]->setVisible(true);
            m_apOpened[c]->setVisible(false);
        }
        for (engine::Node* reward : m_apRewards) reward->setVisible(false);
        m_pDes->setVisible(true);
        m_pBtnTake->setVisible(false);
        openDialog(0, kOpenEndFrame);
        m_pTouchCatch->setEnabled(true);
        return true;
    }
    return false;
}

void ChoseBoxesLayer::onBoxTouch(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    auto* widget = dynamic_cast<Widget*>(sender);
    if (widget == nullptr || widget->getTag() < 0 || widget->getTag() > 2) return;
    // A disabled chest is the sign that a pick was made. Only showChoseBoxes enables the chests
    // again, so further taps on any of them are dropped for the rest of this offer.
    for (engine::Button* chest : m_apChests)
        if (!chest->isEnabled()) return; // picked already
    const int tag = widget->getTag();
    m_nPicked = tag;
    m_apChests[tag]->setEnabled(false);
    m_apChests[tag]->setVisible(false);
    m_apOpened[tag]->setVisible(true);
    m_pDes->setVisible(false);
    m_pBtnTake->setVisible(true);
    // Centres the burst on the picked chest: tags 0, 1 and 2 give x = 198, 360 and 522.
    m_pOwner->playCoinBurst({kBurstX + kBurstStep * static_cast<float>(tag - 1), kBurstY});
    playSoundEffect("getcoins");
    for (int r = 0; r < 3; ++r) {
        const int amount = g_anPrize[m_nIndex][r];
        // Rewards the box does not contain stay hidden, as showChoseBoxes left them.
        if (amount <= 0) continue;
        m_apRewards[r]->setVisible(true);
        setLabelString(m_apRewards[r]->findDescendant("num"), std::to_string(amount));
    }
}

void ChoseBoxesLayer::onBtnTakeTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown() || m_nPicked < 0) return;
    playSoundEffect("Button");
    {
        // Marked taken with the prize, in one transaction: a box is never
        // paid twice, and a program ended half-way loses no prize.
        engine::UserDefault::Transaction take;
        setDefaultBool(takenKey(m_nIndex).c_str(), true);
        const int* prize = g_anPrize[m_nIndex];
        grantChestItem(kItemCoins, prize[0]);
        grantChestItem(kItemJokerProp, prize[1]);
        grantChestItem(kItemShuffleProp, prize[2]);
        take.commit();
    }
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    m_pTouchCatch->setEnabled(false);
    m_pOwner->onChoseBoxesTaken();
}
