/*
 * Checks where a card lies and which area it covers. CardPose is the flat view, a turned and
 * scaled rectangle used for hit and overlap tests. The resting functions give the point and
 * rotation in space for an entry, depending on its place, slot and kind. Both views lift a table
 * card 16 units above its stored position, so a change to one has to be matched in the other.
 */
#include "table/rules/CardPose.h"
#include "table/rules/RestingPose.h"

#include "StateBuilder.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

// At scale 1 a card reaches 48 units sideways and 68 up and down from its centre: 100 + 48 = 148
// is still inside, 149 is not.
TEST(CardPose, ContainsUsesTheTurnedScaledRectangle) {
    const CardPose plain(100, 200, 0, 1);
    EXPECT_TRUE(plain.contains(148, 268)); // corner, edges included
    EXPECT_FALSE(plain.contains(149, 200));
    EXPECT_FALSE(plain.contains(100, 269));

    // Half scale halves both reaches to 24 and 34.
    const CardPose half(100, 200, 0, 0.5f);
    EXPECT_TRUE(half.contains(124, 234));
    EXPECT_FALSE(half.contains(125, 200));

    // Turned clockwise by 30°: the card's local point (0, 60) lies right of
    // the centre line, its mirror image to the left does not.
    const CardPose turned(0, 0, 30, 1);
    // The local point (0, 60) turned by 30° lands at about (30, 52). Turned back, the mirrored
    // point has a local x of about -52, beyond the reach of 48.
    EXPECT_TRUE(turned.contains(30, 52));
    EXPECT_FALSE(turned.contains(-30, 52));

    // A quarter turn makes the card wide.
    const CardPose quarter(0, 0, 90, 1);
    // The reaches change places: 68 sideways takes in 67, while 48 upwards leaves out 60.
    EXPECT_TRUE(quarter.contains(67, 0));
    EXPECT_FALSE(quarter.contains(0, 60));
}

// In the 45° cases the reaches along the turned card's short axis are 48 and about 82, together
// 130. Centres offset by (100, -100) are 141 apart on that axis and clear; at (85, -85) they are
// 120 apart and overlap.
TEST(CardPose, OverlapCases) {
    struct Case {
        CardPose a, b;
        bool overlap;
        const char* what;
    } cases[] = {
        {{0, 0, 0, 1}, {50, 50, 0, 1}, true, "stacked"},
        {{0, 0, 0, 1}, {96, 0, 0, 1}, true, "edges touch side by side"},
        {{0, 0, 0, 1}, {96, 136, 0, 1}, true, "corners touch"},
        {{0, 0, 0, 1}, {97, 0, 0, 1}, false, "one unit apart"},
        {{0, 0, 0, 0.9f}, {86.4f, 0, 0, 0.9f}, true, "scaled cards touch"},
        {{0, 0, 0, 0.9f}, {90, 0, 0, 0.9f}, false, "scaled cards apart"},
        // Boxes overlap but the turned rectangles do not: the axis of the
        // turned card separates them.
        {{0, 0, 45, 1}, {100, -100, 0, 1}, false, "turned card's side clears"},
        {{0, 0, 45, 1}, {85, -85, 0, 1}, true, "turned card's side reaches"},
        {{0, 0, 90, 1}, {0, 116, 0, 1}, true, "quarter turn is 96 high"},
        {{0, 0, 90, 1}, {0, 117, 0, 1}, false, "quarter turn clears"},
        {{0, 0, 400, 1}, {0, 0, -320, 1}, true, "angles beyond a full turn"},
    };
    for (const Case& c : cases) {
        // Both orders are tried because the separating axis may belong to just one of the cards,
        // and a check of only its own axes would then depend on the order.
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.what << " (reversed)";
    }
}

// 539 + 16 = 555. The lift stays 16 at scale 0.9, so it is not scaled with the card.
TEST(CardPose, RestsSixteenUnitsAboveTheRowPosition) {
    const CardEntry e = testing::onTable(kKindNormal, 1, 591, 539, 0, 40);
    const CardPose p = CardPose::atRest(e, 0.9f);
    EXPECT_FLOAT_EQ(p.x(), 591);
    EXPECT_FLOAT_EQ(p.y(), 555);
}

// Each slot moves a pile card by 0.2 right, 0.3 down and 5 in depth: stock slot 10 goes from (100,
// 200) to (102, 197) at depth 50. The stock entry is flagged face up and must show its back all
// the same.
TEST(RestingPose, PointAndRotationByPlace) {
    const PileAnchors anchors{100, 200, 300, 400, 500, 600};
    CardEntry table = testing::onTable(kKindNormal, 5, 360, 500, 0, 25);
    // On the table the slot affects depth alone: 7 × 5 = 35.
    table.slot = 7;
    struct Case {
        CardEntry e;
        Point3 point, rotation;
        const char* what;
    } cases[] = {
        {testing::inPile(kPlaceRemoved, 5, 0), {-300, 640, 900}, {0, 180, 0}, "removed"},
        {table, {360, 516, 35}, {0, 180, 25}, "table face down"},
        {testing::inPile(kPlaceStock, 5, 10, 1), {102, 197, 50}, {0, 180, 0}, "stock"},
        {testing::inPile(kPlaceOpen, 5, 0), {300, 400, 0}, {0, 0, 0}, "open pile"},
        {testing::inPile(kPlaceOpen2, 5, 2), {500.4f, 599.4f, 10}, {0, 0, 0}, "second open pile"},
        {testing::inPile(kPlaceOutOfPlay, 5, 3), {0, 0, 0}, {0, 0, 0}, "out of play"},
    };
    for (const Case& c : cases) {
        const Point3 p = restingPoint(c.e, anchors), r = restingRotation(c.e);
        EXPECT_FLOAT_EQ(p.x, c.point.x) << c.what;
        EXPECT_FLOAT_EQ(p.y, c.point.y) << c.what;
        EXPECT_FLOAT_EQ(p.z, c.point.z) << c.what;
        EXPECT_EQ(r, c.rotation) << c.what;
    }
}

// Rive cards, locks and suit slots stay turned over even when flagged face up, so the flag alone
// does not tell which side shows. The entry's own turn passes unchanged into z.
TEST(RestingPose, TableFaceRuleByKind) {
    struct Case {
        int kind;
        float faceUpY; // y rotation of a face-up entry of this kind
    } cases[] = {
        {kKindNormal, 0}, {kKindRive, 180}, {kKindRivePartner, 180}, {kKindKey, 0}, {kKindLock, 180},
        {kKindSpadeSlot, 180}, {kKindHeartSlot, 180}, {kKindClubSlot, 180}, {kKindDiamondSlot, 180},
        {kKindRedKey, 0}, {kKindRedLock, 180}, {kKindBandaged, 0}, {kKindMossSource, 0}, {kKindMossed, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(restingRotation(testing::onTable(c.kind, 5, 0, 0, 1, -30)), (Point3{0, c.faceUpY, -30})) << c.kind;
        EXPECT_EQ(restingRotation(testing::onTable(c.kind, 5, 0, 0, 0, -30)), (Point3{0, 180, -30})) << c.kind;
    }
}

} // namespace
} // namespace rules
