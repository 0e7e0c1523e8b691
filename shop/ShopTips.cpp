/*
 * Shows the received coins for a moment. init binds the labels and the timeline, show starts the
 * opening and a delayed hide, and hide starts the closing.
 */
#include "shop/ShopTips.h"

#include "app/common/LayoutWidget.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "i18n/I18N.h"

#include <string>

bool ShopTips::init() {
    if (!Layer::init()) return false;
    setName("ShopTips");
    engine::RefPtr<engine::Node> root = engine::CSLoader::createNode(kLayoutName);
    addChild(root);
    m_pTimeline = engine::CSLoader::createTimeline(kLayoutName);
    // The timeline runs on the root, not on the tip itself, so stopAllActions in show cancels the
    // pending hide and leaves the timeline alone.
    root->runAction(m_pTimeline);
    m_pTimeline->gotoFrameAndPause(0);
    engine::Node* actionNode = findLayoutChild<engine::Node>(root, "action_node", kLayoutName);
    m_pTextNum = findLayoutWidget<engine::TextAtlas>(actionNode, "text_num", kLayoutName);
    m_pTextDes = findLayoutWidget<engine::Text>(actionNode, "text_des", kLayoutName);
    // show and loadText use both labels without a test, so a tip lacking either must fail here.
    if (!m_pTextNum || !m_pTextDes) return false;

    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { loadText(); });
    return true;
}

void ShopTips::show(int coins) {
    playSoundEffect("buy_items");
    m_pTextNum->setString(std::to_string(coins));
    // Set on every show, so a small number after a large one returns to full size: 9999 shows at
    // 1.0, 10000 at 0.65.
    m_pTextNum->setScale(coins > kLargeNumber ? kLargeNumberScale : 1.0f);
    m_pTimeline->gotoFrameAndPlay(0, kOpenEndFrame, false);
    m_bShown = true;
    // Without this, a second show 1.5 s after the first would be closed by the first one's hide
    // after half a second.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                       engine::CallFunc::create([this] { hide(); })));
}

void ShopTips::hide() {
    m_bShown = false;
    m_pTimeline->gotoFrameAndPlay(kCloseStartFrame, kCloseEndFrame, false);
}

void ShopTips::loadText() {
    m_pTextDes->setFontName(I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(m_pTextDes, kTextYouHaveGot);
}
