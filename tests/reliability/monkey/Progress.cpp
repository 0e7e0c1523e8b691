#include "Progress.h"

#include "app/common/KeyboardFocus.h"
#include "app/common/ModalWindow.h"
#include "app/common/Settings.h"
#include "driver/commands/TableAccess.h"
#include "driver/core/DriverSession.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "launch/LoginLayer.h"
#include "map/LevelLayer.h"
#include "table/GameLayer.h"

#include <functional>

namespace {

using Focus = KeyboardFocus::Focus;

engine::Vec2 centre(const engine::Rect& box) {
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

void collectShown(engine::Node* node, std::vector<std::pair<const ModalWindow*, const engine::Node*>>& out) {
    if (auto* window = dynamic_cast<const ModalWindow*>(node); window && window->isWindowShown())
        out.emplace_back(window, node);
    for (const auto& child : node->getChildren()) collectShown(child.get(), out);
}

template <typename Child>
Child* childOfScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* found = dynamic_cast<Child*>(child.get())) return found;
    return nullptr;
}

class Digest {
public:
    template <typename T>
    void add(const T& value) {
        m_value ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (m_value << 6) + (m_value >> 2);
    }
    uint64_t value() const { return m_value; }

private:
    uint64_t m_value = 0;
};

// Stored values a button may change and a player would notice.
constexpr const char* kWatchedInts[] = {"gold", "shuffleprop", "jokerprop", "undoprop", "booster_num_0",
                                        "booster_num_1", "booster_num_2", "biggyBankGoldNum", "language",
                                        "lastHeart", "lastHeartTime", "box_star_num", "box_open_times"};
constexpr const char* kWatchedBools[] = {"music", "sound", "biggyBankOpen"};

} // namespace

std::vector<std::pair<const ModalWindow*, const engine::Node*>> shownWindows() {
    std::vector<std::pair<const ModalWindow*, const engine::Node*>> out;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectShown(scene, out);
    return out;
}

std::vector<engine::Vec2> touchPoints(DriverSession& session) {
    std::vector<KeyboardPlayfield::Target> targets;
    if (GameLayer* table = runningTable()) table->getKeyboardTargets(targets);
    std::vector<engine::Vec2> out;
    for (const Focus& place : session.keyboard().getArrowPlaces()) {
        if (place.kind != Focus::Kind::Target) {
            out.push_back(centre(place.box));
            continue;
        }
        for (const KeyboardPlayfield::Target& target : targets)
            if (target.id == place.target) out.push_back(target.point);
    }
    for (const Focus& place : session.keyboard().getTabPlaces()) out.push_back(centre(place.box));
    return out;
}

namespace {

void collectButtons(engine::Node* node, std::vector<engine::Vec2>& out) {
    if (!node->isVisible()) return;
    if (auto* button = dynamic_cast<engine::Button*>(node); button && button->isEnabled() && button->isTouchEnabled()) {
        const engine::Size size = button->getContentSize();
        const engine::Vec2 c = button->convertToWorldSpace({size.width / 2, size.height / 2});
        const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
        if (c.x >= 0 && c.y >= 0 && c.x <= screen.width && c.y <= screen.height) out.push_back(c);
    }
    for (const auto& child : node->getChildren()) collectButtons(child.get(), out);
}

} // namespace

std::vector<engine::Vec2> buttonPoints() {
    std::vector<engine::Vec2> out;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectButtons(scene, out);
    return out;
}

uint64_t progressFingerprint(DriverSession& session) {
    Digest d;
    engine::Director* director = engine::Director::getInstance();
    d.add(static_cast<const void*>(director->getRunningScene()));
    d.add(director->isInTransition());
    for (const auto& [window, node] : shownWindows()) {
        d.add(static_cast<const void*>(window));
        d.add(window->getOpenStamp());
    }
    if (GameLayer* table = runningTable()) {
        const rules::StageState& state = table->getState();
        for (const rules::CardEntry& e : state.cards) {
            for (int v : {e.kind, e.place, e.card, e.slot, e.x, e.y, e.angle, e.faceUp, e.extraScore, e.extraGold})
                d.add(v);
        }
        for (int v : {state.score, state.combo, state.passesLeft, table->getSelect1(), table->getSelect2(),
                      table->getDrawCount()})
            d.add(v);
        for (bool v : {table->isTouchEnabled(), table->isDealing(), table->isInPlay(), table->isOutOfMovesShown(),
                       table->isAddReserveShown(), table->isLimitAdsShown(), table->isMenuOpen()})
            d.add(v);
    }
    for (const Focus& place : session.keyboard().getArrowPlaces()) {
        d.add(static_cast<int>(place.kind));
        d.add(place.target);
        d.add(static_cast<const void*>(place.button));
    }
    for (const Focus& place : session.keyboard().getTabPlaces()) d.add(static_cast<const void*>(place.button));
    for (const char* key : kWatchedInts) d.add(getDefaultInt(key));
    for (const char* key : kWatchedBools) d.add(getDefaultBool(key));
    int stars = 0;
    for (int s : LevelLayer::levelStarNum) stars += s;
    d.add(stars);
    return d.value();
}

LevelLayer* runningMap() { return childOfScene<LevelLayer>(); }

std::string sceneName() {
    if (runningTable()) return "table";
    if (runningMap()) return "map";
    if (childOfScene<LoginLayer>()) return "title";
    return "none";
}

std::vector<std::string> openWindowNames() {
    std::vector<std::string> out;
    for (const auto& [window, node] : shownWindows()) out.push_back(node->getName());
    return out;
}

std::string describeState(DriverSession& session) {
    std::string out = "scene " + sceneName() + ", windows [";
    for (const std::string& name : openWindowNames()) out += " " + name;
    out += " ], buttons [";
    for (const Focus& place : session.keyboard().getTabPlaces()) out += " " + place.button->getName();
    out += " ]";
    if (GameLayer* table = runningTable())
        out += ", table of level " + std::to_string(table->getLevel()) + " (touch " +
               (table->isTouchEnabled() ? "on" : "off") + ", " + std::to_string(table->getState().count(rules::kPlaceTable)) +
               " cards on the table)";
    return out;
}
