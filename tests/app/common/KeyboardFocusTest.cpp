#include "app/common/KeyboardFocus.h"

#include "app/common/ModalWindow.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Key = KeyboardFocus::Key;
using Kind = KeyboardFocus::Focus::Kind;

// A window that is open while its flag is set.
class FakeWindow : public engine::Layer, public ModalWindow {
public:
    void open() {
        m_shown = true;
        // Records the opening itself, which the shown flag cannot tell: with two windows open, the
        // order of opening decides which one gets the keys.
        markWindowOpened();
    }
    void close() { m_shown = false; }
    bool isWindowShown() const override { return m_shown; }

private:
    bool m_shown = false;
};

// A playfield of targets at given points (100 × 140 boxes), recording the
// touches it takes and the hints asked for.
class FakeTable : public engine::Layer, public KeyboardPlayfield {
public:
    // The id is what focused() reports behind a "#"; the stock flag marks the target that Space
    // touches when nothing has the focus.
    struct Spot {
        int id;
        Vec2 at;
        bool stock = false;
    };
    std::vector<Spot> spots;
    std::vector<std::string> log;
    int hints = 0;

    bool init() override {
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            // Coordinates are cut to whole numbers so that the log can be compared as text, such
            // as "began 600,150".
            log.push_back("began " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                          std::to_string(static_cast<int>(t->getLocation().y)));
            // Claims the touch, so that its end or cancellation is reported to this listener too.
            return true;
        };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { log.push_back("ended"); };
        listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { log.push_back("cancelled"); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(), 10);
        // Kept so that onExit() can take the same listener off the dispatcher again.
        m_listener = listener;
        return Layer::init();
    }
    void onExit() override {
        // The callbacks hold this layer's pointer, so they must be gone from the dispatcher before
        // the layer is.
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener.get());
        Layer::onExit();
    }
    void getKeyboardTargets(std::vector<Target>& out) const override {
        // The box is centred on the spot: (200, 600) gives x from 150 to 250 and y from 530 to
        // 670.
        for (const Spot& s : spots) out.push_back({s.id, engine::Rect(s.at.x - 50, s.at.y - 70, 100, 140), s.at, s.stock});
    }
    void showHintNow() override { ++hints; }

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_listener;
};

// A screen that gives its own Tab order, and holds the keyboard while open.
class OrderedPanel : public engine::Layer, public KeyboardButtonOrder {
public:
    std::vector<engine::Widget*> order;
    bool open = false;
    // Handed over unfiltered, with nulls and disabled buttons; leaving those out is the job of the
    // code under test.
    std::vector<engine::Widget*> getKeyboardButtons() override { return order; }
    bool holdsTheKeyboard() const override { return open; }
};

// Gives each test a fresh running scene, with helpers that put the outcome into plain strings.
class KeyboardFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // One frame, so that the new scene is in place before a test adds to it.
        director()->mainLoop();
    }
    void TearDown() override {
        // The focus works on the director's dispatcher, so it goes before the scene and before the
        // director is reset.
        focus.reset();
        scene.reset();
        director()->reset();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }

    // A 120 × 60 button centred at `at`; its releases are logged.
    engine::Button* button(engine::Node* parent, const std::string& name, Vec2 at) {
        engine::RefPtr<engine::Button> b = engine::Button::create();
        b->setName(name);
        b->setContentSize({120, 60});
        b->setPosition(at);
        b->addTouchEventListener([this, name](engine::Ref*, engine::Widget::TouchEventType type) {
            // Other touch phases are ignored, so a name in the list stands for a completed press.
            if (type == engine::Widget::TouchEventType::ENDED) pressed.push_back(name);
        });
        parent->addChild(b);
        // The parent holds the button from here on, so the plain pointer outlives the local
        // reference.
        return b.get();
    }
    template <class T>
    T* layer() {
        engine::RefPtr<T> l = engine::makeRef<T>();
        // Later layers are drawn over earlier ones, which the window test uses to set drawing
        // order against opening order.
        scene->addChild(l);
        return l.get();
    }
    std::vector<std::string> tabNames() {
        std::vector<std::string> names;
        for (const KeyboardFocus::Focus& f : focus->getTabPlaces()) names.push_back(f.button->getName());
        return names;
    }
    std::string focused() {
        // Asked anew on every call, so tests can open a window or remove a target and see the
        // effect without running a frame.
        const KeyboardFocus::Focus f = focus->getFocus();
        if (f.kind == Kind::Button) return f.button->getName();
        // The mark keeps targets apart from button names; the stock with id −1 reads "#-1".
        if (f.kind == Kind::Target) return "#" + std::to_string(f.target);
        return "none";
    }
    void tap(Key key) {
        focus->press(key);
        // The key is held for a frame, so the scene gets to run between the start and the end of
        // the touch.
        director()->mainLoop();
        focus->release(key);
    }

    engine::RefPtr<engine::Scene> scene;
    std::unique_ptr<KeyboardFocus> focus = std::make_unique<KeyboardFocus>(*director()->getEventDispatcher());
    std::vector<std::string> pressed;
};

// Eight buttons are placed and four are expected: disabled, hidden, off-screen and closed-window
// buttons must not show up.
TEST_F(KeyboardFocusTest, TabTakesTheScreensPressableButtonsInReadingOrderAndWraps) {
    engine::Node* screen = layer<engine::Layer>();
    button(screen, "bottom_right", {600, 100});
    button(screen, "top", {360, 1200});
    button(screen, "bottom_left", {100, 110}); // the same row as bottom_right
    button(screen, "middle", {360, 640});
    button(screen, "disabled", {360, 900})->setEnabled(false);
    button(screen, "hidden", {360, 800})->setVisible(false);
    button(screen, "off_screen", {900, 640});
    FakeWindow* closed = layer<FakeWindow>();
    button(closed, "in_a_closed_window", {360, 400});

    // Higher y comes first. The two bottom buttons differ by 10 in height, less than their 60, so
    // they form one row and go left to right.
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"top", "middle", "bottom_left", "bottom_right"}));
    EXPECT_EQ(focused(), "none");
    // With no focus yet, going backwards starts at the last button; the Tab after it wraps round
    // to the first.
    tap(Key::ShiftTab);
    EXPECT_EQ(focused(), "bottom_right");
    tap(Key::Tab);
    EXPECT_EQ(focused(), "top");
    tap(Key::Tab);
    tap(Key::Tab);
    EXPECT_EQ(focused(), "bottom_left");
    tap(Key::Right); // arrows move over the buttons where there is no playfield
    EXPECT_EQ(focused(), "bottom_right");
    tap(Key::Up);
    EXPECT_EQ(focused(), "middle");

    // Enter works through a touch on the focused button, so its ordinary release callback does the
    // logging.
    tap(Key::Enter);
    EXPECT_EQ(pressed, std::vector<std::string>{"middle"});
    engine::Node* frame = scene->getChildByName("keyboard_focus");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // The centre (360, 640) less half of 120 × 60 gives the corner (300, 610); a margin of 4 on
    // each side moves it to (296, 606) and makes the size 128 × 68.
    EXPECT_EQ(frame->getPosition(), Vec2(300 - 4, 610 - 4)); // the button's box, a little larger
    EXPECT_EQ(frame->getContentSize(), engine::Size(128, 68));
}

TEST_F(KeyboardFocusTest, TheWindowOpenedLastTakesTheKeysUntilItCloses) {
    engine::Node* screen = layer<engine::Layer>();
    button(screen, "screen_button", {360, 200});
    FakeWindow* first = layer<FakeWindow>();
    button(first, "first_ok", {360, 640});
    FakeWindow* second = layer<FakeWindow>();
    button(second, "second_yes", {200, 640});
    button(second, "second_no", {520, 640});

    tap(Key::Tab);
    EXPECT_EQ(focused(), "screen_button");
    // Opened in the reverse of the order they were added, so that drawing order and opening order
    // give different answers.
    second->open();
    first->open(); // opened later, though drawn under the other
    EXPECT_EQ(focused(), "none") << "the screen's button is not offered while a window is open";
    EXPECT_EQ(tabNames(), std::vector<std::string>{"first_ok"});
    // The other window is still open, so the keys fall back to it and not to the screen.
    first->close();
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"second_yes", "second_no"}));
    // The focus starts from nothing in this window: the first Tab takes "second_yes", the second
    // "second_no".
    tap(Key::Tab);
    tap(Key::Tab);
    tap(Key::Space);
    EXPECT_EQ(pressed, std::vector<std::string>{"second_no"});
    second->close();
    // The screen button focused before the windows opened does not get its focus back; only its
    // place in the Tab order returns.
    EXPECT_EQ(focused(), "none");
    EXPECT_EQ(tabNames(), std::vector<std::string>{"screen_button"});
}

TEST_F(KeyboardFocusTest, AScreenMayGiveItsOwnTabOrder) {
    OrderedPanel* panel = layer<OrderedPanel>();
    engine::Button* a = button(panel, "a", {100, 1000});
    engine::Button* b = button(panel, "b", {100, 500});
    engine::Button* c = button(panel, "c", {100, 800});
    c->setEnabled(false);
    // By position "a" at height 1000 would come first, so "b" in front proves that the panel's
    // list is followed. The disabled "c" is dropped from it.
    panel->order = {b, c, a};
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(KeyboardFocusTest, AnOpenPanelHoldsTheKeyboardUnderTheWindowsOverIt) {
    FakeTable* table = layer<FakeTable>();
    table->spots = {{1, Vec2(200, 600)}};
    button(table, "hud", {100, 100});
    OrderedPanel* panel = layer<OrderedPanel>();
    // The null between the buttons must be skipped, not end the list or take a Tab place.
    panel->order = {button(panel, "sound", {200, 1000}), nullptr, button(panel, "back", {200, 800})};
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"sound", "back", "hud"}));
    // A panel that is not open merely adds its buttons ahead of the rest; once open it shuts out
    // the table's "hud" as well.
    panel->open = true;
    EXPECT_EQ(tabNames(), (std::vector<std::string>{"sound", "back"}));
    tap(Key::Down);
    EXPECT_EQ(focused(), "sound") << "the arrows move over the panel, not the table";
    FakeWindow* dialog = layer<FakeWindow>();
    button(dialog, "ok", {360, 640});
    // A window outranks even the open panel, whose buttons disappear from the Tab order until it
    // closes.
    dialog->open(); // the language list, opened from the panel
    EXPECT_EQ(tabNames(), std::vector<std::string>{"ok"});
    dialog->close();
    panel->open = false;
    // With window and panel both closed, the same key that moved over the buttons reaches the
    // playfield again.
    tap(Key::Down);
    EXPECT_EQ(focused(), "#1");
}

TEST_F(KeyboardFocusTest, ArrowsMoveOverThePlayfieldToTheNearestTargetAhead) {
    FakeTable* table = layer<FakeTable>();
    // A 3 × 3 grid, the middle row a little off, and the stock below.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            table->spots.push_back({row * 3 + col, Vec2(160.0f + 200 * col + (row == 1 ? 30 : 0), 1000.0f - 250 * row)});
    // Placed a little right of the last column, so that Down from #8 at (560, 500) has to accept a
    // target not exactly below.
    table->spots.push_back({-1, Vec2(600, 150), true});
    button(layer<engine::Layer>(), "hud", {100, 100});

    tap(Key::Down);
    EXPECT_EQ(focused(), "#0") << "the first arrow focuses the top-left target";
    std::vector<std::string> path;
    // The route visits the whole grid and the stock. The middle row is shifted by 30, so Down from
    // #2 at x = 560 must still find #5 at x = 590.
    for (Key k : {Key::Right, Key::Right, Key::Down, Key::Left, Key::Left, Key::Down, Key::Right, Key::Right,
                  Key::Down, Key::Up, Key::Left}) {
        tap(k);
        path.push_back(focused());
    }
    EXPECT_EQ(path, (std::vector<std::string>{"#1", "#2", "#5", "#4", "#3", "#6", "#7", "#8", "#-1", "#8", "#7"}));
    // The first step goes from #7 to #6 in the left column, the second finds no target ahead.
    tap(Key::Left);
    tap(Key::Left);
    EXPECT_EQ(focused(), "#6") << "nothing further left: the focus stays";
    tap(Key::Left);
    EXPECT_EQ(focused(), "#6");

    tap(Key::Tab); // Tab goes to the buttons; an arrow comes back to the nearest target
    EXPECT_EQ(focused(), "hud");
    // From "hud" at (100, 100) the nearest target is #6 at (160, 500), so the arrow returns there
    // instead of starting again at the top left.
    tap(Key::Up);
    EXPECT_EQ(focused(), "#6");

    // The focused card leaves the table: the nearest one left has the focus.
    table->spots.erase(table->spots.begin() + 6);
    // From the empty spot (160, 500), #7 is 200 away and #3 at (190, 750) about 252, so #7 takes
    // over.
    EXPECT_EQ(focused(), "#7");
    table->spots.clear();
    EXPECT_EQ(focused(), "none");
    // The frame stays in the scene and is merely hidden, so it can still be looked up by name.
    EXPECT_FALSE(scene->getChildByName("keyboard_focus")->isVisible());
}

TEST_F(KeyboardFocusTest, PressesTouchHeldOnceAndSpaceTakesTheStockWhenNothingHasTheFocus) {
    FakeTable* table = layer<FakeTable>();
    table->spots = {{4, Vec2(200, 600)}, {-1, Vec2(600, 150), true}};
    // Nothing is focused, so Space goes to the target flagged as stock, and the touch begins at
    // its point.
    EXPECT_TRUE(focus->press(Key::Space));
    EXPECT_FALSE(focus->press(Key::Enter)) << "one press at a time";
    // The refused Enter must leave no trace: after both releases the log holds one beginning and
    // one end.
    focus->release(Key::Enter);
    focus->release(Key::Space);
    EXPECT_EQ(table->log, (std::vector<std::string>{"began 600,150", "ended"}));
    EXPECT_EQ(focused(), "none") << "pressing the stock moves no focus";

    table->log.clear();
    EXPECT_FALSE(focus->press(Key::Enter)) << "Enter presses only what has the focus";
    // The first arrow gives the focus to #4, which Enter can then press.
    tap(Key::Left);
    focus->press(Key::Enter);
    // Ends the held touch as cancelled, so the release after it has nothing left to end and adds
    // no line.
    focus->cancel();
    focus->release(Key::Enter);
    EXPECT_EQ(table->log, (std::vector<std::string>{"began 200,600", "cancelled"}));

    tap(Key::Hint);
    EXPECT_EQ(table->hints, 1);
    FakeWindow* window = layer<FakeWindow>();
    window->open();
    // The count of hints stays at 1 afterwards, so the refusal is real and not just the answer.
    EXPECT_FALSE(focus->press(Key::Hint)) << "no hint under a window";
    EXPECT_EQ(table->hints, 1);
}

TEST_F(KeyboardFocusTest, EscapeIsTheBackKey) {
    std::vector<std::string> keys;
    auto listener = engine::EventListenerKeyboard::create();
    // A key other than Back would be logged as "?", so the list checks the key code as well as the
    // order.
    listener->onKeyPressed = [&](engine::KeyCode k, engine::Event*) { keys.push_back(k == engine::KeyCode::Back ? "down" : "?"); };
    listener->onKeyReleased = [&](engine::KeyCode k, engine::Event*) { keys.push_back(k == engine::KeyCode::Back ? "up" : "?"); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(), 1);
    EXPECT_TRUE(focus->press(Key::Escape));
    focus->release(Key::Escape);
    EXPECT_EQ(keys, (std::vector<std::string>{"down", "up"}));
    // The callbacks write to the local list, so the listener has to go before the test returns.
    director()->getEventDispatcher()->removeEventListener(listener.get());
}

TEST_F(KeyboardFocusTest, KeysHaveTheDriversNames) {
    EXPECT_EQ(KeyboardFocus::keyNamed("shift-tab"), Key::ShiftTab);
    EXPECT_EQ(KeyboardFocus::keyNamed("h"), Key::Hint);
    EXPECT_EQ(KeyboardFocus::keyNamed("enter"), Key::Enter);
    // An unknown name gives an empty result instead of some default key, and so does an empty one.
    EXPECT_FALSE(KeyboardFocus::keyNamed("back")); // the driver's own
    EXPECT_FALSE(KeyboardFocus::keyNamed(""));
}

} // namespace
