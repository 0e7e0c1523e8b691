/*
 * Lists the steps open in a table state, most promising first, and recognises some states that
 * cannot be won. The constructor works out once which table cards overlap; the ordering and the
 * pairing test both look covers up there by card index. Each candidate pair is classified, given a
 * value and sorted, with the stock tap after the pairs. Two separate tests look for lost
 * positions: one counts cards, locks and keys, the other tries to pair up each rank.
 */
#include "tools/solver/MoveGenerator.h"

#include "table/rules/CardPose.h"
#include "table/rules/ComTitle.h"

#include <algorithm>
#include <array>

namespace {

using rules::CardEntry;
using rules::StageState;

// Weights of the move order: uncovering cards matters most, then taking
// cards off the table; jokers are kept for when nothing else helps.
constexpr int kTransformValue = 10'000;
constexpr int kPerUncovered = 100;
constexpr int kPerTableCard = 20;
constexpr int kKeyValue = 50;
// A joker pair that takes two cards off the table and uncovers one is worth 40 + 100 − 150 = −10,
// less than a plain table pair that uncovers nothing (40).
constexpr int kJokerCost = 150;
// When playing for a higher score: perfect pairs and pairs that carry the
// streak on, and cards kept on the piles for the pile bonus.
constexpr int kPerfectValue = 60;
constexpr int kStreakValue = 40;
constexpr int kMixedCost = 40;
constexpr int kPileCardCost = 15;
// How far a shake may move a pair's worth: less than one uncovered card.
constexpr unsigned kShakeRange = 60;

// A bandaged card has to be matched twice, so a match does not count as taking it away.
bool leavesTable(const CardEntry& e) { return e.place == rules::kPlaceTable && e.kind != kKindBandaged; }

bool isKey(int kind) { return kind == kKindKey || kind == kKindRedKey; }

bool redDirection(rules::ComTitle k) {
    return k == rules::kComRed || k == rules::kComJokerRed || k == rules::kComPerfectHeart ||
           k == rules::kComPerfectDiamond;
}

} // namespace

// The table cards must stand at the front of the list, as the scan stops at the first entry placed
// elsewhere. Their index there is also their index in the cover lists.
MoveGenerator::MoveGenerator(const TableDeal& deal, const PlayRules& play) : m_play(play) {
    const StageState& s = deal.state;
    int tableEntries = 0;
    while (tableEntries < static_cast<int>(s.cards.size()) && s.cards[tableEntries].place == rules::kPlaceTable)
        ++tableEntries;
    std::vector<rules::CardPose> poses;
    for (int i = 0; i < tableEntries; ++i) poses.push_back(rules::CardPose::atRest(s.cards[i], deal.scale));
    m_below.assign(tableEntries, {});
    m_above.assign(tableEntries, {});
    for (int i = 0; i < tableEntries; ++i)
        for (int j = i + 1; j < tableEntries; ++j)
            if (poses[i].overlaps(poses[j])) {
                // Later entries lie above earlier ones, so in an overlap the higher index is the
                // cover.
                m_below[j].push_back(i);
                m_above[i].push_back(j);
            }
}

// Counts the cards that a match of a and b would free: those on the table, not yet face up, with
// no table card other than a and b left above them.
int MoveGenerator::uncoveredBy(const StageState& state, int a, int b) const {
    auto leaving = [&](int x) {
        return x >= 0 && x < static_cast<int>(m_below.size()) && leavesTable(state.cards[x]);
    };
    auto freed = [&](int j) {
        const CardEntry& e = state.cards[j];
        if (e.place != rules::kPlaceTable || e.faceUp == 1) return false;
        for (int k : m_above[j])
            if (k != a && k != b && state.cards[k].place == rules::kPlaceTable) return false;
        return true;
    };
    int count = 0;
    if (leaving(a))
        for (int j : m_below[a]) count += freed(j);
    // A card under both a and b was already counted with a, so it is passed over here.
    if (leaving(b))
        for (int j : m_below[b])
            if (!(leaving(a) && std::find(m_below[a].begin(), m_below[a].end(), j) != m_below[a].end()))
                count += freed(j);
    return count;
}

int MoveGenerator::value(const StageState& state, int a, int b, const rules::PickOutcome& pick, bool forScore) const {
    // Picks that are not a plain match get a value far above ordinary pairs and so are tried
    // first.
    if (pick.action != rules::PickOutcome::Match) return kTransformValue;
    const CardEntry& ea = state.cards[a];
    const CardEntry& eb = state.cards[b];
    int v = kPerUncovered * uncoveredBy(state, a, b) + kPerTableCard * (leavesTable(ea) + leavesTable(eb));
    if (isKey(ea.kind) || isKey(eb.kind)) v += kKeyValue;
    if (rules::isJokerPair(pick.title)) v -= kJokerCost;
    if (forScore) {
        if (rules::isPerfectPair(pick.title)) v += kPerfectValue;
        // The sign of combo is the colour of the streak, positive for red. At zero a pair of
        // either colour earns the bonus; a mixed pair costs instead.
        if (pick.title == rules::kComMixed)
            v -= kMixedCost;
        else if (state.combo == 0 || (state.combo > 0) == redDirection(pick.title))
            v += kStreakValue;
        v -= kPileCardCost * ((ea.place != rules::kPlaceTable) + (eb.place != rules::kPlaceTable));
    }
    return v;
}

void MoveGenerator::generate(const StageState& state, bool forScore, unsigned shake, std::vector<Step>& out) {
    // The pickable and valued lists are members reused from call to call, so one generator must
    // not serve two threads at once.
    m_play.pickable(state, m_pickable);
    m_valued.clear();
    const int n = static_cast<int>(m_pickable.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const int a = m_pickable[i], b = m_pickable[j];
            const rules::PickOutcome pick = rules::classifyPick(state, a, b);
            if (pick.action == rules::PickOutcome::NoMatch) continue;
            int v = value(state, a, b, pick, forScore);
            // A shake of 0 keeps the plain order. Another value adds 0 to 59 from a hash of the
            // pair and the shake, so the same shake gives the same order again.
            if (shake != 0) {
                unsigned h = static_cast<unsigned>(a) * 7919u + static_cast<unsigned>(b) * 104729u + shake * 2654435761u;
                h ^= h >> 15;
                h *= 2246822519u;
                h ^= h >> 13;
                v += static_cast<int>(h % kShakeRange);
            }
            m_valued.emplace_back(v, Step::picks(a, b));
        }
    // The stable sort keeps pairs of equal value in the order they were found, which makes the
    // result repeatable.
    std::stable_sort(m_valued.begin(), m_valued.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    out.clear();
    for (const auto& [v, step] : m_valued) out.push_back(step);
    if (PlayRules::canTapStock(state)) out.push_back(Step::stock());
}

// A counting test that ignores which card covers which. True means lost; false does not promise
// that the table can be cleared.
bool MoveGenerator::hopeless(const StageState& state) {
    std::array<int, 14> tableUnits{}, tableCards{}, pileCards{};
    int jokers = 0;
    int locks[2] = {}, keys[2] = {}; // plain, red
    bool rives = false, partners = false;
    for (const CardEntry& e : state.cards) {
        const bool onTable = e.place == rules::kPlaceTable;
        const bool inPile =
            e.place == rules::kPlaceStock || e.place == rules::kPlaceOpen || e.place == rules::kPlaceOpen2;
        if (!onTable && !inPile) continue;
        if (e.kind == kKindKey || e.kind == kKindRedKey) ++keys[e.kind == kKindRedKey];
        if (onTable) {
            if (e.kind == kKindLock || e.kind == kKindRedLock) ++locks[e.kind == kKindRedLock];
            rives = rives || e.kind == kKindRive;
            partners = partners || e.kind == kKindRivePartner;
        }
        if (e.card == rules::kJoker) {
            // Only jokers in the piles are counted as help for a lacking rank.
            jokers += inPile;
            continue;
        }
        const int r = rules::rankOf(e.card);
        if (r == 0) continue;
        if (onTable) {
            tableUnits[r] += e.kind == kKindBandaged ? 2 : 1; // a bandaged card is matched twice
            ++tableCards[r];
        } else {
            ++pileCards[r];
        }
    }
    // Each key opens one lock at most.
    if (locks[0] > keys[0] || locks[1] > keys[1] || rives != partners) return true;
    // Without jokers, a rank's table cards leave in pairs among themselves
    // or one at a time with a pile card of the rank; a joker pair can free
    // one rank from that.
    int lacking = 0;
    // With no pile card of the rank, three sevens on the table leave one over. A single bandaged
    // seven makes two units, an even number, but has no partner, hence the separate test for one
    // card.
    for (int r = 1; r <= 13; ++r)
        if (tableCards[r] > 0 && pileCards[r] == 0 && (tableUnits[r] % 2 == 1 || tableCards[r] == 1)) ++lacking;
    return lacking > jokers;
}

namespace {

// Whether `cards` (an even number) can all be paired with `fits`.
template <class Fits>
bool pairsUp(std::vector<int>& cards, size_t from, Fits fits) {
    // Takes the first unpaired card, tries each fitting partner by swapping it into the next
    // place, and recurses on the rest. The swap back restores the order before the next try.
    if (from >= cards.size()) return true;
    for (size_t k = from + 1; k < cards.size(); ++k) {
        if (!fits(cards[from], cards[k])) continue;
        std::swap(cards[from + 1], cards[k]);
        const bool ok = pairsUp(cards, from + 2, fits);
        std::swap(cards[from + 1], cards[k]);
        if (ok) return true;
    }
    return false;
}

} // namespace

// Looks for a rank whose table cards must pair among themselves but cannot, given the covers and
// the barred pairs.
bool MoveGenerator::unpairable(const StageState& state, const std::vector<std::pair<int, int>>& barred) {
    for (auto& list : m_rankCards) list.clear();
    std::array<bool, 14> onPile{};
    for (int i = 0; i < static_cast<int>(state.cards.size()); ++i) {
        const CardEntry& e = state.cards[i];
        const bool pile = e.place == rules::kPlaceStock || e.place == rules::kPlaceOpen || e.place == rules::kPlaceOpen2;
        if (e.place != rules::kPlaceTable && !pile) continue;
        // A joker in play or a suit slot on the table gives cards another way out than their own
        // rank, so the test proves nothing and gives up.
        if (e.card == rules::kJoker || (e.place == rules::kPlaceTable && rules::isSuitSlot(e.kind))) return false;
        const int r = rules::rankOf(e.card);
        if (r == 0) continue;
        if (pile) {
            onPile[r] = true;
        } else {
            // A bandaged card is matched twice; its rank is left alone.
            if (e.kind == kKindBandaged) onPile[r] = true;
            m_rankCards[r].push_back(i);
        }
    }
    auto fits = [&](int a, int b) {
        // The cover lists are searched from the lower card upwards, and barred pairs are matched
        // with the smaller index first, so callers must store them that way.
        const auto [lo, hi] = std::minmax(a, b);
        if (std::find(m_above[lo].begin(), m_above[lo].end(), hi) != m_above[lo].end()) return false;
        return std::find(barred.begin(), barred.end(), std::pair<int, int>(lo, hi)) == barred.end();
    };
    for (int r = 1; r <= 13; ++r) {
        std::vector<int>& cards = m_rankCards[r];
        // Eight cards have at most 7 × 5 × 3 × 1 = 105 pairings, which bounds the search; larger
        // ranks are passed over without a verdict.
        if (onPile[r] || cards.empty() || cards.size() > 8) continue;
        if (cards.size() % 2 == 1 || !pairsUp(cards, 0, fits)) return true;
    }
    return false;
}
