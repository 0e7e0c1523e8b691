/*
 * Sends touches through the Director's event dispatcher and checks which widgets hear them, in
 * what order, and what a button shows meanwhile. Buttons from makeButton write their name and the
 * phase into a shared list, and a listener behind the widgets counts the touches that none of them
 * swallowed. List and counter keep their contents until a test clears them, so tests with several
 * steps reset them in between.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <vector>

using namespace engine;
using engine::test::UiTest;
using Type = Widget::TouchEventType;

namespace {

class WidgetTest : public UiTest {
protected:
    // A 100 × 50 button centred on (200, 300): it covers 150 … 250 × 275 … 325.
    RefPtr<Button> makeButton(Node* parent, const char* name = "btn") {
        RefPtr<Button> button = Button::create("img/n.png", "img/p.png", "img/d.png");
        button->setName(name);
        button->setContentSize({100, 50});
        button->setPosition(200, 300);
        // The button owns this listener, so the capture is a plain pointer: a RefPtr would make
        // the button keep itself alive.
        button->addTouchEventListener([this, b = button.get()](Ref* sender, Type type) {
            EXPECT_EQ(sender, b);
            events.push_back({b->getName(), type});
        });
        // The parent holds the button too, so a test may ignore the returned pointer.
        parent->addChild(button.get());
        return button;
    }
    // A listener after every widget: it hears what the widgets let through.
    void listenBelow() {
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++fellThrough;
            // The touch stays unclaimed: this listener only counts it and does not follow its
            // later phases.
            return false;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(), 1);
    }
    // Both phases use the same touch id and there is no move between them, so a button that is hit
    // reports exactly two events.
    void tap(Vec2 at) {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    struct Heard {
        std::string name;
        Type type;
        // Lets EXPECT_EQ compare whole lists, which checks the order and the number of events as
        // well as their content.
        bool operator==(const Heard&) const = default;
    };
    // Shared by all buttons of a test in the order they are called, so it also shows which widget
    // heard a phase first.
    std::vector<Heard> events;
    int fellThrough = 0;
};

TEST_F(WidgetTest, AButtonReportsItsPhasesAndShowsThePressTint) {
    RefPtr<Button> button = makeButton(scene.get());
    const Color3B pressed{213, 213, 213};

    touch(TouchPhase::Began, {200, 300});
    EXPECT_EQ(button->getColor(), pressed);
    EXPECT_EQ(button->getCurrentFrame()->getTextureFilename(), "img/p.png");
    touch(TouchPhase::Moved, {240, 310});
    EXPECT_EQ(button->getColor(), pressed);
    touch(TouchPhase::Moved, {400, 310}); // off the button: the tint goes
    EXPECT_EQ(button->getColor(), Color3B::white());
    EXPECT_EQ(button->getCurrentFrame()->getTextureFilename(), "img/n.png");
    touch(TouchPhase::Moved, {160, 280}); // and comes back
    EXPECT_EQ(button->getColor(), pressed);
    touch(TouchPhase::Ended, {160, 280});
    EXPECT_EQ(button->getColor(), Color3B::white());
    // All three moves are reported, even the one at x 400 outside the button: leaving it changes
    // only its look, and the touch stays with the button until it ends.
    EXPECT_EQ(events, (std::vector<Heard>{{"btn", Type::BEGAN},
                                          {"btn", Type::MOVED},
                                          {"btn", Type::MOVED},
                                          {"btn", Type::MOVED},
                                          {"btn", Type::ENDED}}));

    events.clear();
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Ended, {600, 900}); // released outside
    touch(TouchPhase::Began, {200, 300});
    touch(TouchPhase::Cancelled, {200, 300}); // cancelled by the platform
    EXPECT_EQ(button->getColor(), Color3B::white());
    // ENDED means a release on the button. A release at (600, 900) and a cancel by the platform
    // both arrive as CANCELED, so a click handler can act on ENDED alone.
    EXPECT_EQ(events, (std::vector<Heard>{
                          {"btn", Type::BEGAN}, {"btn", Type::CANCELED}, {"btn", Type::BEGAN}, {"btn", Type::CANCELED}}));
}

TEST_F(WidgetTest, OtherColoursOfAButtonAreLeftAlone) {
    RefPtr<Button> button = makeButton(scene.get());
    button->setColor({128, 128, 128});
    // The button sets and removes a tint of its own while pressed; switching it off and on must
    // not reset a colour given from outside to white.
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->getColor(), (Color3B{128, 128, 128}));
}

TEST_F(WidgetTest, OnlyVisibleEnabledTouchableWidgetsTakeTouches) {
    listenBelow();
    struct Case {
        const char* what;
        // A plain function pointer is enough, since none of the lambdas captures anything.
        void (*setUp)(Button& button, Node& parent);
    };
    const Case cases[] = {
        {"disabled", [](Button& b, Node&) { b.setEnabled(false); }},
        {"invisible", [](Button& b, Node&) { b.setVisible(false); }},
        {"invisible parent", [](Button&, Node& p) { p.setVisible(false); }},
        {"touch disabled", [](Button& b, Node&) { b.setTouchEnabled(false); }},
        {"moved away", [](Button& b, Node&) { b.setPosition(500, 500); }},
        {"not in the scene", [](Button& b, Node&) { b.removeFromParent(); }},
    };
    for (const Case& c : cases) {
        RefPtr<Node> parent = Node::create();
        scene->addChild(parent.get());
        // Held here as well, so the colour can still be read in the case that takes the button out
        // of the scene.
        RefPtr<Button> button = makeButton(parent.get());
        events.clear();
        fellThrough = 0;
        c.setUp(*button, *parent);
        tap({200, 300});
        EXPECT_TRUE(events.empty()) << c.what;
        // Exactly one: the touch a widget refuses must go on to the listener behind it, not be
        // lost.
        EXPECT_EQ(fellThrough, 1) << c.what;
        EXPECT_EQ(button->getColor(), Color3B::white()) << c.what;
        // Takes this case's button away with its parent, so the next tap meets only its own
        // button.
        parent->removeFromParent();
    }
}

TEST_F(WidgetTest, ADisabledButtonShowsItsDisabledPicture) {
    RefPtr<Button> button = makeButton(scene.get());
    // The picture follows the enabled state at once; no frame is stepped before the check.
    button->setEnabled(false);
    EXPECT_EQ(button->getCurrentFrame()->getTextureFilename(), "img/d.png");
    button->loadTextureDisabled("");
    EXPECT_EQ(button->getCurrentFrame()->getTextureFilename(), "img/n.png");
}

TEST_F(WidgetTest, TheTopmostWidgetSwallowsUnlessToldNotTo) {
    listenBelow();
    RefPtr<Button> below = makeButton(scene.get(), "below");
    RefPtr<Button> above = makeButton(scene.get(), "above"); // drawn later: on top
    // Both buttons cover the same place, so only their order decides who gets the tap.
    tap({200, 300});
    EXPECT_EQ(events, (std::vector<Heard>{{"above", Type::BEGAN}, {"above", Type::ENDED}}));
    EXPECT_EQ(fellThrough, 0);

    events.clear();
    above->setSwallowTouches(false);
    tap({200, 300});
    // Each phase is a dispatch of its own, so both buttons hear BEGAN, topmost first, before
    // either hears ENDED.
    EXPECT_EQ(events, (std::vector<Heard>{
                          {"above", Type::BEGAN}, {"below", Type::BEGAN}, {"above", Type::ENDED}, {"below", Type::ENDED}}));

    events.clear();
    above->setLocalZOrder(-1); // now below its sibling
    tap({200, 300});
    // Touch order follows the current z order rather than the order of creation, and the change
    // counts for the very next touch without a frame in between.
    EXPECT_EQ(events.front(), (Heard{"below", Type::BEGAN}));
}

TEST_F(WidgetTest, AHandlerMayRemoveItsWidget) {
    RefPtr<Button> button = makeButton(scene.get());
    Button* raw = button.get();
    raw->addTouchEventListener([&](Ref*, Type type) {
        if (type == Type::ENDED) raw->removeFromParent();
    });
    // The removal in the handler then drops the last reference while the button's own touch is
    // still being delivered, and the dispatch has to cope with that.
    button = nullptr; // only the scene holds it now
    tap({200, 300});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTest, HitTestsFollowTheWorldTransformAndClippingParents) {
    RefPtr<Node> parent = Node::create();
    parent->setScale(2); // the button now covers 300 … 500 × 550 … 650
    scene->addChild(parent.get());
    makeButton(parent.get());
    tap({200, 300});
    EXPECT_TRUE(events.empty());
    // Halved by the parent's scale this is (240, 315), inside the button's own 150 … 250 × 275 …
    // 325. The tap before it halves to (100, 150) and misses.
    tap({480, 630});
    EXPECT_EQ(events.size(), 2u);
    parent->removeFromParent();

    events.clear();
    RefPtr<Layout> panel = Layout::create();
    panel->setContentSize({200, 300}); // 0 … 200 × 0 … 300
    // With clipping on, only the part of the button inside the panel takes touches: 150 … 200 ×
    // 275 … 300.
    panel->setClippingEnabled(true);
    scene->addChild(panel.get());
    makeButton(panel.get());
    tap({240, 300}); // on the button, outside the panel
    EXPECT_TRUE(events.empty());
    // Inside both the button and the panel, so BEGAN and ENDED arrive.
    tap({160, 290});
    EXPECT_EQ(events.size(), 2u);
}

} // namespace
