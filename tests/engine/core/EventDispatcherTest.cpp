/*
 * Sends touches and keys straight into the director's dispatcher and checks which listeners hear
 * them and in what order. Listeners append "name:phase" to a shared log, so one comparison covers
 * both the order and the silence of the others. The touches use one id, which ties the later
 * phases to the listeners that claimed the Began. The last test needs no running scene and checks
 * only the removal of listeners.
 */
#include "CoreTestScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class EventDispatcherTest : public engine::testing::CoreTestScene {
protected:
    EventDispatcher& dispatcher() { return *director().getEventDispatcher(); }

    // A listener on `node` that logs every phase as "<name>:<phase>".
    RefPtr<EventListenerTouchOneByOne> listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The return value is the claim: it decides whether this listener hears the later phases
        // of the touch. `name` and `claim` are captured by value because the handler outlives this
        // call.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    void touch(TouchPhase phase) { dispatcher().dispatchTouch(phase, 1, {5, 5}); }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(EventDispatcherTest, TopmostFirstByGlobalZThenDrawingOrder) {
    auto back = addNode(), front = addNode(), overlay = addNode();
    overlay->setLocalZOrder(-1); // drawn first ...
    overlay->setGlobalZOrder(2); // ... but above everything by global z
    auto child = Node::create();
    back->addChild(child); // drawn after its parent, before `front`
    listen(back, "back", true, false);
    listen(front, "front", true, false);
    listen(overlay, "overlay", true, false);
    listen(child, "child", true, false);
    touch(TouchPhase::Began);
    // The overlay wins with global z 2. The rest share global z 0 and are asked in reverse drawing
    // order: drawn back, child, front, so asked front, child, back.
    EXPECT_EQ(log, (Log{"overlay:began", "front:began", "child:began", "back:began"}));
}

TEST_F(EventDispatcherTest, SwallowingClaimHidesTheTouchFromListenersBelow) {
    auto low = addNode(), mid = addNode(), top = addNode();
    listen(low, "low", true, false);
    listen(mid, "mid", true, true);
    // Asked first, but it declines, so its swallow flag has no effect and the touch goes on to
    // `mid`. That one claims and swallows, which leaves `low` without even a Began.
    listen(top, "top", false, true); // swallows only what it claims
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Ended);
    EXPECT_EQ(log, (Log{"top:began", "mid:began", "mid:moved", "mid:ended"}));
}

TEST_F(EventDispatcherTest, OnlyClaimingListenersHearMovesAndTheEnd) {
    auto a = addNode(), b = addNode();
    listen(a, "a", true, false);
    listen(b, "b", false, false);
    touch(TouchPhase::Began);
    touch(TouchPhase::Moved);
    touch(TouchPhase::Cancelled);
    touch(TouchPhase::Moved); // the touch is over: nobody hears this
    // `b` was added later and lies on top, so it is asked first. It declined, hence only `a` hears
    // the move and the cancel.
    EXPECT_EQ(log, (Log{"b:began", "a:began", "a:moved", "a:cancelled"}));
}

TEST_F(EventDispatcherTest, ListenersOfDeadOrDetachedNodesAreSilent) {
    auto dies = addNode(), detached = addNode(), stays = addNode();
    // A reference to the listener, not to its node: the listener object survives and can be asked
    // for its node after the node is gone.
    auto weak = listen(dies, "dies", true, false);
    listen(detached, "detached", true, false);
    listen(stays, "stays", true, false);
    dies->removeFromParent();
    // Leaving the parent dropped one reference; this drops the last one and destroys the node.
    dies.reset();
    EXPECT_EQ(weak->getNode(), nullptr);
    // Detached without cleanup and still held by the test, so this node is alive but outside the
    // scene. That alone must keep it silent.
    detached->removeFromParentAndCleanup(false);
    touch(TouchPhase::Began);
    EXPECT_EQ(log, (Log{"stays:began"}));
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNode) {
    auto below = addNode();
    listen(below, "below", true, false);
    {
        auto self = addNode();
        auto l = EventListenerTouchOneByOne::create();
        // The node is captured as a raw pointer, since a RefPtr here would keep it alive past its
        // removal.
        l->onTouchBegan = [this, node = self.get()](Touch*, Event*) {
            node->removeFromParent(); // the last reference: the node dies here
            // Uses the captured `this` after the node has died, so the dispatcher must keep the
            // handler alive until it returns.
            log.push_back("self:began");
            return true;
        };
        l->onTouchEnded = [this](Touch*, Event*) { log.push_back("self:ended"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, self);
    }
    touch(TouchPhase::Began);
    touch(TouchPhase::Ended);
    // `self` returned true, yet its listener went with the node and hears no end. The touch still
    // reaches `below`.
    EXPECT_EQ(log, (Log{"self:began", "below:began", "below:ended"}));
}

TEST_F(EventDispatcherTest, BackKeyReachesKeyboardListeners) {
    auto n = addNode();
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode key, Event*) { log.push_back(key == KeyCode::Back ? "back" : "other"); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, n);
    dispatcher().dispatchKey(KeyCode::Back, true);
    dispatcher().dispatchKey(KeyCode::Back, false);
    // Both the press and the release were dispatched; a single entry shows that the press doesn't
    // call onKeyReleased.
    EXPECT_EQ(log, (Log{"back"}));
}

// A listener whose handler owns the last reference to another node: letting
// the listener go destroys that node, whose own listener leaves the same
// registry. Removal must survive reaching back into it.
TEST(EventDispatcherRemoval, ReleasingAListenerThatOwnsANodeIsSafe) {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    auto owner = Node::create();
    {
        auto owned = Node::create();
        auto inner = EventListenerTouchOneByOne::create();
        dispatcher->addEventListenerWithSceneGraphPriority(inner, owned);
        auto outer = EventListenerTouchOneByOne::create();
        outer->onTouchBegan = [owned](Touch*, Event*) { return owned != nullptr; };
        // When this block ends, the handler of `outer` holds the last reference to `owned`.
        dispatcher->addEventListenerWithSceneGraphPriority(outer, owner);
    }
    dispatcher->removeAllEventListeners();
    // Adding and removing once more shows that the registry is still usable after the nested
    // removal.
    dispatcher->addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(), 1);
    dispatcher->removeAllEventListeners();
}
