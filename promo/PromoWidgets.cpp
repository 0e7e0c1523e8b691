/*
 * Puts the shared promotion widgets into whichever scene is being set up, and lets them go
 * together. Each takeover moves the widget to its new parent first, then resets its timeline, and
 * restarts the refresh where the widget has one running. The widgets are single instances, so a
 * takeover by one scene removes them from the scene that had them before.
 */
#include "promo/PromoWidgets.h"

#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"
#include "promo/PromoWidgetKit.h"

namespace {

constexpr int kPanelZ = 1001;
constexpr int kSettingSlotZ = 10000;

} // namespace

void takeOverPromoPanels(engine::Node* scene) {
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    takeOverPromoWidget(big, scene, kPanelZ);
    big->intActAction();
    big->hideBottomButtom();
    NodeMoresGame* more = NodeMoresGame::getInstance();
    takeOverPromoWidget(more, scene, kPanelZ);
    more->intActAction();
    more->setPositionX(0);
    // The move keeps schedules alive, so the refresh carried over from the earlier scene is
    // stopped before a new one starts.
    more->stopRefresh();
    more->startRefresh();
}

void takeOverTitlePromoWidgets(engine::Node* title) {
    NodeMoresGame* more = NodeMoresGame::getInstance();
    takeOverPromoWidget(more, title, kSettingSlotZ);
    more->intActAction();
    more->setPositionX(0);
    more->stopRefresh();
    more->startRefresh();
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    takeOverPromoWidget(big, title, 10);
    big->intActAction();
    big->showBottomButtom();
    // Set before getInstance, which may build the node, and before its refresh starts, so both
    // find -1.
    NewGameBtnNode::bShowPass = -1;
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    takeOverPromoWidget(button, title, 9);
    // Actions survive the move too. The one with this tag is stopped before visibility, position
    // and scale are set, so it cannot change them afterwards.
    button->stopActionByTag(NewGameBtnNode::kSlideTag);
    button->setVisible(false);
    button->setPosition({100, -270});
    button->setScale(0.9f);
    button->stopRefresh();
    button->startRefresh();
}

void takeOverSettingSlot(engine::Node* settingsPanel) {
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    takeOverPromoWidget(slot, settingsPanel, kSettingSlotZ);
    slot->intActAction();
    slot->stopRefresh();
    slot->startRefresh();
}

void showOurBigAd() {
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    NodeMoresGame* more = NodeMoresGame::getInstance();
    if (big->moresGameIsReady())
        big->show(3);
    else if (more->moresGameIsReady())
        more->show(0);
}

// Pointers obtained from getInstance before this call must not be used after it.
void destroyPromoWidgets() {
    NewGameBtnNode::destroyInstance();
    NodeSettingMoresGame::destroyInstance();
    NodeBigMoresGame::destroyInstance();
    NodeMoresGame::destroyInstance();
}
