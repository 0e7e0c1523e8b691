/*
 * Turns key presses into a moving focus and synthetic touches. Each operation gathers the places
 * on offer afresh from the running scene, finds the stored focus among them by identity, and then
 * moves, presses or drops it. The front window or panel decides which part of the tree is
 * searched, and playfield targets are offered only when there is none. Enter and Space send a
 * touch start whose point is remembered until the matching release or cancel. The frame node shows
 * the result and calls back on each update, so the focus follows moving or vanishing places.
 */
#include "app/common/KeyboardFocus.h"

#include "app/common/ModalWindow.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

using engine::Node;
using engine::Rect;
using engine::Vec2;

// The focus frame: two outlines (dark under bright) just outside its
// content rectangle, above everything else of the scene. Its update keeps
// the focus current.
class KeyboardFocusFrame : public Node {
public:
    static constexpr const char* kName = "keyboard_focus";
    static constexpr float kGlobalZ = 1e6f;

    bool init(KeyboardFocus* owner) {
        m_owner = owner;
        setName(kName);
        setGlobalZOrder(kGlobalZ);
        scheduleUpdate();
        return true;
    }
    // The scene may hold the frame longer than its owner lives; with the pointer cleared, a later
    // update does nothing.
    void detach() { m_owner = nullptr; }
    void update(float) override {
        if (m_owner) m_owner->refresh();
    }
    void draw(engine::Renderer& renderer, const engine::Mat4& world, uint8_t opacity, engine::Color3B) override {
        const engine::Size size = getContentSize();
        // The dark outline is drawn first and is 3 units wider, so a dark rim stays visible
        // outside the bright one. At opacity 255 its alpha is 255 * 3 / 4 = 191.
        outline(renderer, world, size, 7, {20, 20, 20, static_cast<uint8_t>(opacity * 3 / 4)});
        outline(renderer, world, size, 4, {255, 214, 64, opacity});
    }

private:
    // A frame `width` thick around (0, 0)…size.
    static void outline(engine::Renderer& r, const engine::Mat4& world, engine::Size size, float width,
                        engine::Color4B color) {
        const float w = size.width, h = size.height;
        // The horizontal bars include the corners and the vertical ones span only the height. The
        // bars therefore don't overlap, which would show as darker corners in the translucent
        // outline.
        r.drawRect(world * engine::Mat4::translation(-width, -width, 0), {w + 2 * width, width}, color);
        r.drawRect(world * engine::Mat4::translation(-width, h, 0), {w + 2 * width, width}, color);
        r.drawRect(world * engine::Mat4::translation(-width, 0, 0), {width, h}, color);
        r.drawRect(world * engine::Mat4::translation(w, 0, 0), {width, h}, color);
    }

    KeyboardFocus* m_owner = nullptr;
};

namespace {

constexpr float kRowTolerance = 24; // buttons this close in height share a row
constexpr float kFramePadding = 4;

// The world rectangle around a node's content.
Rect worldBox(const Node* node) {
    const engine::Size s = node->getContentSize();
    // All four corners are converted because under rotation any of them can be the leftmost or the
    // highest.
    const Vec2 corners[4] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({s.width, 0}),
                             node->convertToWorldSpace({s.width, s.height}),
                             node->convertToWorldSpace({0, s.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

Vec2 centreOf(const Rect& box) { return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2}; }

// The shown window opened last in the subtree (stamps above `stamp`), or null.
Node* topWindow(Node* node, std::uint64_t& stamp) {
    // The stamp is shared by the whole recursion and rises with each match, so the last match is
    // the newest window. Stamps 3, 5, 4 in visiting order leave 5 as the answer, as 4 no longer
    // passes. On equal stamps the later visited node wins, so a nested window beats its parent.
    Node* best = nullptr;
    if (auto* window = dynamic_cast<ModalWindow*>(node);
        window && window->isWindowShown() && window->getOpenStamp() >= stamp) {
        stamp = window->getOpenStamp();
        best = node;
    }
    for (const auto& child : node->getChildren())
        if (Node* inner = topWindow(child.get(), stamp)) best = inner;
    return best;
}

// A panel in the subtree that holds the keyboard now, or null.
Node* holdingPanel(Node* node) {
    // A hidden node rules out its whole subtree; among visible panels the first in depth-first
    // order wins.
    if (!node->isVisible()) return nullptr;
    if (auto* order = dynamic_cast<KeyboardButtonOrder*>(node); order && order->holdsTheKeyboard()) return node;
    for (const auto& child : node->getChildren())
        if (Node* panel = holdingPanel(child.get())) return panel;
    return nullptr;
}

// What stands in front of the scene for the keyboard: the shown window
// opened last, else a panel that holds the keyboard; null when neither.
Node* keyboardOwner(engine::Scene* scene) {
    std::uint64_t stamp = 0;
    if (Node* window = topWindow(scene, stamp)) return window;
    return holdingPanel(scene);
}

// Buttons of `root`'s tree outside other windows, in groups: a group of
// its own for each KeyboardButtonOrder, one button each otherwise.
void gatherButtons(Node* node, const Node* root, std::vector<std::vector<engine::Widget*>>& out) {
    if (!node->isVisible()) return;
    // Buttons of a nested window belong to that window. The root is exempt because it may itself
    // be the window being searched.
    if (node != root && dynamic_cast<ModalWindow*>(node)) return;
    if (auto* order = dynamic_cast<KeyboardButtonOrder*>(node)) {
        out.push_back(order->getKeyboardButtons());
        // The search stops here, so a button below this node that its own list omits is not
        // offered.
        return;
    }
    if (auto* button = dynamic_cast<engine::Button*>(node)) out.push_back({button});
    for (const auto& child : node->getChildren()) gatherButtons(child.get(), root, out);
}

// A button the keyboard can press now: shown, enabled, its centre on the
// screen and not clipped away.
bool pressable(const engine::Widget* w, Vec2& centre) {
    if (!w || !w->isRunning() || !w->isVisibleInTree() || !w->isEnabled() || !w->isTouchEnabled() ||
        w->getDisplayedOpacity() == 0)
        return false;
    const engine::Size size = w->getContentSize();
    // This is also the point a press will touch, which is why the centre, not the whole box, must
    // be on screen and unclipped.
    centre = w->convertToWorldSpace({size.width / 2, size.height / 2});
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    return Rect(0, 0, screen.width, screen.height).containsPoint(centre) && w->isClippingParentContainsPoint(centre);
}

} // namespace

KeyboardFocus::KeyboardFocus(engine::EventDispatcher& events) : m_events(events) {}

KeyboardFocus::~KeyboardFocus() {
    if (!m_frame) return;
    // Detaching comes before removal, so the frame can't reach this object again even if something
    // else still references it.
    m_frame->detach();
    m_frame->removeFromParent();
}

std::optional<KeyboardFocus::Key> KeyboardFocus::keyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},   {"down", Key::Down},
        {"enter", Key::Enter},   {"space", Key::Space}, {"tab", Key::Tab}, {"shift-tab", Key::ShiftTab},
        {"escape", Key::Escape}, {"h", Key::Hint}};
    for (const auto& [known, key] : kNames)
        if (known == name) return key;
    return std::nullopt;
}

// --- what can have the focus ---------------------------------------------------

KeyboardPlayfield* KeyboardFocus::activePlayfield() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Any front window or panel disables the playfield, which turns the arrows over to buttons and
    // leaves the hint key without effect.
    if (!scene || keyboardOwner(scene)) return nullptr;
    // Only direct children of the scene are examined; a playfield nested deeper is not found.
    for (const auto& child : scene->getChildren())
        if (auto* playfield = dynamic_cast<KeyboardPlayfield*>(child.get())) return playfield;
    return nullptr;
}

void KeyboardFocus::collectTargets(std::vector<Place>& out) {
    KeyboardPlayfield* playfield = activePlayfield();
    if (!playfield) return;
    std::vector<KeyboardPlayfield::Target> targets;
    playfield->getKeyboardTargets(targets);
    for (const KeyboardPlayfield::Target& t : targets) {
        Place place;
        place.focus.kind = Focus::Kind::Target;
        place.focus.target = t.id;
        place.focus.box = t.box;
        place.point = t.point;
        place.focus.stock = t.stock;
        out.push_back(place);
    }
}

void KeyboardFocus::collectButtons(std::vector<Place>& out) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    Node* owner = keyboardOwner(scene);
    // With an owner in front, only its subtree is searched, so buttons behind it cannot get the
    // focus.
    Node* root = owner ? owner : scene;
    std::vector<std::vector<engine::Widget*>> groups;
    gatherButtons(root, root, groups);

    // Each group as its pressable buttons, placed by its first one.
    struct Group {
        std::vector<Place> places;
        Vec2 at;
    };
    std::vector<Group> placed;
    for (const auto& group : groups) {
        Group g;
        for (engine::Widget* button : group) {
            Place place;
            if (!pressable(button, place.point)) continue;
            place.focus.kind = Focus::Kind::Button;
            place.focus.button = button;
            place.focus.box = worldBox(button);
            g.places.push_back(place);
        }
        if (g.places.empty()) continue;
        // The first pressable button places the group, so the group can move in the order when an
        // earlier button becomes disabled.
        g.at = g.places.front().point;
        placed.push_back(std::move(g));
    }
    // Reading order: rows from the top, each from the left.
    std::stable_sort(placed.begin(), placed.end(), [](const Group& a, const Group& b) { return a.at.y > b.at.y; });
    // Rows are cut in a second pass because a comparison with a tolerance is not transitive, and
    // the sort needs a consistent order. Heights are measured from the row's first group: with
    // 100, 80 and 70, the 80 joins the row (20 apart), but the 70 starts a new one (30 apart),
    // though it is only 10 below its neighbour.
    for (size_t row = 0; row < placed.size();) {
        size_t end = row + 1;
        while (end < placed.size() && placed[row].at.y - placed[end].at.y < kRowTolerance) ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(row),
                         placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Group& a, const Group& b) { return a.at.x < b.at.x; });
        row = end;
    }
    // Whole groups are appended, so a panel's own button order is kept even if its buttons span
    // several rows.
    for (const Group& g : placed) out.insert(out.end(), g.places.begin(), g.places.end());
}

int KeyboardFocus::indexOfFocus(const std::vector<Place>& places) const {
    for (size_t i = 0; i < places.size(); ++i) {
        const Focus& f = places[i].focus;
        if (f.kind != m_focus.kind) continue;
        // Buttons match by address and targets by id, so a place that has merely moved still
        // counts as the same one. An empty focus matches nothing and gives -1.
        if (f.kind == Focus::Kind::Button ? f.button == m_focus.button : f.target == m_focus.target)
            return static_cast<int>(i);
    }
    return -1;
}

// --- keys ------------------------------------------------------------------------

bool KeyboardFocus::press(Key key) {
    switch (key) {
    // Back is sent as a key event, independent of the held touch; its up event follows in
    // release().
    case Key::Escape: m_events.dispatchKey(engine::KeyCode::Back, true); return true;
    case Key::Hint:
        if (KeyboardPlayfield* playfield = activePlayfield()) {
            playfield->showHintNow();
            return true;
        }
        return false;
    case Key::Left: return move({-1, 0});
    case Key::Right: return move({1, 0});
    case Key::Up: return move({0, 1});
    case Key::Down: return move({0, -1});
    case Key::Tab: return tab(1);
    case Key::ShiftTab: return tab(-1);
    case Key::Enter:
    case Key::Space: return pressFocus(key);
    }
    return false;
}

void KeyboardFocus::release(Key key) {
    if (key == Key::Escape) {
        m_events.dispatchKey(engine::KeyCode::Back, false);
        return;
    }
    // Only the key that began the touch may end it: with Enter held, letting go of Space changes
    // nothing.
    if (m_held != key) return;
    // The mark is cleared before dispatching, so a handler that calls back in finds no press under
    // way.
    m_held.reset();
    // The touch ends at the stored point, even if the button has moved since it began.
    m_events.dispatchTouch(engine::TouchPhase::Ended, kTouchId, m_pressPoint);
}

void KeyboardFocus::cancel() {
    if (!m_held) return;
    // The later release of the physical key then finds nothing held and sends no second end.
    m_held.reset();
    m_events.dispatchTouch(engine::TouchPhase::Cancelled, kTouchId, m_pressPoint);
}

bool KeyboardFocus::move(Vec2 direction) {
    std::vector<Place> places;
    if (activePlayfield()) collectTargets(places);
    else collectButtons(places);
    if (places.empty()) return false;
    const int current = indexOfFocus(places);
    if (current < 0) {
        // Into this set: the place nearest to where the focus was, else the
        // first in reading order (top, then left).
        size_t best = 0;
        // The stored box of the old focus serves as the starting point even when that focus
        // belongs to the other set. Without a focus, a place at (100, 490) beats one at (200,
        // 500): they are 10 apart in height, so they share a row and the left one wins.
        for (size_t i = 1; i < places.size(); ++i) {
            const Vec2 a = centreOf(places[i].focus.box), b = centreOf(places[best].focus.box);
            const bool better = m_focus.kind != Focus::Kind::None
                                    ? a.distance(centreOf(m_focus.box)) < b.distance(centreOf(m_focus.box))
                                    : a.y > b.y + kRowTolerance || (std::fabs(a.y - b.y) <= kRowTolerance && a.x < b.x);
            if (better) best = i;
        }
        focusOn(places[best]);
        return true;
    }
    // The nearest place ahead, weighing sideways offsets double; within 45°
    // of the direction when there is one there, else anywhere ahead.
    const Vec2 from = centreOf(places[static_cast<size_t>(current)].focus.box);
    int best = -1;
    bool bestInCone = false;
    float bestScore = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        const Vec2 v = centreOf(places[i].focus.box) - from;
        const float along = v.x * direction.x + v.y * direction.y;
        // A place must lie more than one unit ahead, which excludes those level with the focus and
        // those behind it.
        if (static_cast<int>(i) == current || along <= 1) continue;
        const float across = std::fabs(v.x * direction.y - v.y * direction.x);
        const bool inCone = across <= along;
        const float score = along + 2 * across;
        // Being within the cone outranks the score. Going right, an offset of (100, 20) scores 100
        // + 2 * 20 = 140 and is in the cone; (30, 40) scores only 110 but lies outside it, so the
        // first wins whichever is seen first.
        if (best < 0 || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = static_cast<int>(i);
            bestInCone = inCone;
            bestScore = score;
        }
    }
    // With nothing ahead the focus stays where it is, without wrapping, and the key still counts
    // as handled.
    if (best >= 0) focusOn(places[static_cast<size_t>(best)]);
    return true;
}

bool KeyboardFocus::tab(int step) {
    std::vector<Place> places;
    // Tab looks at buttons even while a playfield is active, so a focused target is not found here
    // and counts as no focus.
    collectButtons(places);
    if (places.empty()) return false;
    const int n = static_cast<int>(places.size());
    const int current = indexOfFocus(places);
    // Without a current button, Tab starts at the first and Shift+Tab at the last. The added n
    // keeps the remainder from going negative: with 5 buttons, stepping back from 0 gives (-1 + 5)
    // % 5 = 4.
    const int next = current < 0 ? (step > 0 ? 0 : n - 1) : ((current + step) % n + n) % n;
    focusOn(places[static_cast<size_t>(next)]);
    return true;
}

bool KeyboardFocus::pressFocus(Key key) {
    if (m_held) return false;
    // The scene may have changed since the last frame, so the focus is brought up to date before a
    // touch is sent to it.
    refresh();
    std::vector<Place> places;
    // An empty focus also collects targets, as Space needs them to find the stock; Enter then
    // finds no index and returns false.
    if (m_focus.kind == Focus::Kind::Button) collectButtons(places);
    else collectTargets(places);
    int index = indexOfFocus(places);
    if (index < 0 && key == Key::Space) {
        for (size_t i = 0; i < places.size() && index < 0; ++i)
            if (places[i].focus.stock) index = static_cast<int>(i);
    }
    if (index < 0) return false;
    // The held key and point are stored before dispatching, so a press made from within a touch
    // handler is refused and a release there has its point.
    m_held = key;
    m_pressPoint = places[static_cast<size_t>(index)].point;
    m_events.dispatchTouch(engine::TouchPhase::Began, kTouchId, m_pressPoint);
    return true;
}

// --- the focus and its frame -------------------------------------------------

KeyboardFocus::Focus KeyboardFocus::getFocus() {
    // Refreshing first means the caller doesn't receive a button or target that is no longer
    // offered.
    refresh();
    return m_focus;
}

std::vector<KeyboardFocus::Focus> KeyboardFocus::getArrowPlaces() const {
    std::vector<Place> places;
    if (activePlayfield()) collectTargets(places);
    else collectButtons(places);
    std::vector<Focus> out;
    for (const Place& p : places) out.push_back(p.focus);
    return out;
}

std::vector<KeyboardFocus::Focus> KeyboardFocus::getTabPlaces() const {
    std::vector<Place> places;
    collectButtons(places);
    std::vector<Focus> out;
    for (const Place& p : places) out.push_back(p.focus);
    return out;
}

void KeyboardFocus::refresh() {
    if (m_focus.kind == Focus::Kind::None) return;
    std::vector<Place> places;
    if (m_focus.kind == Focus::Kind::Button) collectButtons(places);
    else collectTargets(places);
    const int index = indexOfFocus(places);
    if (index >= 0) {
        // Focusing the same place again is deliberate: it takes over the current box, which is how
        // the frame follows a moving place.
        focusOn(places[static_cast<size_t>(index)]);
    } else if (m_focus.kind == Focus::Kind::Target && !places.empty()) {
        // The focused card went: the nearest one left takes the focus.
        const Vec2 was = centreOf(m_focus.box);
        const auto nearest = std::min_element(places.begin(), places.end(), [&](const Place& a, const Place& b) {
            return centreOf(a.focus.box).distance(was) < centreOf(b.focus.box).distance(was);
        });
        focusOn(*nearest);
    } else {
        // A lost button gets no substitute, nor does a target once no targets are offered, as when
        // a window opens.
        clearFocus();
    }
}

void KeyboardFocus::focusOn(const Place& place) {
    m_focus = place.focus;
    // The reference keeps the old button's address from being reused, so a new button can't be
    // mistaken for the focused one.
    m_button = place.focus.button;
    showFrame();
}

void KeyboardFocus::clearFocus() {
    m_focus = Focus();
    m_button.reset();
    showFrame();
}

void KeyboardFocus::showFrame() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const bool shown = m_focus.kind != Focus::Kind::None && scene;
    if (!m_frame) {
        // The frame is created only when there is first something to show, and is then kept for
        // reuse.
        if (!shown) return;
        m_frame = engine::makeRef<KeyboardFocusFrame>(this);
    }
    // After a scene change the same frame moves to the new running scene; the member reference
    // keeps it alive between removal and adding.
    if (shown && m_frame->getParent() != scene) {
        m_frame->removeFromParent();
        scene->addChild(m_frame.get());
    }
    m_frame->setVisible(shown);
    if (!shown) return;
    const Rect& box = m_focus.box;
    // The padding is applied on all sides: a box at (100, 50) sized 80 by 40 puts the frame at
    // (96, 46) with size 88 by 48, and the outlines lie outside that.
    m_frame->setPosition(box.origin.x - kFramePadding, box.origin.y - kFramePadding);
    m_frame->setContentSize({box.size.width + 2 * kFramePadding, box.size.height + 2 * kFramePadding});
}
