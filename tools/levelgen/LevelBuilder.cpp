#include "tools/levelgen/LevelBuilder.h"

#include "levels/CardKind.h"
#include "levels/DeckRecipe.h"
#include "levels/LevelValidator.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"
#include "tools/levelgen/Layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int kMirrorX = 720;

// Places obstacles on a laid-out table, one kind at a time, choosing among
// the positions still normal by how deep they lie in the stack and taking
// mirror twins together so that the table stays symmetric.
class ObstaclePlacer {
public:
    ObstaclePlacer(int (&rows)[104][7], int count, float scale) : m_rows(rows), m_count(count), m_scale(scale)
    {
        m_depth.assign(count + 1, 0);
        for (int i = count; i >= 1; --i)
            for (int j = i + 1; j <= count; ++j)
                if (overlap(i, j))
                    m_depth[i] = std::max(m_depth[i], m_depth[j] + 1);
    }

    bool overlap(int i, int j) const { return LevelValidator::rowsOverlap(m_rows[i], m_rows[j], m_scale); }

    // True when some position of `kind` lies above row i and overlaps it.
    bool coveredBy(int i, int kind) const
    {
        for (int j = i + 1; j <= m_count; ++j)
            if (m_rows[j][StageData::kKind] == kind && overlap(i, j))
                return true;
        return false;
    }
    // True when row i lies above a position of `kind` that it overlaps.
    bool covers(int i, int kind) const
    {
        for (int j = 1; j < i; ++j)
            if (m_rows[j][StageData::kKind] == kind && overlap(i, j))
                return true;
        return false;
    }
    bool touches(int i, int kind) const
    {
        for (int j = 1; j <= m_count; ++j)
            if (j != i && m_rows[j][StageData::kKind] == kind && overlap(i, j))
                return true;
        return false;
    }

    // Turns `count` normal positions into `kind`: the deepest first when
    // `deep`, else the most exposed first; `allowed` filters candidates.
    bool place(int kind, int count, bool deep, const std::function<bool(int)>& allowed = {})
    {
        std::vector<int> order;
        for (int i = 1; i <= m_count; ++i)
            order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (m_depth[a] != m_depth[b])
                return deep ? m_depth[a] > m_depth[b] : m_depth[a] < m_depth[b];
            return deep ? a < b : a > b;
        });
        auto free = [&](int i) {
            return m_rows[i][StageData::kKind] == kKindNormal && m_rows[i][StageData::kRank] == 0
                && (!allowed || allowed(i));
        };
        // Mirror twins (or centred positions) first, then single positions.
        for (int pass = 0; pass < 2 && count > 0; ++pass)
            for (int i : order) {
                if (count == 0 || !free(i))
                    continue;
                const int twin = mirrorOf(i);
                if (twin == i) {
                    set(i, kind);
                    --count;
                } else if (twin > 0 && free(twin) && count >= 2) {
                    set(i, kind);
                    set(twin, kind);
                    count -= 2;
                } else if (pass == 1) {
                    set(i, kind);
                    --count;
                }
            }
        return count == 0;
    }

private:
    int mirrorOf(int i) const
    {
        const int(&r)[7] = m_rows[i];
        for (int j = 1; j <= m_count; ++j) {
            const int(&t)[7] = m_rows[j];
            if (t[StageData::kX] == kMirrorX - r[StageData::kX] && t[StageData::kY] == r[StageData::kY]
                && t[StageData::kAngle] == -r[StageData::kAngle])
                return j;
        }
        return 0;
    }
    void set(int i, int kind) { m_rows[i][StageData::kKind] = kind; }

    int (&m_rows)[104][7];
    int m_count;
    float m_scale;
    std::vector<int> m_depth;
};

int roundTo10(double v)
{
    return static_cast<int>(std::lround(v / 10.0)) * 10;
}

} // namespace

void autoStars(int level, int tableCards, int (&stars)[3])
{
    const double perCard = 3.0 + 2.5 * (level - 1) / 219.0;
    stars[0] = std::max(10, roundTo10(tableCards * perCard));
    stars[1] = std::max(stars[0] + 10, roundTo10(tableCards * perCard * 1.75));
    stars[2] = std::max(stars[1] + 10, roundTo10(tableCards * perCard * 2.4));
}

bool buildLevel(const LevelPlan& plan, BuiltLevel& out, std::string& error)
{
    out = BuiltLevel{};
    std::vector<LayoutSlot> slots;
    if (!buildLayout(plan.layout, slots, error))
        return false;
    const int count = static_cast<int>(slots.size());
    if (count >= StageData::kRowCount) {
        error = std::to_string(count) + " positions, more than the table holds";
        return false;
    }
    if (!plan.rankAt.empty() && static_cast<int>(plan.rankAt.size()) != count) {
        error = "rankAt lists " + std::to_string(plan.rankAt.size()) + " ranks for " + std::to_string(count)
            + " positions";
        return false;
    }

    out.rows[0][StageData::kScaleCode] = plan.scaleCode;
    for (int r = 1; r <= count; ++r) {
        int(&row)[7] = out.rows[r];
        const LayoutSlot& s = slots[r - 1];
        row[StageData::kKind] = kKindNormal;
        row[StageData::kRank] = plan.rankAt.empty() ? 0 : plan.rankAt[r - 1];
        row[StageData::kId] = r;
        row[StageData::kY] = s.y;
        row[StageData::kX] = s.x;
        row[StageData::kAngle] = s.angle;
    }

    ObstaclePlacer placer(out.rows, count, StageData::cardScale(plan.scaleCode));
    auto failed = [&](const char* what) {
        error = std::string("not enough positions for ") + what;
        return false;
    };
    // Locks deep in the stack, keys exposed and never under a lock of their colour.
    if (!placer.place(kKindLock, plan.locks, true))
        return failed("locks");
    if (!placer.place(kKindRedLock, plan.redLocks, true))
        return failed("red locks");
    if (!placer.place(kKindKey, plan.keys, false, [&](int i) { return !placer.coveredBy(i, kKindLock); }))
        return failed("keys");
    if (!placer.place(kKindRedKey, plan.redKeys, false, [&](int i) { return !placer.coveredBy(i, kKindRedLock); }))
        return failed("red keys");
    // Rive cards deep, their partners exposed, never overlapping each other.
    if (!placer.place(kKindRive, plan.rivePairs, true))
        return failed("rive cards");
    if (!placer.place(kKindRivePartner, plan.rivePairs, false, [&](int i) { return !placer.touches(i, kKindRive); }))
        return failed("rive partners");
    // Moss sources exposed, mossed cards deep and never above a source.
    if (!placer.place(kKindMossSource, plan.mossSources, false))
        return failed("moss sources");
    if (!placer.place(kKindMossed, plan.mossed, true, [&](int i) { return !placer.covers(i, kKindMossSource); }))
        return failed("mossed cards");
    if (!placer.place(kKindBandaged, plan.bandaged, false))
        return failed("bandaged cards");
    // Suit slots on exposed positions, handed out left to right.
    if (!placer.place(kKindSpadeSlot, static_cast<int>(plan.slotSuits.size()), false))
        return failed("suit slots");
    std::vector<int> slotRows;
    for (int r = 1; r <= count; ++r)
        if (out.rows[r][StageData::kKind] == kKindSpadeSlot)
            slotRows.push_back(r);
    std::sort(slotRows.begin(), slotRows.end(), [&](int a, int b) {
        return out.rows[a][StageData::kX] < out.rows[b][StageData::kX];
    });
    for (size_t k = 0; k < slotRows.size(); ++k)
        out.rows[slotRows[k]][StageData::kKind] = kKindSpadeSlot + plan.slotSuits[k] - 1;

    // Allowed cards: flags in the order clubs, spades, hearts, diamonds, then ranks.
    out.mgen[MatchData::kGenClubs] = plan.suits[3];
    out.mgen[MatchData::kGenSpades] = plan.suits[1];
    out.mgen[MatchData::kGenHearts] = plan.suits[2];
    out.mgen[MatchData::kGenDiamonds] = plan.suits[4];
    for (int rank = 1; rank <= 13; ++rank)
        out.mgen[MatchData::kGenFirstRank + rank - 1] = plan.ranks[rank];

    out.predefined[0] = plan.deckSize;
    out.hard = plan.hard;

    const float scale = StageData::cardScale(plan.scaleCode);
    int stars[3] = {plan.stars[0], plan.stars[1], plan.stars[2]};
    if (stars[0] == 0)
        autoStars(plan.level, eligiblePositions(out.rows), stars);
    // Ints 0, 1, 2, 4..8, 12 are not read by the game; they hold the customary values
    // (7 and 8: the card size in design units).
    int* m = out.mstage;
    m[0] = 1;
    m[2] = 1;
    m[MatchData::kPasses] = plan.passes;
    m[4] = 1;
    m[5] = 960;
    m[6] = 640;
    m[7] = std::clamp(static_cast<int>(std::lround(96 * scale)), 78, 92);
    m[8] = std::clamp(static_cast<int>(std::lround(136 * scale)), 117, 140);
    m[MatchData::kStar1] = stars[0];
    m[MatchData::kStar2] = stars[1];
    m[MatchData::kStar3] = stars[2];
    m[MatchData::kRepeats] = plan.repeats;
    m[14] = count;
    return true;
}
