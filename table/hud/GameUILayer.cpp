#include "table/hud/GameUILayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

#include <cstdio>

using namespace engine;

namespace {

// Where the piles sit when the layout does not say.
constexpr Vec2 kDefaultStock{630, 150};
constexpr Vec2 kDefaultOpen{500, 150};
constexpr Vec2 kDefaultOpen2{380, 150};

Vec2 worldPositionOf(Node* root, const char* name, Vec2 fallback) {
    Node* node = root ? root->findDescendant(name) : nullptr;
    if (!node || !node->getParent()) return fallback;
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

} // namespace

bool GameUILayer::init(GameLayer* owner) {
    if (!Layer::init()) return false;
    m_pGameLayer = owner;
    m_pScene = CSLoader::createNode("scene_game.csb");
    if (m_pScene) addChild(m_pScene, 10000);
    m_stockPos = worldPositionOf(m_pScene, "sprite_left", kDefaultStock);
    m_openPos = worldPositionOf(m_pScene, "sprite_right1", kDefaultOpen);
    m_openPos2 = worldPositionOf(m_pScene, "sprite_right2", kDefaultOpen2);
    return true;
}

void GameUILayer::setNumber(const char* widget, const char* format, int value) {
    Node* node = m_pScene ? m_pScene->findDescendant(widget) : nullptr;
    if (!node) return;
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    if (auto* label = dynamic_cast<Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<TextAtlas*>(node))
        atlas->setString(text);
}

void GameUILayer::showDeckNum(int n) { setNumber("num_left_cards", "%d", n); }

void GameUILayer::changeRefreshNum(int n) { setNumber("num_left_turn", "%d", n); }

void GameUILayer::showGameScore(int score, int /*combo*/) { setNumber("num_score", "%04d", score); }

void GameUILayer::showGold() { setNumber("num_gold", "%d", getDefaultInt("gold")); }

void GameUILayer::showCLtoSp3D(Sprite3D* card, float /*fadeSeconds*/) { m_selectMarks.insert(card); }

void GameUILayer::hideCLtoSp3D(Sprite3D* card, float /*fadeSeconds*/) { m_selectMarks.erase(card); }

void GameUILayer::showShadowtoSp3D(Sprite3D* /*card*/) {}

void GameUILayer::changeShadowSp(Sprite3D* /*card*/) {}

void GameUILayer::deleteShadowtoSp3D(Sprite3D* card) { m_selectMarks.erase(card); }

void GameUILayer::cardshake(Sprite3D* card) {
    if (!card) return;
    card->runAction(Sequence::create(EaseSineOut::create(MoveBy::create(0.1f, Vec2(10, 0))),
                                     EaseSineInOut::create(MoveBy::create(0.2f, Vec2(-20, 0))),
                                     EaseSineInOut::create(MoveBy::create(0.2f, Vec2(20, 0))),
                                     EaseSineOut::create(MoveBy::create(0.1f, Vec2(-10, 0)))));
}

void GameUILayer::plusExtraGold(Vec2 /*position*/, int coins, float /*delay*/) {
    setDefaultInt("gold", getDefaultInt("gold") + coins);
    showGold();
}

void GameUILayer::plusExtraJoker(Vec2 /*position*/) {
    setDefaultInt("jokerprop", getDefaultInt("jokerprop") + 1);
    NotificationCenter::getInstance()->postNotification(Notifications::kPropFlush);
}

void GameUILayer::updateTime(float /*dt*/) {}
