// The level-button pool: 28 buttons re-placed every frame over the part of
// the map on screen, and what a touch on one of them opens.

#include "app/common/LayoutWidget.h"
#include "app/common/Sound.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "map/GameTarget.h"
#include "map/LevelLayer.h"
#include "map/MapItemPos.h"

#include <string>

namespace {

constexpr const char* kPlainButton = "img/stage_btn_1.png";
constexpr const char* kHardButton = "img/stage_btn_2.png";

// The number's scale by how many digits it has.
float numberScale(int level) { return level <= 10 ? 1.0f : level <= 100 ? 0.84f : 0.74f; }

} // namespace

bool LevelLayer::buildLevelItems(engine::Node* page) {
    const char* L = kLayoutName;
    engine::Node* holder = findLayoutWidget<engine::Node>(page, "map_level_btns", L);
    for (int k = 0; k < kPoolSize; ++k) {
        LevelItem& item = m_aLevelItems[k];
        item.node = findLayoutChild<engine::Node>(holder, "node_level_item" + std::to_string(k + 1), L);
        item.button = findLayoutWidget<engine::Button>(item.node, "btn_level", L);
        item.stars[0] = findLayoutWidget<engine::Node>(item.button, "game_level_star", L);
        item.stars[1] = findLayoutWidget<engine::Node>(item.button, "game_level_star1", L);
        item.stars[2] = findLayoutWidget<engine::Node>(item.button, "game_level_star2", L);
        item.num = findLayoutWidget<engine::Node>(item.button, "num", L);
        item.lock = findLayoutWidget<engine::Node>(item.button, "sprite_lock", L);
        item.cur = findLayoutWidget<engine::Node>(item.button, "sprite_cur", L);
        if (!item.stars[0] || !item.stars[1] || !item.stars[2] || !item.num || !item.lock || !item.cur) return false;
        item.button->setSwallowTouches(false);
        item.button->addTouchEventListener(
            [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnLevelTouch(sender, type); });
        item.node->setVisible(false);
    }
    return true;
}

void LevelLayer::updateEaseShowGold() {
    stepGoldCounter();
    placeLevelItems();
}

// Slot i is shown by pool button i mod 28, so a button keeps its level for
// as long as the level stays on screen: a button under the finger is never
// handed another level while the map scrolls, and only the buttons that
// come into view are re-labelled.
void LevelLayer::placeLevelItems() {
    m_nFirstVisible = firstVisibleSlot(m_pMapView->getInnerContainerPosition().y);
    for (int slot = m_nFirstVisible; slot < m_nFirstVisible + kPoolSize; ++slot) {
        LevelItem& item = m_aLevelItems[slot % kPoolSize];
        if (slot >= kLevelCount) {
            item.node->setVisible(false);
            item.level = 0;
            continue;
        }
        item.node->setVisible(true);
        item.node->setPosition(mapItemPos[slot]);
        labelLevelItem(item, slot + 1);
    }
}

// Labels change only when the level under the button, its stars or its
// lock changed, so a frame at rest sets no texture and no text.
void LevelLayer::labelLevelItem(LevelItem& item, int level) {
    const bool unlocked = level - 1 < m_nCurLevel;
    const int stars = unlocked ? levelStarNum[level - 1] : 0;
    item.cur->setVisible(level == m_nCurLevel);
    if (item.level == level && item.stars_ == stars && item.unlocked == unlocked) return;
    if (item.level != level) {
        item.button->setTag(level);
        const char* picture = anHardLevel[level - 1] ? kHardButton : kPlainButton;
        item.button->loadTextures(picture, picture, picture);
        setLabelString(item.num, std::to_string(level));
        item.num->setScale(numberScale(level));
    }
    item.level = level;
    item.stars_ = stars;
    item.unlocked = unlocked;
    item.button->setEnabled(unlocked);
    item.lock->setVisible(!unlocked);
    item.num->setVisible(true);
    for (int s = 0; s < 3; ++s) item.stars[s]->setVisible(unlocked && stars >= s + 1);
}

const LevelLayer::LevelItem* LevelLayer::findLevelItem(int level) const {
    for (const LevelItem& item : m_aLevelItems)
        if (item.level == level && item.node->isVisible()) return &item;
    return nullptr;
}

void LevelLayer::onBtnLevelTouch(engine::Ref* sender, engine::Widget::TouchEventType type) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) return;
    const engine::Vec2 centre{button->getContentSize().width / 2, button->getContentSize().height / 2};
    if (type == engine::Widget::TouchEventType::BEGAN) {
        m_touchStartPos = button->convertToWorldSpace(centre);
        return;
    }
    if (type != engine::Widget::TouchEventType::ENDED) return;
    if (m_nLives == 0) {
        playSoundEffect("Button");
        showBuyHeartLayer();
        return;
    }
    const engine::Vec2 moved = button->convertToWorldSpace(centre) - m_touchStartPos;
    if (moved.x * moved.x + moved.y * moved.y > kTouchSlop * kTouchSlop) return;
    playSoundEffect("Button");
    for (int code : {kMsgPlacement2Hide, kMsgPlacement1Show, kMsgPlacement3Hide}) sendMesseageToAndroid(code);
    m_pGameTarget->show(button->getTag());
}
