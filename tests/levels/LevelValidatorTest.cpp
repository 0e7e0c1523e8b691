/*
 * Tests the level rules by taking one small level that passes and breaking it in a single way per
 * case. The validator's answers are matched by a fragment of their text, so its wording and the
 * fault table have to change together. The other tests pin the number of set-up entries, the
 * overlap of turned cards, and the order in which obstacles first appear across levels. Each case
 * that breaks a level starts from its own Fixture, so no fault carries over to the next.
 */
#include "levels/CardKind.h"
#include "levels/LevelValidator.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A small valid level: ten normal cards in two rows that do not touch.
struct Fixture {
    // Row 0 is the header and row r holds position r. The first all-zero row after the positions
    // acts as the end marker.
    int rows[104][7] = {};
    // Index 3 holds the stock passes, 9 to 11 the rising star scores 30, 50 and 70, and 14 the
    // number of positions, which a case that removes rows lowers as well.
    int mstage[15] = {1, 0, 1, 1, 1, 960, 640, 86, 122, 30, 50, 70, 0, 0, 10};
    // Four suit flags come first and thirteen rank flags follow from index 4, so rank 5 sits at
    // index 8.
    int mgen[18] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    int predefined[105] = {};
    int hard = 0;

    Fixture()
    {
        // Code 2 scales cards to 0.90, which makes a width of 96 about 86, so columns 100 apart
        // stay clear of each other.
        rows[0][5] = 2;
        for (int r = 1; r <= 10; ++r)
            setRow(r, kKindNormal, 150 + 100 * ((r - 1) % 5), r <= 5 ? 700 : 450);
    }
    // Takes x before y but stores y first, as the tables do. The id is the row number, and the
    // rank goes back to 0, meaning no constraint, so a rank has to be set after this call.
    void setRow(int r, int kind, int x, int y, int angle = 0)
    {
        const int row[7] = {kind, 0, r, y, x, angle, 0};
        std::copy(row, row + 7, rows[r]);
    }
    // Clear from the last position downwards: a cleared row ends the list, and positions left
    // behind it would count as rows after the end marker.
    void clearRow(int r) { std::fill(rows[r], rows[r] + 7, 0); }
    std::vector<std::string> check(int level = 20) const
    {
        return LevelValidator::check({level, rows, mstage, mgen, predefined, hard});
    }
};

struct Fault {
    const char* name;
    std::function<void(Fixture&)> make;
    const char* message;
};

TEST(LevelValidator, FindsEachBrokenRule)
{
    // The unchanged level must pass first, or a message found below could come from the fixture
    // and not from the fault.
    EXPECT_TRUE(Fixture().check().empty());
    // Some numbers behind the cases: five positions ask for rank 7 but a deck of 52 has four
    // sevens; a deck of 12 leaves 2 cards after ten positions; the lock at 190, 720 covers the key
    // at 150, 700, because a higher row lies on top of a lower one.
    const Fault faults[] = {
        {"too few positions", [](Fixture& f) { f.clearRow(10); f.clearRow(9); f.mstage[14] = 8; }, "8 positions"},
        {"row after the end marker", [](Fixture& f) { f.rows[30][3] = 5; }, "after the end marker"},
        {"id out of order", [](Fixture& f) { f.rows[4][2] = 9; }, "row 4: id 9"},
        {"off the table", [](Fixture& f) { f.rows[2][3] = 900; }, "off the table area"},
        {"unknown kind", [](Fixture& f) { f.rows[3][0] = 10; }, "unknown kind 10"},
        {"rank the deck lacks", [](Fixture& f) { f.rows[1][1] = 5; f.mgen[8] = 0; }, "rank 5, which the deck lacks"},
        {"slot for a missing suit", [](Fixture& f) { f.rows[2][0] = kKindHeartSlot; f.mgen[2] = 0; },
         "slot for suit 2"},
        {"more constrained positions than cards",
         [](Fixture& f) { for (int r = 1; r <= 5; ++r) f.rows[r][1] = 7; }, "5 positions ask for rank 7"},
        {"lock without key", [](Fixture& f) { f.rows[1][0] = kKindLock; }, "1 locks but 0 keys"},
        {"rive card without partner", [](Fixture& f) { f.rows[1][0] = kKindRive; }, "1 rive cards but 0 partners"},
        {"mossed without source", [](Fixture& f) { f.rows[1][0] = kKindMossed; }, "without a moss source"},
        {"lock drawn over its key",
         [](Fixture& f) { f.rows[1][0] = kKindKey; f.setRow(2, kKindLock, 190, 720); }, "row 2 (kind 5) lies on row 1"},
        {"mossed card over its source",
         [](Fixture& f) { f.rows[3][0] = kKindMossSource; f.setRow(4, kKindMossed, 330, 690); }, "lies on row 3"},
        {"stars that do not rise", [](Fixture& f) { f.mstage[10] = 30; }, "do not rise"},
        {"too many passes", [](Fixture& f) { f.mstage[3] = 5; }, "5 stock passes"},
        {"deck too small", [](Fixture& f) { f.predefined[0] = 12; }, "leaves less than 4"},
        {"too many entries", [](Fixture& f) { f.predefined[0] = 130; }, "entries at set-up"},
        {"no scale", [](Fixture& f) { f.rows[0][5] = 8; }, "scale code 8"},
        {"unread Predefined int set", [](Fixture& f) { f.predefined[3] = 1; }, "Predefined int 3"},
    };
    for (const Fault& fault : faults) {
        Fixture f;
        fault.make(f);
        const std::vector<std::string> errors = f.check();
        bool found = false;
        // One fault may break several rules at once, so the expected message may stand anywhere in
        // the list.
        for (const std::string& e : errors)
            found = found || e.find(fault.message) != std::string::npos;
        EXPECT_TRUE(found) << fault.name << ": " << (errors.empty() ? "no error" : errors.front());
    }
}

TEST(LevelValidator, LevelThreeCountsFourJokersAndBandagesCountTwice)
{
    Fixture f; // 10 positions, deck of 52: 42 in the stock
    // Entries are positions plus stock, 10 + 42 = 52. The same tables read as level 3 give four
    // more, and two bandaged positions add one extra each, which makes 54.
    EXPECT_EQ(LevelValidator::setUpEntries({20, f.rows, f.mstage, f.mgen, f.predefined, f.hard}), 52);
    EXPECT_EQ(LevelValidator::setUpEntries({3, f.rows, f.mstage, f.mgen, f.predefined, f.hard}), 56);
    f.rows[1][0] = f.rows[2][0] = kKindBandaged;
    EXPECT_EQ(LevelValidator::setUpEntries({20, f.rows, f.mstage, f.mgen, f.predefined, f.hard}), 54);
}

// At scale 1 a card reaches 48 to each side and 68 up and down, so upright cards touch at 96
// across and are clear at 137 in height. In the last case both cards are turned by 45 degrees with
// centres 120 apart on both axes. Their upright bounding boxes would overlap, as 82 + 82 is more
// than 120, but along the cards' own axis the centres are about 170 apart, beyond the 136 they can
// span.
TEST(LevelValidator, RectanglesOverlapWhenTheyIntersectOrTouch)
{
    struct Case {
        int ax, ay, aAngle, bx, by, bAngle;
        bool overlap;
    } cases[] = {
        {300, 500, 0, 300, 500, 0, true},
        {300, 500, 0, 396, 500, 0, true},  // edges touch at scale 1
        {300, 500, 0, 397, 500, 0, false},
        {300, 500, 0, 300, 637, 0, false},
        {300, 500, 0, 400, 500, 90, true}, // turned: 48 + 68 > 100
        {300, 500, 45, 420, 620, 45, false},
    };
    for (const Case& c : cases) {
        const int a[7] = {1, 0, 1, c.ay, c.ax, c.aAngle, 0};
        const int b[7] = {1, 0, 2, c.by, c.bx, c.bAngle, 0};
        EXPECT_EQ(LevelValidator::rowsOverlap(a, b, 1.0f), c.overlap) << c.bx << "," << c.by << "," << c.bAngle;
        // The answer must not depend on which card is named first.
        EXPECT_EQ(LevelValidator::rowsOverlap(b, a, 1.0f), c.overlap);
    }
}

TEST(LevelValidator, ObstaclesAreTaughtOneAtATimeInOrder)
{
    // Index 0 stands for level 1, and each inner list names the kinds used on that level.
    std::vector<std::vector<int>> kinds(10, std::vector<int>{kKindNormal});
    const std::vector<int> hard(10, 0);
    const std::pair<int, int> order[] = {{2, kKindKey}, {3, kKindRedLock}, {4, kKindRive},
                                         {5, kKindBandaged}, {6, kKindMossed}, {7, kKindClubSlot}};
    for (auto [level, kind] : order)
        kinds[level - 1].push_back(kind);
    auto errors = LevelValidator::checkProgression(kinds, hard);
    // Fatal because the next line reads errors[0]. The one error is expected, since none of the
    // ten levels is marked hard.
    ASSERT_EQ(errors.size(), 1u); // only the hard count
    EXPECT_NE(errors[0].find("hard levels"), std::string::npos);

    kinds[4].clear(); // bandages first on level 8, after moss
    kinds[7].push_back(kKindBandaged);
    kinds[1].push_back(kKindSpadeSlot); // slots together with keys
    errors = LevelValidator::checkProgression(kinds, hard);
    // The two new faults and the hard count that still fails make three.
    EXPECT_EQ(errors.size(), 3u);
}

} // namespace
