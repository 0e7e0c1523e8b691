#pragma once
// What must hold after every event of the monkey, whatever it did: the
// table's cards each in one place, no holding below zero, lives within their
// range, no level losing stars, no two windows of one kind open. Some checks compare
// with what earlier checks saw, so one checker follows one run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rules {
struct StageState;
}
class ModalWindow;
class GameLayer;

class Invariants {
public:
    // The first rule broken now, as a sentence; nothing when all hold.
    std::optional<std::string> check();
    // As check(), and the stars cached for the map agree with the store
    // (slower: reads every level's key).
    std::optional<std::string> checkStore();

    // The cards of a table: each entry in a known place, every pile's slots
    // 0 … n−1 once each, the place counts as the entries say.
    static std::optional<std::string> checkCards(const rules::StageState& state);
    // A table at rest (dealt, no animation running) shows every entry: a
    // model each, and every shown one not picked lies where its entry's
    // place puts it.
    static std::optional<std::string> checkModels(const GameLayer& table);

    // Windows that opened again while they were open (a dialog refreshed in
    // place, or a second request taking over a shown one): not broken
    // rules, but worth a look; counted by window.
    const std::map<std::string, int64_t>& reopenings() const { return m_reopenings; }

private:
    std::optional<std::string> checkHoldings() const;
    std::optional<std::string> checkStars();
    std::optional<std::string> checkWindows();

    std::vector<int> m_bestStars;                     // per level, the most seen
    std::map<const ModalWindow*, std::uint64_t> m_openStamps; // windows shown at the last check
    std::map<std::string, int64_t> m_reopenings;
};
