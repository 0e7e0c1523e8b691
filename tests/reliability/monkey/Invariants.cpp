#include "Invariants.h"

#include "Progress.h"

#include "app/common/ModalWindow.h"
#include "app/common/Settings.h"
#include "driver/commands/TableAccess.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "map/LevelLayer.h"
#include "map/Lives.h"
#include "table/GameLayer.h"

#include <array>
#include <cmath>
#include <set>

namespace {

// Every holding a player can have none of, but never fewer.
constexpr const char* kHoldings[] = {"gold",          "shuffleprop",   "jokerprop",        "undoprop",
                                     "booster_num_0", "booster_num_1", "booster_num_2",    "biggyBankGoldNum",
                                     "box_star_num",  "box_open_times"};

} // namespace

std::optional<std::string> Invariants::check() {
    if (GameLayer* table = runningTable()) {
        if (auto fault = checkCards(table->getState())) return fault;
        if (auto fault = checkModels(*table)) return fault;
    }
    if (auto fault = checkHoldings()) return fault;
    if (auto fault = checkStars()) return fault;
    return checkWindows();
}

std::optional<std::string> Invariants::checkStore() {
    if (auto fault = check()) return fault;
    if (!LevelLayer::isinitlsn) return std::nullopt; // the map has not read them yet
    for (int level = 1; level <= LevelLayer::kLevelCount; ++level) {
        const int stored = getDefaultInt(settingKey("lv%dsn", level).c_str());
        if (stored != LevelLayer::levelStarNum[level - 1])
            return "level " + std::to_string(level) + " has " + std::to_string(stored) + " stars stored but " +
                   std::to_string(LevelLayer::levelStarNum[level - 1]) + " on the map";
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkCards(const rules::StageState& state) {
    std::array<int, rules::kPlaceCount> counted{};
    std::map<int, std::set<int>> pileSlots; // place -> slots taken
    for (size_t i = 0; i < state.cards.size(); ++i) {
        const rules::CardEntry& e = state.cards[i];
        const std::string entry = "card entry " + std::to_string(i);
        if (e.place < 0 || e.place >= rules::kPlaceCount)
            return entry + " is in no place (place " + std::to_string(e.place) + ")";
        if (e.card < rules::kNoCard || e.card > rules::kJoker)
            return entry + " holds no card code (" + std::to_string(e.card) + ")";
        ++counted[e.place];
        if (e.place == rules::kPlaceStock || e.place == rules::kPlaceOpen || e.place == rules::kPlaceOpen2) {
            if (!pileSlots[e.place].insert(e.slot).second)
                return entry + " shares slot " + std::to_string(e.slot) + " of pile " + std::to_string(e.place) +
                       " with another card";
        }
    }
    for (const auto& [place, slots] : pileSlots) {
        if (*slots.begin() != 0 || *slots.rbegin() != static_cast<int>(slots.size()) - 1)
            return "pile " + std::to_string(place) + " holds " + std::to_string(slots.size()) +
                   " cards in slots " + std::to_string(*slots.begin()) + " … " + std::to_string(*slots.rbegin());
    }
    for (int place = 0; place < rules::kPlaceCount; ++place) {
        if (counted[place] != state.placeCount[place])
            return "place " + std::to_string(place) + " counts " + std::to_string(state.placeCount[place]) +
                   " cards but holds " + std::to_string(counted[place]);
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkModels(const GameLayer& table) {
    if (table.isDealing() || table.hasRunningAnimations()) return std::nullopt;
    const rules::StageState& state = table.getState();
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i) {
        const engine::Sprite3D* model = table.getCardModel(i);
        if (!model) return "card entry " + std::to_string(i) + " has no model";
        if (!model->isVisible() || i == table.getSelect1() || i == table.getSelect2()) continue;
        const engine::Vec3 at = model->getPosition3D(), rest = table.getPos(i);
        if (std::abs(at.x - rest.x) > 1 || std::abs(at.y - rest.y) > 1)
            return "card entry " + std::to_string(i) + " (place " + std::to_string(state.cards[i].place) +
                   ") rests at " + std::to_string(at.x) + " " + std::to_string(at.y) + " instead of " +
                   std::to_string(rest.x) + " " + std::to_string(rest.y);
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkHoldings() const {
    for (const char* key : kHoldings) {
        const int value = getDefaultInt(key);
        if (value < 0) return std::string(key) + " fell to " + std::to_string(value);
    }
    const int lives = getLives(), maximum = getMaxLives();
    if (lives < 0 || lives > maximum)
        return "lives are " + std::to_string(lives) + ", outside 0 … " + std::to_string(maximum);
    const LevelLayer* map = runningMap();
    if (map && (map->getLives() < 0 || map->getLives() > maximum))
        return "the map counts " + std::to_string(map->getLives()) + " lives, outside 0 … " + std::to_string(maximum);
    return std::nullopt;
}

std::optional<std::string> Invariants::checkStars() {
    if (m_bestStars.empty()) m_bestStars.assign(LevelLayer::kLevelCount, 0);
    for (int level = 1; level <= LevelLayer::kLevelCount; ++level) {
        const int stars = LevelLayer::levelStarNum[level - 1];
        int& best = m_bestStars[level - 1];
        if (stars < best)
            return "level " + std::to_string(level) + " fell from " + std::to_string(best) + " to " +
                   std::to_string(stars) + " stars";
        best = stars;
    }
    return std::nullopt;
}

std::optional<std::string> Invariants::checkWindows() {
    std::set<std::string> names;
    std::map<const ModalWindow*, std::uint64_t> stamps;
    for (const auto& [window, node] : shownWindows()) {
        if (!names.insert(node->getName()).second) return "two windows " + node->getName() + " are open";
        auto before = m_openStamps.find(window);
        if (before != m_openStamps.end() && before->second != window->getOpenStamp()) ++m_reopenings[node->getName()];
        stamps[window] = window->getOpenStamp();
    }
    m_openStamps = std::move(stamps);
    return std::nullopt;
}
