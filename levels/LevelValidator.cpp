/*
 * Checks level tables against a set of rules and collects the breaches as lines of text instead of
 * stopping at the first. check covers one level: it reads the header, the flags and the position
 * rows, gathers counts of kinds and of demanded cards on the way, then holds those counts against
 * each other and against the deck that makeDeckRecipe yields. checkCompiled runs it over the
 * compiled levels and keeps the kinds and hard flags of each for checkProgression, which needs
 * them in level order. The tables are only read.
 */
#include "levels/LevelValidator.h"

#include "levels/CardKind.h"
#include "levels/DeckRecipe.h"
#include "levels/HardLevels.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>

namespace {

// Gathers the messages of one level and puts the level number in front of each.
class Report {
public:
    explicit Report(int level) : m_level(level) {}

    // The hidden this pointer is argument 1 for the format attribute, so the format string is 2
    // and the values begin at 3. vsnprintf cuts a message after 255 characters.
    void fail(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        m_errors.push_back("level " + std::to_string(m_level) + ": " + text);
    }

    // Moves the list out, so this has to be the last use of a report.
    std::vector<std::string> take() { return std::move(m_errors); }

private:
    int m_level;
    std::vector<std::string> m_errors;
};

// Relies on the kind numbers being contiguous within each of the two ranges; a kind added outside
// them is reported as unknown by check.
bool isKnownKind(int kind)
{
    return (kind >= kKindNormal && kind <= kKindDiamondSlot) || (kind >= kKindRedKey && kind <= kKindMossed);
}

int suitOfSlot(int kind)
{
    return kind - kKindSpadeSlot + 1; // 6 spade .. 9 diamond → suits 1..4
}

// Corners of a row's card rectangle on the screen.
std::array<std::array<double, 2>, 4> corners(const int (&row)[7], float scale)
{
    // Half the card's width and height: at scale 1.0 a card is 96 by 136 units, at 0.5 it is 48 by
    // 68.
    const double hw = 48.0 * scale, hh = 68.0 * scale;
    const double a = -row[StageData::kAngle] * M_PI / 180.0; // angles turn clockwise
    const double c = std::cos(a), s = std::sin(a);
    std::array<std::array<double, 2>, 4> out{};
    const double local[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (int k = 0; k < 4; ++k) {
        // Rotates the local corner about the card's centre, then moves it to the row's position.
        // At angle 90 and scale 1.0, the corner (-48, -68) lands at (x - 68, y + 48).
        out[k][0] = row[StageData::kX] + local[k][0] * c - local[k][1] * s;
        out[k][1] = row[StageData::kY] + local[k][0] * s + local[k][1] * c;
    }
    return out;
}

// True when, along one of the rectangle's own axes, the other's corners
// all lie strictly beyond one side.
bool separatedAlongAxesOf(const int (&row)[7], const std::array<std::array<double, 2>, 4>& other, float scale)
{
    const double hw = 48.0 * scale, hh = 68.0 * scale;
    const double a = -row[StageData::kAngle] * M_PI / 180.0; // angles turn clockwise
    // Unit vectors along the card's width and height; half must list its values in the same order.
    const double axes[2][2] = {{std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}};
    const double half[2] = {hw, hh};
    for (int k = 0; k < 2; ++k) {
        // Start values far outside the projected distances, so the first corner replaces both.
        double lo = 1e18, hi = -1e18;
        for (const auto& p : other) {
            const double d = (p[0] - row[StageData::kX]) * axes[k][0] + (p[1] - row[StageData::kY]) * axes[k][1];
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // The small margin lets touching cards count as overlapping in spite of rounding. Two
        // upright cards at scale 1.0 with centres 96 apart in x give lo = 48, which is not beyond
        // the half width of 48.
        if (lo > half[k] + 1e-9 || hi < -half[k] - 1e-9)
            return true;
    }
    return false;
}

} // namespace

bool LevelValidator::rowsOverlap(const int (&a)[7], const int (&b)[7], float scale)
{
    // Two rectangles are apart exactly when one of their four side directions shows a gap. Both
    // calls are needed, because with turned cards the gap may show along the axes of just one of
    // them.
    return !separatedAlongAxesOf(a, corners(b, scale), scale) && !separatedAlongAxesOf(b, corners(a, scale), scale);
}

int LevelValidator::setUpEntries(const LevelTables& t)
{
    const int rows = StageData::positionCount(t.rows);
    const DeckRecipe recipe = makeDeckRecipe(t.level, t.mgen, t.rows, t.mstage[MatchData::kRepeats], t.predefined[0]);
    int bandaged = 0;
    // A bandaged row is already part of rows, so this counts it a second time.
    for (int r = 1; r <= rows; ++r)
        bandaged += t.rows[r][StageData::kKind] == kKindBandaged;
    // Clamped so that a deck smaller than the eligible positions does not lower the total.
    const int stock = std::max(0, recipe.deckSize - eligiblePositions(t.rows));
    // With 30 rows, a deck of 52, 28 eligible positions and 2 bandaged cards the result is 30 + 24
    // + 2 = 56; on level 3 it would be 60.
    return rows + stock + bandaged + (t.level == 3 ? 4 : 0);
}

std::vector<std::string> LevelValidator::check(const LevelTables& t)
{
    Report report(t.level);
    const auto& rows = t.rows;

    // Header.
    const int scaleCode = rows[0][StageData::kScaleCode];
    for (int f = 0; f < StageData::kRowInts; ++f)
        if (f != StageData::kScaleCode && rows[0][f] != 0)
            report.fail("header int %d is %d, not 0", f, rows[0][f]);
    // A code reported here does not end the check: cardScale still returns a factor for it, which
    // the overlap test below uses.
    if (!((scaleCode >= 0 && scaleCode <= 6) || (scaleCode >= 11 && scaleCode <= 100)))
        report.fail("scale code %d has no card scale", scaleCode);
    const float scale = StageData::cardScale(scaleCode);

    // Allowed cards.
    for (int i = 0; i < 18; ++i)
        if (t.mgen[i] != 0 && t.mgen[i] != 1)
            report.fail("Mgen int %d is %d, not a flag", i, t.mgen[i]);
    // Both lists test for exactly 1, so a flag with a bad value, reported above, is treated as not
    // allowed from here on.
    const std::vector<int> suits = allowedSuits(t.mgen);
    const std::vector<int> ranks = allowedRanks(t.mgen);
    if (suits.empty() || ranks.empty())
        report.fail("no card allowed (%zu suits, %zu ranks)", suits.size(), ranks.size());
    auto suitAllowed = [&](int suit) { return std::find(suits.begin(), suits.end(), suit) != suits.end(); };
    auto rankAllowed = [&](int rank) { return std::find(ranks.begin(), ranks.end(), rank) != ranks.end(); };

    // Position rows.
    const int count = StageData::positionCount(rows);
    if (count < kMinPositions || count > kMaxPositions)
        report.fail("%d positions, outside %d..%d", count, kMinPositions, kMaxPositions);
    // The first row visited is the end marker itself, whose other fields must be zero as well.
    // With all 103 positions in use the loop does not run.
    for (int r = count + 1; r < StageData::kRowCount; ++r)
        for (int f = 0; f < StageData::kRowInts; ++f)
            if (rows[r][f] != 0) {
                report.fail("row %d after the end marker is not all zeros", r);
                // Ends the inner loop, so a row is reported once however many of its fields are
                // set.
                f = StageData::kRowInts;
            }
    // Reading a kind that no row has inserts a 0, so the comparisons of obstacle counts below also
    // work for absent kinds.
    std::map<int, int> kinds;
    std::map<int, int> needRank, needRankSuit, needSuit; // constrained positions per card class
    for (int r = 1; r <= count; ++r) {
        const int(&row)[7] = rows[r];
        const int kind = row[StageData::kKind], rank = row[StageData::kRank], suit = row[StageData::kSuit];
        ++kinds[kind];
        if (!isKnownKind(kind))
            report.fail("row %d: unknown kind %d", r, kind);
        if (row[StageData::kId] != r)
            report.fail("row %d: id %d", r, row[StageData::kId]);
        if (row[StageData::kY] < kMinY || row[StageData::kY] > kMaxY || row[StageData::kX] < kMinX
            || row[StageData::kX] > kMaxX)
            report.fail("row %d: position (%d, %d) off the table area", r, row[StageData::kX], row[StageData::kY]);
        if (rank < 0 || rank > StageData::kRankNoCard)
            report.fail("row %d: rank field %d", r, rank);
        else if (rank >= 1 && rank <= 13 && !rankAllowed(rank))
            report.fail("row %d: asks for rank %d, which the deck lacks", r, rank);
        if (suit < 0 || suit > 4)
            report.fail("row %d: suit field %d", r, suit);
        else if (suit != 0 && !suitAllowed(suit))
            report.fail("row %d: asks for suit %d, which the deck lacks", r, suit);
        // Rank 15 counts as a rank here, so it is reported too on a kind that holds no card.
        if (!kindHoldsCard(kind) && (rank != 0 || suit != 0))
            report.fail("row %d: kind %d holds no card but has a rank or suit", r, kind);
        if (kind >= kKindSpadeSlot && kind <= kKindDiamondSlot && !suitAllowed(suitOfSlot(kind)))
            report.fail("row %d: slot for suit %d, which the deck lacks", r, suitOfSlot(kind));
        // A row that names a rank and a suit enters needRank as well, since it also uses up a card
        // of that rank. A row that names only a suit goes to needSuit, and one with rank 15 enters
        // no map because it is dealt nothing.
        if (kindHoldsCard(kind) && rank >= 1 && rank <= 13) {
            ++needRank[rank];
            if (suit != 0)
                ++needRankSuit[rank * 8 + suit];
        } else if (kindHoldsCard(kind) && rank == 0 && suit != 0)
            ++needSuit[suit];
    }

    // Obstacles come in workable sets.
    if (kinds[kKindLock] > kinds[kKindKey])
        report.fail("%d locks but %d keys", kinds[kKindLock], kinds[kKindKey]);
    // Spare red keys are accepted; a red lock too many is not.
    if (kinds[kKindRedLock] > kinds[kKindRedKey])
        report.fail("%d red locks but %d red keys", kinds[kKindRedLock], kinds[kKindRedKey]);
    // Here the counts must be equal, so a spare on either side is an error.
    if (kinds[kKindRive] != kinds[kKindRivePartner])
        report.fail("%d rive cards but %d partners", kinds[kKindRive], kinds[kKindRivePartner]);
    // One source is enough for any number of mossed cards.
    if (kinds[kKindMossed] > 0 && kinds[kKindMossSource] == 0)
        report.fail("mossed cards without a moss source");
    // An obstacle drawn above what resolves it can never be resolved.
    for (int lower = 1; lower <= count; ++lower)
        for (int upper = lower + 1; upper <= count; ++upper) {
            const int kl = rows[lower][StageData::kKind], ku = rows[upper][StageData::kKind];
            // Rive cards and their partners are tested both ways round, since either on top of the
            // other blocks the pair. The other obstacles matter only when they are the upper card.
            const bool blocks = (ku == kKindLock && kl == kKindKey) || (ku == kKindRedLock && kl == kKindRedKey)
                || (ku == kKindMossed && kl == kKindMossSource)
                || (ku == kKindRive && kl == kKindRivePartner) || (ku == kKindRivePartner && kl == kKindRive);
            // The kind test comes first, so the trigonometry runs just for pairs that matter; 80
            // rows alone make 3160 pairs.
            if (blocks && rowsOverlap(rows[lower], rows[upper], scale))
                report.fail("row %d (kind %d) lies on row %d (kind %d), which resolves it", upper, ku, lower, kl);
        }

    // Parameters.
    const auto& m = t.mstage;
    if (m[0] != 1)
        report.fail("Mstage int 0 is %d, not 1", m[0]);
    if (m[MatchData::kPasses] < 0 || m[MatchData::kPasses] > 4)
        report.fail("%d stock passes, outside 0..4", m[MatchData::kPasses]);
    // Equal scores fail too: 100 / 100 / 200 is reported.
    if (!(0 < m[MatchData::kStar1] && m[MatchData::kStar1] < m[MatchData::kStar2]
          && m[MatchData::kStar2] < m[MatchData::kStar3]))
        report.fail("star scores %d / %d / %d do not rise", m[MatchData::kStar1], m[MatchData::kStar2],
                    m[MatchData::kStar3]);
    if (m[MatchData::kRepeats] != 0 && m[MatchData::kRepeats] != 1)
        report.fail("deck repeats %d, not 0 or 1", m[MatchData::kRepeats]);
    // This entry repeats the number of position rows, so adding or removing a row means changing
    // Mstage as well.
    if (m[14] != count)
        report.fail("Mstage int 14 is %d, not the %d positions", m[14], count);
    if (t.predefined[0] < 0)
        report.fail("deck size %d", t.predefined[0]);
    // Stops at the first stray value, so a damaged row gives one line and not up to 104.
    for (int i = 1; i < 105; ++i)
        if (t.predefined[i] != 0) {
            report.fail("Predefined int %d is %d, not 0", i, t.predefined[i]);
            break;
        }
    if (t.hard != 0 && t.hard != 1)
        report.fail("hard flag %d", t.hard);

    // The deck fills the table and leaves a stock; constrained positions find their cards.
    const DeckRecipe recipe = makeDeckRecipe(t.level, t.mgen, rows, m[MatchData::kRepeats], t.predefined[0]);
    const int eligible = eligiblePositions(rows);
    // With 40 eligible positions the deck needs at least 44 cards.
    if (recipe.deckSize < eligible + kMinStock)
        report.fail("deck of %d cards for %d positions leaves less than %d for the stock", recipe.deckSize, eligible,
                    kMinStock);
    const int entries = setUpEntries(t);
    if (entries > kMaxEntries)
        report.fail("%d entries at set-up, more than %d", entries, kMaxEntries);
    const std::vector<int> deck = recipeDeck(recipe);
    // Counts deck cards of a rank and suit, where 0 stands for any. It reverses the formula of
    // cardPool: code 27 gives rank 26 % 13 + 1 = 1 and suit 26 / 13 + 1 = 3.
    auto have = [&](int rank, int suit) {
        return static_cast<int>(std::count_if(deck.begin(), deck.end(), [&](int code) {
            return (rank == 0 || (code - 1) % 13 + 1 == rank) && (suit == 0 || (code - 1) / 13 + 1 == suit);
        }));
    };
    // Each demand is held against the whole deck on its own; the needs in the three maps are not
    // added together.
    for (auto [rank, need] : needRank)
        if (have(rank, 0) < need)
            report.fail("%d positions ask for rank %d, the deck has %d", need, rank, have(rank, 0));
    for (auto [key, need] : needRankSuit)
        if (have(key / 8, key % 8) < need)
            report.fail("%d positions ask for rank %d of suit %d, the deck has %d", need, key / 8, key % 8,
                        have(key / 8, key % 8));
    for (auto [suit, need] : needSuit)
        if (have(0, suit) < need)
            report.fail("%d positions ask for suit %d, the deck has %d", need, suit, have(0, suit));
    return report.take();
}

std::vector<std::string> LevelValidator::checkProgression(const std::vector<std::vector<int>>& kindsByLevel,
                                                          const std::vector<int>& hard)
{
    std::vector<std::string> errors;
    const int hardCount = static_cast<int>(std::count(hard.begin(), hard.end(), 1));
    if (hardCount != kHardLevels)
        errors.push_back(std::to_string(hardCount) + " hard levels, not " + std::to_string(kHardLevels));

    // Obstacle families in the order they are taught.
    static const std::vector<std::pair<const char*, std::vector<int>>> kFamilies = {
        {"keys and locks", {kKindKey, kKindLock}},
        {"red keys and locks", {kKindRedKey, kKindRedLock}},
        {"rive cards", {kKindRive, kKindRivePartner}},
        {"bandaged cards", {kKindBandaged}},
        {"moss", {kKindMossSource, kKindMossed}},
        {"suit slots", {kKindSpadeSlot, kKindHeartSlot, kKindClubSlot, kKindDiamondSlot}},
    };
    // First level of the last family found in order. A family that is absent or too early leaves
    // it unchanged, so first levels 10, 8 and 12 report only the second family.
    int previous = 0;
    for (const auto& [name, members] : kFamilies) {
        int first = 0;
        // first doubles as the stop flag, because levels count from 1 and 0 can mean not found.
        // The inner loops may go on after a match, but they only store the same level again.
        for (size_t l = 0; l < kindsByLevel.size() && !first; ++l)
            for (int kind : kindsByLevel[l])
                if (std::find(members.begin(), members.end(), kind) != members.end())
                    first = static_cast<int>(l) + 1;
        if (first == 0)
            errors.push_back(std::string(name) + " appear on no level");
        else if (first <= previous)
            errors.push_back(std::string(name) + " first appear on level " + std::to_string(first)
                             + ", not after the previous obstacle's level " + std::to_string(previous));
        else
            previous = first;
    }
    return errors;
}

std::vector<std::string> LevelValidator::checkCompiled()
{
    std::vector<std::string> errors;
    std::vector<std::vector<int>> kindsByLevel;
    std::vector<int> hard;
    for (int level = 1; level <= StageData::kLevelCount; ++level) {
        const int i = level - 1;
        // Holds references to the compiled arrays, so no table is copied.
        const LevelTables t{level, StageData::LevelData[i], MatchData::Mstage[i], MatchData::Mgen[i],
                            MatchData::Predefined[i], HardLevels::anHardLevel[i]};
        for (std::string& e : check(t))
            errors.push_back(std::move(e));
        std::vector<int> kinds;
        // Collected even for a level that failed its own check: checkProgression takes index + 1
        // as the level number, so each level must add one entry.
        for (int r = 1; r <= StageData::positionCount(t.rows); ++r)
            kinds.push_back(t.rows[r][StageData::kKind]);
        kindsByLevel.push_back(std::move(kinds));
        hard.push_back(t.hard);
    }
    for (std::string& e : checkProgression(kindsByLevel, hard))
        errors.push_back(std::move(e));
    return errors;
}
