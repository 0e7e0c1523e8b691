// Commands that play the player's part: touches, drags, taps on named
// nodes, the Back key and the keyboard.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Node.h"

namespace {

using Interp = CommandInterpreter;

// Bounds how long one drag command can run, and keeps the frame count well inside int for the cast
// in dragCommand. The error text there spells the number out, so change both together.
constexpr long long kMaxDragFrames = 100'000;

// The design point of words[first], words[first + 1].
std::optional<engine::Vec2> point(const CommandArgs& a, size_t first) {
    // Reads two words without checking the count; the callers' registrations guarantee them. drag
    // takes exactly five words, so its points start at 0 and 2 and the frame count is word 4.
    auto x = Interp::parseNumber(a[first]);
    auto y = Interp::parseNumber(a[first + 1]);
    if (!x || !y) return std::nullopt;
    return engine::Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

const CommandRegistration touchCommand("touch", "touch X Y", 2, 2, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    auto p = point(a, 0);
    if (!p) return commandError("touch: X and Y must be numbers");
    s.touch(*p);
    return std::nullopt;
});

const CommandRegistration dragCommand("drag", "drag X1 Y1 X2 Y2 N", 5, 5, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    auto from = point(a, 0);
    auto to = point(a, 2);
    auto frames = Interp::parseInt(a[4]);
    if (!from || !to) return commandError("drag: the coordinates must be numbers");
    if (!frames || *frames < 1 || *frames > kMaxDragFrames) return commandError("drag: N must be 1..100000 frames");
    s.drag(*from, *to, static_cast<int>(*frames));
    return std::nullopt;
});

const CommandRegistration tapCommand("tap", "tap NAME", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    // The second argument asks for visible nodes only, so a hidden button cannot be tapped by
    // name.
    engine::Node* node = s.findNode(a[0], true);
    if (!node) return commandError("tap: no visible node named " + a[0]);
    engine::Size size = node->getContentSize();
    // Aims at the middle of the node: a content size of 100 x 40 gives the local point (50, 20),
    // which is then converted to world space. Only that point is passed on, not the node, so the
    // tap travels the same way as the touch command.
    s.touch(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    return std::nullopt;
});

const CommandRegistration keyCommand(
    "key", "key back|left|right|up|down|enter|space|tab|shift-tab|escape|h", 1, 1,
    [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        // Back goes to the session rather than to the keyboard focus, so it is handled before the
        // name is looked up as a key.
        if (a[0] == "back") {
            s.pressBack();
            return std::nullopt;
        }
        const std::optional<KeyboardFocus::Key> key = KeyboardFocus::keyNamed(a[0]);
        if (!key) return commandError("key: back, left, right, up, down, enter, space, tab, shift-tab, escape or h");
        s.keyboard().press(*key);
        // The frame between press and release lets the game see the key held down. No frame
        // follows the release; its effects show once a later command runs frames.
        s.runFrames(1);
        s.keyboard().release(*key);
        return std::nullopt;
    });

// A focus place as JSON: a button's name, or a card's entry index, or the stock.
nlohmann::ordered_json describe(const KeyboardFocus::Focus& f, bool withBox) {
    using Kind = KeyboardFocus::Focus::Kind;
    nlohmann::ordered_json out;
    // Without a focus there is no box to describe, so the answer holds the kind alone.
    if (f.kind == Kind::None) return nlohmann::ordered_json{{"kind", "none"}};
    if (f.kind == Kind::Button) {
        out["kind"] = "button";
        out["name"] = f.button->getName();
    } else {
        // The stock shares its Kind with the cards and differs by a flag. It has no entry index,
        // so "target" is left out.
        out["kind"] = f.stock ? "stock" : "card";
        if (!f.stock) out["target"] = f.target;
    }
    // x and y change meaning with withBox: the box's origin when true, its centre when false. A
    // box at (100, 200) of 60 x 40 gives 100, 200, 60, 40 or just 130, 220.
    if (withBox) {
        out["x"] = f.box.origin.x;
        out["y"] = f.box.origin.y;
        out["width"] = f.box.size.width;
        out["height"] = f.box.size.height;
    } else {
        out["x"] = f.box.origin.x + f.box.size.width / 2;
        out["y"] = f.box.origin.y + f.box.size.height / 2;
    }
    return out;
}

const CommandRegistration focusCommand("focus", "focus", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    KeyboardFocus& keyboard = s.keyboard();
    // The focus itself is given with its whole box, while the places the arrows can reach are
    // given by their centres.
    nlohmann::ordered_json out = describe(keyboard.getFocus(), true);
    nlohmann::ordered_json arrows = nlohmann::ordered_json::array(), tabs = nlohmann::ordered_json::array();
    for (const KeyboardFocus::Focus& f : keyboard.getArrowPlaces()) arrows.push_back(describe(f, false));
    // Uses the button directly without looking at the kind, which relies on getTabPlaces()
    // returning button places only.
    for (const KeyboardFocus::Focus& f : keyboard.getTabPlaces()) tabs.push_back(f.button->getName());
    out["arrows"] = arrows;
    out["tab"] = tabs;
    return out;
});

} // namespace
