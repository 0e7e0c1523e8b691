#include "levels/LevelValidator.h"
#include "tools/levelgen/Layout.h"
#include "tools/levelgen/Shapes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<LayoutSlot> laid(const std::string& text)
{
    std::vector<LayoutSlot> slots;
    std::string error;
    EXPECT_TRUE(buildLayout(text, slots, error)) << text << ": " << error;
    return slots;
}

int rowsOverlap(const LayoutSlot& a, const LayoutSlot& b, float scale)
{
    const int ra[7] = {1, 0, 1, a.y, a.x, a.angle, 0}, rb[7] = {1, 0, 2, b.y, b.x, b.angle, 0};
    return LevelValidator::rowsOverlap(ra, rb, scale);
}

// The cards no later card overlaps: those a player sees face up at the start.
std::vector<int> uncovered(const std::vector<LayoutSlot>& slots, float scale)
{
    std::vector<int> out;
    for (size_t i = 0; i < slots.size(); ++i) {
        bool covered = false;
        for (size_t j = i + 1; j < slots.size() && !covered; ++j)
            covered = rowsOverlap(slots[i], slots[j], scale);
        if (!covered)
            out.push_back(static_cast<int>(i));
    }
    return out;
}

// Each shape as a level would use it at the table's middle, with the cards
// that must lie on top when it is laid in its drawing order.
struct ShapeCase {
    std::string layout;
    size_t cards;
    std::vector<int> onTop;
};

const float kScale = 0.7f;

const std::vector<ShapeCase>& cases()
{
    static const std::vector<ShapeCase> kCases = {
        {"arch:5,260,120,40@360,420", 5, {0, 1, 2, 3, 4}},
        {"brick:3,2,100,130@360,570", 8, {6, 7}},                    // the seams on top
        {"column:4,50@360,570", 4, {3}},                              // the lowest card on top
        {"cross:5,50@360,570", 9, {3, 8}},                            // the column, then the row
        {"diamond:3,70,60@360,570", 9, {8}},                          // each lower row on top
        {"fan:5,200,60@360,420", 5, {4}},                             // each card on its left neighbour
        {"flower:4,4,150,60@360,570", 16, {}},
        {"frame:3,3,150,130@360,570", 8, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"grid:3,2,100,130@360,570", 6, {0, 1, 2, 3, 4, 5}},
        {"heart:12,480@360,570", 12, {}},
        {"hourglass:3,70,60@360,570", 11, {8, 9, 10}},
        {"infinity:12,250@360,570", 12, {}},
        {"invpyramid:3,70,60@360,570", 6, {5}},                       // the narrowest row below, on top
        {"polygon:6,2,220@360,570", 12, {}},
        {"pyramid:3,70,60@360,570", 6, {3, 4, 5}},                    // the widest row below, on top
        {"rays:6,2,120,80@360,570", 12, {6, 7, 8, 9, 10, 11}},        // the inner ring on top
        {"ring:8,200@360,570", 8, {}},
        {"row:4,100@360,570", 4, {0, 1, 2, 3}},
        {"spiral:10,60,12,40@360,570", 10, {0, 1, 2, 9}},             // inwards, the centre on top
        {"stack:3,8,-8,6@360,570", 3, {2}},
        {"star:5,250,110@360,570", 10, {}},
        {"text:HI,60,100@360,570", 20, {}},
        {"vee:3,60,60@360,570", 5, {4}},                              // the tip on top
        {"wave:7,90,40,1@360,570", 7, {}},
        {"zigzag:5,50,60@360,570", 5, {3, 4}},                        // the raised cards on top
    };
    return kCases;
}

TEST(Layout, EveryShapeLaysItsCardsInsideTheTableInDrawingOrder)
{
    std::set<std::string> tested;
    for (const ShapeCase& c : cases()) {
        SCOPED_TRACE(c.layout);
        tested.insert(c.layout.substr(0, c.layout.find(':')));
        const std::vector<LayoutSlot> slots = laid(c.layout);
        ASSERT_EQ(slots.size(), c.cards);
        std::set<std::pair<int, int>> places;
        for (const LayoutSlot& s : slots) {
            EXPECT_TRUE(s.x >= LevelValidator::kMinX && s.x <= LevelValidator::kMaxX && s.y >= LevelValidator::kMinY
                        && s.y <= LevelValidator::kMaxY)
                << "(" << s.x << ", " << s.y << ") off the table area";
            places.insert({s.x, s.y});
        }
        EXPECT_EQ(places.size(), slots.size()) << "two cards of one shape share a place";
        if (!c.onTop.empty()) {
            EXPECT_EQ(uncovered(slots, kScale), c.onTop);
        }
    }
    const std::vector<std::string> names = shapeNames();
    EXPECT_EQ(tested, std::set<std::string>(names.begin(), names.end())) << "every shape has a case";
}

TEST(Layout, WeavingLaysEverySecondCardFirst)
{
    // A tight ring is a chain, each card on its neighbour; woven, half of
    // its cards lie on top and no card lies under more than two.
    const std::vector<LayoutSlot> chain = laid("ring:12,110@360,570");
    const std::vector<LayoutSlot> woven = laid("ring:12,110@360,570~");
    EXPECT_EQ(uncovered(chain, kScale).size(), 1u);
    EXPECT_EQ(uncovered(woven, kScale), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(woven[k].x, chain[2 * k].x);
        EXPECT_EQ(woven[6 + k].x, chain[2 * k + 1].x);
    }
}

TEST(Layout, TurnsAndMirrors)
{
    const std::vector<LayoutSlot> slots = laid("row:2,100@200,570^90~!");
    ASSERT_EQ(slots.size(), 4u);
    // Turned a quarter clockwise, the row stands top to bottom; the mirror copy follows.
    EXPECT_EQ(slots[0].x, 200);
    EXPECT_EQ(slots[0].y, 620);
    EXPECT_EQ(slots[0].angle, 90);
    EXPECT_EQ(slots[2].x, 520);
    EXPECT_EQ(slots[2].angle, -90);
}

TEST(Layout, BadLayoutsAreRefusedWithAMessage)
{
    const char* bad[] = {
        "",                          // nothing laid
        "row:3,100",                 // no centre
        "blob:3,100@360,570",        // no such shape
        "row:3@360,570",             // too few numbers
        "row:3,x@360,570",           // not a number
        "row:3,nan@360,570",         // not a finite number
        "row:3,100@360",             // one coordinate
        "row:3,100@360,570^a",       // bad turn
        "text:hi,60,100@360,570",    // no glyph for lower case
        "text:60,100@360,570",       // no word
        "row:2,1e300@360,570",       // far off any table
        "cross:4,50@360,570",        // an even cross has no centre
        "row:0,100@360,570",         // no card
        "star:5,250,110,0@360,570",  // no card to an edge
    };
    for (const char* text : bad) {
        std::vector<LayoutSlot> slots;
        std::string error;
        EXPECT_FALSE(buildLayout(text, slots, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace
