/*
 * Turns a match kind and the current streak into points, a new streak, a sound name and,
 * separately, a score into stars. scorePair() computes without touching any state; updateScore()
 * stores its result in the table state. matchSoundName() expects the streak after the pair, so it
 * belongs behind that update.
 */
#include "table/scoring/PairScore.h"

#include <algorithm>
#include <cstdlib>

namespace scoring {

namespace {

bool isRedDirection(rules::ComTitle k) {
    return k == rules::kComRed || k == rules::kComJokerRed || k == rules::kComPerfectHeart ||
           k == rules::kComPerfectDiamond;
}

bool isBlackDirection(rules::ComTitle k) {
    return k == rules::kComBlack || k == rules::kComJokerBlack || k == rules::kComPerfectSpade ||
           k == rules::kComPerfectClub;
}

} // namespace

PairScore scorePair(rules::ComTitle k, int combo) {
    PairScore out;
    if (k == rules::kComMixed) {
        out.points = kMixedPairPoints;
        return out;
    }
    // A red pair at −3 starts again at 1, at 2 it gives 3; black mirrors this.
    if (isRedDirection(k))
        out.combo = combo < 0 ? 1 : combo + 1;
    else if (isBlackDirection(k))
        out.combo = combo > 0 ? -1 : combo - 1;
    else {
        out.combo = combo;
        return out;
    }
    out.identical = rules::isPerfectPair(k);
    // The new streak counts: a perfect heart at streak 2 makes 3, so 3 × 10 + 20 = 50 points.
    out.points = kComboStepPoints * std::abs(out.combo) + (out.identical ? kPerfectPairPoints : 0);
    out.hudCombo = std::clamp(out.combo, -2, 2);
    return out;
}

PairScore updateScore(rules::StageState& state, rules::ComTitle k) {
    const PairScore out = scorePair(k, state.combo);
    state.combo = out.combo;
    state.score += out.points;
    return out;
}

const char* matchSoundName(rules::ComTitle k, int combo) {
    static constexpr const char* kComboSounds[] = {"combo1", "combo2", "combo3", "combo4",
                                                   "combo5", "combo6", "combo7"};
    if (k == rules::kComMixed) return "combo0";
    if (rules::isPerfectPair(k)) return "perfect";
    if (k < rules::kComBlack || k > rules::kComJokerRed) return nullptr;
    // Keeps the table index within 0 … 6: a streak of 0 plays "combo1", −9 plays "combo7".
    const int n = std::clamp(std::abs(combo), 1, 7);
    return kComboSounds[n - 1];
}

int starsFor(int score, const std::array<int, 3>& thresholds) {
    if (score < thresholds[0]) return 0;
    if (score < thresholds[1]) return 1;
    if (score >= thresholds[2]) return 3;
    return 2;
}

} // namespace scoring
