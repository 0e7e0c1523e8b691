#include "map/AchievementLayer.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/AchievementLayerOwner.h"
#include "shop/ShopLayer.h"

#include <cmath>
#include <cstdio>
#include <string>

using engine::Widget;

namespace {

// Opening plays the layout's frames from 0 to 65, closing those from 90 to 110.
constexpr int kOpenEndFrame = 65, kCloseStartFrame = 90, kCloseEndFrame = 110;
constexpr int kTextTitle = 11, kTextReceive = 12;
// Description ids by achievement; 0 where the layout carries the wording.
constexpr int kDescriptions[AchievementLayer::kAchievementCount] = {
    13, 13, 13, 13, 13, 13, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 0, 0, 27, 28};
constexpr const char* kCoinPicture = "res/images/img_common/coins.png";
constexpr engine::Color3B kWhite{255, 255, 255}, kGrey{128, 128, 128};

void post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

} // namespace

// Static, so the statuses are shared by all instances and outlast the dialog.
int AchievementLayer::AchievementStatus[kAchievementCount] = {};
bool AchievementLayer::isfirst = true;
int AchievementLayer::notReceiveNum = 0;

// --- statuses -------------------------------------------------------------------

void AchievementLayer::loadStatus() {
    // The settings are read once; after that the methods here write each change to both the array
    // and the settings, which keeps the two equal.
    if (!isfirst) return;
    for (int n = 1; n <= kAchievementCount; ++n)
        AchievementStatus[n - 1] = getDefaultInt(settingKey("achievementstatus%d", n).c_str());
    isfirst = false;
}

void AchievementLayer::ReachAchievementIfNone(int n) {
    if (n < 1 || n > kAchievementCount) return;
    loadStatus();
    // Leaves 1 and 2 alone, so reaching an achievement again cannot make a collected reward
    // available a second time.
    if (AchievementStatus[n - 1] != 0) return;
    AchievementStatus[n - 1] = 1;
    setDefaultInt(settingKey("achievementstatus%d", n).c_str(), 1);
}

int AchievementLayer::initNotReceiveNum() {
    if (isfirst) {
        loadStatus();
        notReceiveNum = 0;
        for (int status : AchievementStatus) notReceiveNum += status == 1;
    }
    return notReceiveNum;
}

void AchievementLayer::countStatus() {
    notReceiveNum = m_nCollected = 0;
    for (int status : AchievementStatus) {
        notReceiveNum += status == 1;
        m_nCollected += status == 2;
    }
    m_bHasUncollected = notReceiveNum > 0;
}

// --- the dialog ------------------------------------------------------------------

bool AchievementLayer::init(AchievementLayerOwner* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("AchievementLayer");
    m_pOwner = owner;
    loadStatus();
    countStatus();
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    engine::Node* action = findLayoutWidget<engine::Node>(root, "action_node", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(action, "btn_close", L);
    m_pNumComplete = findLayoutWidget<engine::Text>(action, "num_complete", L);
    m_pTitle = findLayoutWidget<engine::Text>(action, "text_title", L);
    auto* scroll = findLayoutWidget<engine::ScrollView>(action, "scrollview", L);
    engine::Node* addGold = findLayoutWidget<engine::Node>(action, "add_gold", L);
    m_pGoldNum = findLayoutWidget<engine::Text>(addGold, "game_gold_mub", L);
    auto* shop = findLayoutWidget<engine::Button>(addGold, "game_gold", L);
    if (!m_pBtnClose || !m_pNumComplete || !m_pTitle || !scroll || !m_pGoldNum || !shop) return false;
    scroll->setScrollBarEnabled(false);
    for (int n = 1; n <= kAchievementCount; ++n) {
        Row& row = m_aRows[n - 1];
        engine::Node* node = findLayoutWidget<engine::Node>(scroll, "Receive" + std::to_string(n), L);
        row.button = findLayoutWidget<engine::Button>(node, "btn_receive", L);
        row.receive = findLayoutWidget<engine::Text>(row.button, "receive", L);
        row.completed = findLayoutWidget<engine::Node>(node, "completed_38", L);
        row.reward = findLayoutWidget<engine::Node>(node, "reward2", L);
        row.text = findLayoutWidget<engine::Text>(node, "text", L);
        engine::Node* coins = findLayoutWidget<engine::Node>(row.reward, "ach_gold_mub", L);
        if (!row.button || !row.receive || !row.completed || !coins || !row.text) return false;
        setLabelString(coins, std::to_string(kRewards[n - 1]));
        row.button->setTag(n);
        row.button->addTouchEventListener(
            [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnReceiveTouch(sender, type); });
    }
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    shop->addTouchEventListener([](engine::Ref*, Widget::TouchEventType type) {
        if (type != Widget::TouchEventType::ENDED) return;
        playSoundEffect("Button");
        post(Notifications::kShowGoldShop);
        for (int code : {kMsgPlacement2Hide, kMsgPlacement1Hide, kMsgPlacement3Show}) sendMesseageToAndroid(code);
    });
    m_gold.showAt(getShowableGold());
    m_pGoldNum->setString(std::to_string(m_gold.shown()));
    if (m_bHasUncollected)
        runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), engine::CallFunc::create([] {
                                               post(Notifications::kHasCompleteAchievement);
                                           })));
    auto* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, Notifications::kEaseShowMoney, [this] {
        m_gold.easeTo(std::atoi(m_pGoldNum->getString().c_str()), getShowableGold());
    });
    centre->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    loadText();
    flushStatus();
    return true;
}

void AchievementLayer::loadText() {
    const int language = I18N::LanguageId;
    m_pTitle->setFontName(I18N::getTitleFont(language));
    m_pTitle->setString(I18N::getText(kTextTitle, language));
    for (int n = 1; n <= kAchievementCount; ++n) {
        Row& row = m_aRows[n - 1];
        row.receive->setFontName(I18N::getBodyFont(language));
        row.receive->setString(I18N::getText(kTextReceive, language));
        // Such rows keep the layout's text and font even when the language changes; only their
        // button caption is translated.
        if (kDescriptions[n - 1] == 0) continue;
        row.text->setFontName(I18N::getBodyFont(language));
        setTextStringAndScale(row.text, kDescriptions[n - 1]);
    }
}

void AchievementLayer::flushStatus() {
    m_pGoldNum->setString(std::to_string(getShowableGold()));
    countStatus();
    for (int n = 1; n <= kAchievementCount; ++n) {
        Row& row = m_aRows[n - 1];
        const int status = AchievementStatus[n - 1];
        row.button->setVisible(status != 2);
        row.completed->setVisible(status == 2);
        row.button->setEnabled(status == 1);
        row.receive->setColor(status == 1 ? kWhite : kGrey);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", m_nCollected, kAchievementCount);
    m_pNumComplete->setString(text);
    post(notReceiveNum > 0 ? Notifications::kHasCompleteAchievement : Notifications::kClearCompleteAchievement);
}

void AchievementLayer::show() {
    for (int code : {kMsgPlacement2Hide, kMsgPlacement1Hide, kMsgPlacement3Show}) sendMesseageToAndroid(code);
    // Statuses may have changed since init or the previous showing, so the rows are refreshed
    // before the dialog opens.
    flushStatus();
    openDialog(0, kOpenEndFrame);
}

void AchievementLayer::hide() {
    // Removal is scheduled only when closeDialog returns true.
    if (!closeDialog(kCloseStartFrame, kCloseEndFrame)) return;
    scheduleRemoval();
}

void AchievementLayer::requestRemoval() { m_pOwner->removeAchievementLayer(); }

void AchievementLayer::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
    // Undoes the messages of show: placement 2 comes back and 3 goes, while 1 is hidden in both
    // cases.
    for (int code : {kMsgPlacement2Show, kMsgPlacement1Hide, kMsgPlacement3Hide}) sendMesseageToAndroid(code);
}

void AchievementLayer::onBtnReceiveTouch(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) return;
    const int n = button->getTag();
    if (n < 1 || n > kAchievementCount || AchievementStatus[n - 1] != 1) return;
    playSoundEffect("add_coin");
    AchievementStatus[n - 1] = 2;
    {
        // The status and the coins are stored together, or neither is.
        engine::UserDefault::Transaction collect;
        setDefaultInt(settingKey("achievementstatus%d", n).c_str(), 2);
        m_nCoinsInFlight += kRewards[n - 1];
        ShopLayer::getgold(kRewards[n - 1]);
        collect.commit();
    }
    flushStatus();
    flyCoins(n);
}

int AchievementLayer::getShowableGold() const { return getDefaultInt("gold") - m_nCoinsInFlight; }

// The coins, paid at the touch, fly from the row to the counter, which
// runs up as they arrive.
void AchievementLayer::flyCoins(int n) {
    engine::Node* reward = m_aRows[n - 1].reward;
    const engine::Vec2 start = reward->convertToWorldSpace({0, 0}) - engine::Vec2{200, 0};
    const engine::Vec2 end = m_pGoldNum->convertToWorldSpace(
        {m_pGoldNum->getContentSize().width / 2, m_pGoldNum->getContentSize().height / 2});
    engine::RefPtr<engine::Sprite> coin = engine::Sprite::create(kCoinPicture);
    coin->setPosition(convertToNodeSpace(start));
    addChild(coin, 100);
    const engine::Vec2 d = end - start;
    const float seconds = std::sqrt(d.x * d.x + d.y * d.y) / 1000.0f;
    const int coins = kRewards[n - 1];
    coin->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::BezierTo::create(seconds, convertToNodeSpace(start + engine::Vec2{0, 300}),
                                                            convertToNodeSpace(end + engine::Vec2{0, 100}),
                                                            convertToNodeSpace(end))),
        engine::FadeOut::create(0.2f),
        engine::CallFunc::create([this, coins] {
            m_nCoinsInFlight -= coins;
            post(Notifications::kEaseShowMoney);
        }),
        engine::RemoveSelf::create()));
}

void AchievementLayer::updateEaseShowGold(float) {
    // The elapsed time is ignored: each call makes one step, so the counter's speed follows how
    // often this is called.
    if (m_gold.step()) m_pGoldNum->setString(std::to_string(m_gold.shown()));
}
