#include "tools/solver/Solver.h"

#include "tools/solver/HintPlayer.h"
#include "tools/solver/MoveGenerator.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <deque>

namespace {

using rules::StageState;
using Clock = std::chrono::steady_clock;

// Stored for a position from which no line clears the table at all.
constexpr int kNoClear = INT_MAX;
// Every cleared table ends with at least 2.5 points per card still in play
// now: a pair takes at most two cards away and scores at least 5, and a card
// left on the piles earns 10.
int leastPointsToCome(const StageState& s) {
    int cards = 0;
    for (const rules::CardEntry& e : s.cards)
        if (e.card != rules::kNoCard && e.place >= rules::kPlaceTable && e.place <= rules::kPlaceOpen2) ++cards;
    return cards * 5 / 2;
}

uint64_t mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The position without its score and streak: where every entry is, what it
// is now, which way it faces, and the passes left.
uint64_t positionKey(const StageState& s) {
    uint64_t h = static_cast<uint64_t>(s.passesLeft) + 0x9E3779B97F4A7C15ull;
    for (const rules::CardEntry& e : s.cards) {
        const bool pile = e.place >= rules::kPlaceStock && e.place <= rules::kPlaceOpen2;
        const uint64_t v = static_cast<uint64_t>(e.place) | static_cast<uint64_t>(e.kind) << 3 |
                           static_cast<uint64_t>(e.faceUp) << 8 | static_cast<uint64_t>(pile ? e.slot : 0) << 9;
        h = (h ^ v) * 0x100000001B3ull + 0x632BE59BD9B4E019ull;
    }
    return mix(h);
}

uint64_t withStreak(uint64_t position, int combo) { return mix(position ^ mix(static_cast<uint64_t>(combo) + 1)); }

// One deal's search for a line that ends with at least `target` points.
class Search {
public:
    enum class Result { Found, Failed, Aborted };

    Search(const TableDeal& deal, TranspositionTable& table, Clock::time_point deadline)
        : m_play(deal), m_moves(deal, m_play), m_table(table), m_deadline(deadline) {
        m_states.push_back(deal.state);
    }

    // Searches from the deal's position until `nodeLimit` positions have
    // been searched in all; on Found, line() and score() tell the line.
    Result run(int target, bool forScore, int64_t nodeLimit, unsigned shake = 0) {
        m_target = target;
        m_forScore = forScore;
        m_shake = shake;
        m_nodeLimit = nodeLimit;
        m_line.clear();
        const Result r = visit(0).result;
        std::reverse(m_line.begin(), m_line.end());
        return r;
    }

    const Line& line() const { return m_line; }
    int foundScore() const { return m_foundScore; }
    int bestCleared() const { return m_bestCleared; }
    int64_t nodes() const { return m_nodes; }
    const PlayRules& play() const { return m_play; }

private:
    struct Visit {
        Result result;
        bool scoreCut; // some line was cut for its score, not because it could not clear
    };

    bool outOfBudget() {
        if (++m_nodes > m_nodeLimit) return true;
        return (m_nodes & 1023) == 0 && Clock::now() >= m_deadline;
    }

    // A pair of table cards that is still there after a move of the line
    // and was playable before it.
    using Pair = std::pair<int, int>;

    // Two face-up table cards paired with each other (no suit slot, no
    // bandage): a pair that can be played at any time once both are face
    // up, and whose place in a line can move.
    static bool isTablePair(const StageState& s, const Step& step) {
        if (step.kind != Step::Picks) return false;
        for (int i : {step.first, step.second}) {
            const rules::CardEntry& e = s.cards[i];
            if (e.place != rules::kPlaceTable || rules::isSuitSlot(e.kind) || e.kind == kKindBandaged) return false;
        }
        return true;
    }
    static Pair pairOf(const Step& step) { return std::minmax(step.first, step.second); }
    static bool riveOnTable(const StageState& s) {
        return std::any_of(s.cards.begin(), s.cards.end(), [](const rules::CardEntry& e) {
            return e.place == rules::kPlaceTable && (e.kind == kKindRive || e.kind == kKindRivePartner);
        });
    }
    static uint64_t withPassed(uint64_t position, const std::vector<Pair>& passed) {
        uint64_t h = position;
        for (const Pair& p : passed) h = mix(h ^ (static_cast<uint64_t>(p.first) << 32 | static_cast<uint64_t>(p.second)));
        return h;
    }

    // The search below a position. Where the score no longer matters, with
    // one card per stock tap and no rive cards left, a winning line can be
    // reordered so that every pair of table cards it plays comes as soon as
    // both cards are face up, in the order the steps are tried here. So a
    // table pair that was playable and passed over (another step was tried
    // in its place) is never played below: the line has "passed" it.
    Visit visit(size_t depth) {
        if (outOfBudget()) return {Result::Aborted, false};
        if (MoveGenerator::hopeless(m_states[depth])) return {Result::Failed, false};
        const StageState& here = m_states[depth];
        const uint64_t position = positionKey(here);
        if (m_table.find(position) == kNoClear) return {Result::Failed, false};
        // With enough points to come, any clear wins: the streak and the
        // score no longer matter, and the position alone is remembered.
        const bool scoreMatters = here.score + leastPointsToCome(here) < m_target;
        if (m_passed.size() <= depth + 1) m_passed.resize(depth + 2);
        const std::vector<Pair>& passed = m_passed[depth];
        const uint64_t keyed = scoreMatters ? withStreak(position, here.combo) : withPassed(position, passed);
        if (scoreMatters) {
            const std::optional<int> failed = m_table.find(keyed);
            if (failed && *failed >= here.score) return {Result::Failed, true};
        } else if (!passed.empty() && m_table.find(keyed) == kNoClear) {
            return {Result::Failed, false};
        }
        // Near the end, with the stock spent, ranks run out of pile cards.
        if (here.count(rules::kPlaceStock) == 0 && m_moves.unpairable(here, passed)) return {Result::Failed, false};

        if (m_steps.size() <= depth) m_steps.resize(depth + 1);
        if (m_tried.size() <= depth) m_tried.resize(depth + 1);
        if (m_states.size() <= depth + 1) m_states.resize(depth + 2);
        m_moves.generate(here, m_forScore, m_shake, m_steps[depth]);
        const bool reorder = !scoreMatters && m_play.drawCount() == 1 && !riveOnTable(here);
        std::vector<Pair>& tried = m_tried[depth];
        tried.clear();
        std::vector<Pair> playable; // the table pairs playable here
        if (reorder)
            for (const Step& step : m_steps[depth])
                if (isTablePair(here, step)) playable.push_back(pairOf(step));

        bool scoreCut = false;
        for (const Step& step : m_steps[depth]) {
            const bool tablePair = reorder && isTablePair(here, step);
            if (tablePair && std::find(passed.begin(), passed.end(), pairOf(step)) != passed.end()) continue;
            StageState& next = m_states[depth + 1];
            next = here;
            const StepEnd end = m_play.apply(next, step);
            if (end == StepEnd::Cleared) {
                const int score = PlayRules::finalScore(next);
                m_bestCleared = std::max(m_bestCleared, score);
                if (score >= m_target) {
                    m_foundScore = score;
                    m_line.push_back(step);
                    return {Result::Found, false};
                }
                scoreCut = true;
                continue;
            }
            if (tablePair) tried.push_back(pairOf(step));
            if (end != StepEnd::Played) continue;

            std::vector<Pair>& below = m_passed[depth + 1];
            below.clear();
            if (reorder) {
                auto keep = [&](const Pair& p) {
                    if (next.cards[p.first].place == rules::kPlaceTable && next.cards[p.second].place == rules::kPlaceTable &&
                        std::find(below.begin(), below.end(), p) == below.end())
                        below.push_back(p);
                };
                for (const Pair& p : passed) keep(p);
                for (const Pair& p : tablePair ? tried : playable) keep(p);
                std::sort(below.begin(), below.end());
            }
            const Visit v = visit(depth + 1);
            if (v.result == Result::Found) {
                m_line.push_back(step);
                return v;
            }
            if (v.result == Result::Aborted) return v;
            scoreCut = scoreCut || v.scoreCut;
        }
        if (scoreCut)
            m_table.store(withStreak(position, here.combo), here.score);
        else
            m_table.store(keyed, kNoClear);
        return {Result::Failed, scoreCut};
    }

    PlayRules m_play;
    MoveGenerator m_moves;
    TranspositionTable& m_table;
    Clock::time_point m_deadline;
    std::deque<StageState> m_states; // the position at each depth; references stay valid as it grows
    std::deque<std::vector<Step>> m_steps;   // the steps tried at each depth
    std::deque<std::vector<Pair>> m_passed; // the pairs passed over, at each depth
    std::deque<std::vector<Pair>> m_tried;  // the table pairs tried so far, at each depth
    Line m_line;
    int m_target = 0;
    bool m_forScore = false;
    unsigned m_shake = 0;
    int64_t m_nodeLimit = 0;
    int64_t m_nodes = 0;
    int m_foundScore = 0;
    int m_bestCleared = 0;
};

} // namespace

Solver::Solver(SolverLimits limits) : m_limits(limits) {}

Solution Solver::solve(const TableDeal& deal) {
    const Clock::time_point start = Clock::now();
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(m_limits.seconds));
    m_table.clear();
    Search search(deal, m_table, deadline);
    Solution out;

    // The hints first: where following them wins, that is a line.
    DealRandom hintOffsets(1);
    const HintPlay hinted = HintPlayer::play(deal, hintOffsets);
    Search::Result first = Search::Result::Aborted;
    if (hinted.won) {
        out.line = hinted.line;
        out.score = hinted.score;
        first = Search::Result::Found;
    }
    // Then the search, restarted with the steps shaken after each slice of
    // the budget: a wrong step near the root can hold a depth-first search
    // for long. What it proved lost stays proved across restarts.
    int64_t slice = std::max<int64_t>(1, m_limits.nodes / 40);
    for (unsigned shake = 0; first == Search::Result::Aborted && search.nodes() < m_limits.nodes &&
                             Clock::now() < deadline;
         ++shake, slice *= 2) {
        const int64_t limit = std::min(m_limits.nodes, search.nodes() + slice);
        first = search.run(deal.stars[0], false, limit, shake);
        if (first == Search::Result::Found) {
            out.line = search.line();
            out.score = search.foundScore();
        }
    }

    if (first == Search::Result::Found) {
        out.outcome = Outcome::Won;
        // Then higher stars, one threshold at a time, while the budget lasts.
        for (int stars = search.play().starsFor(out.score); stars >= 1 && stars < 3;
             stars = search.play().starsFor(out.score)) {
            if (search.run(deal.stars[stars], true, search.nodes() + m_limits.starNodes) != Search::Result::Found) break;
            out.line = search.line();
            out.score = search.foundScore();
        }
    } else {
        out.outcome = first == Search::Result::Failed ? Outcome::Lost : Outcome::Undecided;
        out.score = search.bestCleared();
    }
    out.stars = search.play().starsFor(out.score);
    out.nodes = search.nodes();
    out.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return out;
}
