#pragma once
// Points for one removed pair, the colour streak behind them, the match
// sound, and the star rating of a final score.

#include "table/rules/ComTitle.h"
#include "table/rules/StageState.h"

#include <array>

namespace scoring {

// Points of a mixed-colour pair, which breaks the streak.
inline constexpr int kMixedPairPoints = 5;
// Points per step of the streak for a same-coloured pair.
inline constexpr int kComboStepPoints = 10;
// Fixed extra points of a perfect (identical) pair.
inline constexpr int kPerfectPairPoints = 20;

// What one pair does to the score and the streak.
struct PairScore {
    int combo = 0;          // the streak after the pair: > 0 red, < 0 black, 0 none
    int points = 0;         // added to the score
    int hudCombo = 0;       // the streak clamped to −2 … 2, for the popup's colours and words
    bool identical = false; // a perfect pair (kinds 6 … 9)

    bool operator==(const PairScore&) const = default;
};

// The pair of match kind `k` removed while the streak stands at `combo`.
// Kind 1 scores 5 and resets the streak; red kinds (3, 5, 7, 9) start a
// streak at +1 after a black one or extend it, black kinds (2, 4, 6, 8) the
// same downwards; these score 10 per step of the new streak, perfect pairs
// 20 more. Kind 0 (no match) and unknown kinds score nothing and leave the
// streak as it is.
PairScore scorePair(rules::ComTitle k, int combo);

// Applies scorePair to the table state (score and combo) and answers it.
PairScore updateScore(rules::StageState& state, rules::ComTitle k);

// The sound played at once for a pair of kind `k`, `combo` being the streak
// after the pair: "combo0" for kind 1, "combo1" … "combo7" by the streak's
// length (7 for any longer one) for kinds 2 … 5, "perfect" for kinds 6 … 9
// (which also play kPerfectScoreSound later); null for kind 0 and unknown
// kinds. The names are static strings.
const char* matchSoundName(rules::ComTitle k, int combo);
inline constexpr const char* kPerfectScoreSound = "perfect_score";
// Seconds after "perfect" that kPerfectScoreSound plays.
inline constexpr float kPerfectScoreSoundDelay = 1.2f;

// Stars for a final score against the level's thresholds t1 ≤ t2 ≤ t3:
// 0 below t1, 1 below t2, 3 from t3 on, 2 otherwise.
int starsFor(int score, const std::array<int, 3>& thresholds);

} // namespace scoring
