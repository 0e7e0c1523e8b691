#pragma once
// The steps a search tries from a position, best first, and a quick test
// that finds positions from which no line can clear the table.

#include "table/rules/ComTitle.h"
#include "tools/solver/PlayRules.h"

#include <utility>
#include <vector>

class MoveGenerator {
public:
    // Which table entries lie on which is fixed for a deal: it is read once,
    // from the entries' resting poses.
    MoveGenerator(const TableDeal& deal, const PlayRules& play);

    // Every step that can be played from `state`: the pairs (and cards into
    // suit slots) that classifyPick allows among the pickable entries, then
    // the stock tap. Pairs that uncover more cards come first; `forScore`
    // puts pairs that keep the colour streak and leave the piles alone
    // before the rest. A non-zero `shake` reorders pairs of about equal
    // worth, the same way for the same shake.
    void generate(const rules::StageState& state, bool forScore, unsigned shake, std::vector<Step>& out);

    // No line from `state` can clear the table: more locks of a colour are
    // left than keys of that colour (each opens one), a rive card has no
    // partner left (or the other way round),
    // or more ranks lack a partner for some table card than there are jokers
    // left to help.
    static bool hopeless(const rules::StageState& state);

    // No line from `state` can clear the table while never playing the
    // pairs `barred`: with no joker and no suit slot left and no card of a
    // rank on the piles, that rank's table cards must pair among themselves,
    // and no way to pair them all avoids both the barred pairs and pairs of
    // which one card lies on the other.
    bool unpairable(const rules::StageState& state, const std::vector<std::pair<int, int>>& barred);

private:
    // Table entries uncovered once `gone` (table entries, −1 for none) have
    // left the table.
    int uncoveredBy(const rules::StageState& state, int a, int b) const;
    int value(const rules::StageState& state, int a, int b, const rules::PickOutcome& pick, bool forScore) const;

    const PlayRules& m_play;
    std::vector<std::vector<int>> m_below; // table entries under entry i that it overlaps
    std::vector<std::vector<int>> m_above; // table entries over entry i that overlap it
    std::vector<int> m_pickable;
    std::vector<int> m_rankCards[14]; // scratch of unpairable()
    std::vector<std::pair<int, Step>> m_valued;
};
