/*
 * Builds a dialog from a layout and its timeline, and drives it as a small state machine around
 * the shown mark. Loading comes first, since opening and closing play the timeline without
 * checking that it exists. Opening and closing each play a frame range. Closing also queues a
 * tagged hide action, which opening and restarting cancel by that tag.
 */
#include "app/common/DialogLayer.h"

#include "app/common/Notifications.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/CSLoader.h"

engine::Node* DialogLayer::loadDialogLayout(const char* layout, bool swallowTouches) {
    // The reference returned by createNode lasts to the end of this expression, so the raw pointer
    // stays valid throughout the call.
    return adoptDialogLayout(engine::CSLoader::createNode(layout).get(), layout, swallowTouches);
}

engine::Node* DialogLayer::adoptDialogLayout(engine::Node* node, const char* layout, bool swallowTouches) {
    // A null root is replaced by an empty node, so the timeline still has something to run on.
    engine::RefPtr<engine::Node> root = node != nullptr ? engine::RefPtr<engine::Node>(node) : engine::Node::create();
    addChild(root);
    m_layout = layout;
    m_pRoot = root.get();
    m_pTimeline = engine::CSLoader::createTimeline(layout);
    root->runAction(m_pTimeline);
    m_pTimeline->gotoFrameAndPause(0);
    if (!swallowTouches) return root.get();

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The state is asked at each touch, so the listener never has to be added or removed as the
    // dialog opens and closes.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return swallowsTouches(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return root.get();
}

void DialogLayer::restartDialog() {
    if (!m_pRoot) return;
    m_bShown = false;
    stopActionByTag(kDialogHidingTag);
    m_pRoot->stopAction(m_pTimeline.get());
    m_pTimeline = engine::CSLoader::createTimeline(m_layout);
    m_pRoot->runAction(m_pTimeline);
    m_pTimeline->gotoFrameAndPause(0);
}

void DialogLayer::openDialog(int startFrame, int endFrame) {
    m_bShown = true;
    markWindowOpened();
    // Reopening during the closing frames must drop the pending hide, or it would make the
    // reopened dialog vanish.
    stopActionByTag(kDialogHidingTag);
    setVisible(true);
    m_pTimeline->gotoFrameAndPlay(startFrame, endFrame, false);
}

bool DialogLayer::closeDialog(int startFrame, int endFrame, bool postClose) {
    if (!m_bShown) return false;
    // Clearing the mark first makes a repeated close return false, without a second hide or
    // notification.
    m_bShown = false;
    m_pTimeline->gotoFrameAndPlay(startFrame, endFrame, false);
    // Once the closing frames have run nothing of the dialog is left to see
    // or touch (a transparent backdrop would still catch touches).
    engine::RefPtr<engine::Action> hiding = engine::Sequence::create(
        engine::DelayTime::create((endFrame - startFrame) / 60.0f), engine::Hide::create());
    // The wait matches the closing frames: 30 to 60 gives 30 / 60 = 0.5 seconds.
    hiding->setTag(kDialogHidingTag);
    runAction(hiding);
    if (postClose)
        engine::NotificationCenter::getInstance()->postNotification(Notifications::kCloseNewGameBtnNode);
    return true;
}

void DialogLayer::scheduleRemoval() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay),
                                       engine::CallFunc::create([this] { requestRemoval(); })));
}

void DialogLayer::requestRemoval() { removeFromParent(); }
