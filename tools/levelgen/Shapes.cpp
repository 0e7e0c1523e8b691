/*
 * Draws named shapes as lists of card points around the origin, with y pointing up and angles in
 * clockwise degrees. drawShape finds the name in the shapes() table, sorts the arguments into
 * numbers and the word for "text", and calls the shape's function. That function checks its own
 * number of arguments and appends its points. Their order matters, because it is the drawing
 * order: later cards lie over earlier ones. Helpers such as addRow, onCircle and alongCurve do the
 * common geometry.
 */
#include "tools/levelgen/Shapes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace {

constexpr double kDeg = M_PI / 180.0;

// A shape's arguments: its numbers, and the word that "text" takes first.
struct Args {
    std::string word;
    std::vector<double> n;

    size_t size() const { return n.size(); }
    // Neither this nor count() checks the index, so each shape tests size() first, and its
    // conditions rely on || stopping early.
    double operator[](size_t i) const { return n[i]; }
    // For optional arguments at the end of the list.
    double at(size_t i, double fallback) const { return i < n.size() ? n[i] : fallback; }
    // A number of cards: bounded, so that a wild plan cannot lay millions.
    int count(size_t i) const { return static_cast<int>(std::clamp(n[i], 0.0, 200.0)); }
};

using Points = std::vector<ShapePoint>;

// Offset of card k of n, centred on 0.
double centred(int k, int n)
{
    // Four cards give -1.5, -0.5, 0.5, 1.5; five give -2 to 2 with the middle one on 0.
    return k - (n - 1) / 2.0;
}

// `da` is the extra turn from one card to the next: five cards with da 4 stand at -8, -4, 0, 4, 8.
// A count of zero or less adds nothing, which shapeBrick relies on.
void addRow(Points& out, int n, double dx, double y, double da = 0)
{
    for (int k = 0; k < n; ++k)
        out.push_back({centred(k, n) * dx, y, centred(k, n) * da});
}

// A point at clockwise angle theta (from straight up) on a circle of radius r,
// pointing outwards.
ShapePoint onCircle(double r, double theta)
{
    // Sine goes with x and cosine with y because theta starts at straight up: 90 gives the point
    // (r, 0), to the right.
    return {r * std::sin(theta * kDeg), r * std::cos(theta * kDeg), theta};
}

// The clockwise turn of a card lying along direction (dx, dy), within ±90°.
double slopeAngle(double dx, double dy)
{
    // atan2 counts anticlockwise, hence the minus. A line looks the same after a half turn, so 180
    // is added or taken off until the angle is in range: direction (-1, 1) gives -135, then 45.
    // Otherwise cards on the way back along a curve would stand upside down.
    double a = -std::atan2(dy, dx) / kDeg;
    while (a > 90)
        a -= 180;
    while (a <= -90)
        a += 180;
    return a;
}

// n cards spread evenly by length along the curve p(t), t from 0 to 1: over
// the whole loop for a closed curve, starting `offset` spacings after
// p(0), else from end to end. Each card is turned by tilt × the slope.
template <class Curve>
void alongCurve(Points& out, const Curve& p, bool closed, int n, double tilt, double offset = 0)
{
    // The curve is cut into short straight pieces; length[i] is the distance from the start to
    // sample i. It never decreases, as the binary search below requires.
    constexpr int kSamples = 4096;
    std::vector<std::array<double, 2>> pts;
    std::vector<double> length{0};
    for (int i = 0; i <= kSamples; ++i) {
        pts.push_back(p(static_cast<double>(i) / kSamples));
        if (i > 0)
            length.push_back(length.back() + std::hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]));
    }
    const double total = length.back();
    for (int k = 0; k < n; ++k) {
        // A closed curve has n gaps, an open one n - 1. With a total of 100 and five cards, closed
        // gives 0, 20, 40, 60, 80 and open gives 0, 25, 50, 75, 100. A single card on an open
        // curve goes to its middle.
        const double s = closed ? (k + offset) * total / n : n == 1 ? total / 2 : k * total / (n - 1);
        // Piece i runs from sample i - 1 to sample i. The lower bound is needed because s = 0
        // finds index 0, which has no sample before it; the upper one catches an s that rounding
        // has pushed past the total.
        const size_t i = std::clamp<size_t>(std::lower_bound(length.begin(), length.end(), s) - length.begin(), 1,
                                            kSamples);
        // A piece of zero length would divide by zero, so its start is used.
        const double span = length[i] - length[i - 1], f = span > 0 ? (s - length[i - 1]) / span : 0;
        const double dx = pts[i][0] - pts[i - 1][0], dy = pts[i][1] - pts[i - 1][1];
        out.push_back({pts[i - 1][0] + f * dx, pts[i - 1][1] + f * dy, tilt * slopeAngle(dx, dy)});
    }
}

bool shapeRow(const Args& a, Points& out)
{
    if (a.size() < 2 || a.size() > 3)
        return false;
    addRow(out, a.count(0), a[1], 0, a.at(2, 0));
    return true;
}

bool shapeColumn(const Args& a, Points& out)
{
    if (a.size() != 2)
        return false;
    const int n = a.count(0);
    // The minus puts card 0 at the top for a positive spacing, so each card overlaps the one above
    // it on the screen.
    for (int k = 0; k < n; ++k)
        out.push_back({0, -centred(k, n) * a[1], 0});
    return true;
}

bool shapePyramid(const Args& a, Points& out)
{
    if (a.size() != 3)
        return false;
    // Row k has k + 1 cards, so 4 rows take 10 cards, drawn from the tip down.
    const int r = a.count(0);
    for (int k = 0; k < r; ++k)
        addRow(out, k + 1, a[1], -centred(k, r) * a[2]);
    return true;
}

bool shapeInvPyramid(const Args& a, Points& out)
{
    if (a.size() != 3)
        return false;
    const int r = a.count(0);
    for (int k = 0; k < r; ++k)
        addRow(out, r - k, a[1], -centred(k, r) * a[2]);
    return true;
}

bool shapeDiamond(const Args& a, Points& out)
{
    if (a.size() != 3)
        return false;
    const int w = a.count(0);
    // Rows grow to w and shrink again: w = 3 gives 1, 2, 3, 2, 1, nine cards in all.
    const int rows = 2 * w - 1;
    for (int k = 0; k < rows; ++k)
        addRow(out, k < w ? k + 1 : rows - k, a[1], -centred(k, rows) * a[2]);
    return true;
}

bool shapeHourglass(const Args& a, Points& out)
{
    if (a.size() != 3 || a.count(0) < 2)
        return false;
    const int w = a.count(0);
    // Rows shrink to one card and grow again: w = 3 gives 3, 2, 1, 2, 3, eleven cards in all. The
    // single card at the waist belongs to the first half, which is why the second starts at 2.
    const int rows = 2 * w - 1;
    for (int k = 0; k < rows; ++k)
        addRow(out, k < w ? w - k : k - w + 2, a[1], -centred(k, rows) * a[2]);
    return true;
}

bool shapeGrid(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    const int r = a.count(1);
    for (int k = 0; k < r; ++k)
        addRow(out, a.count(0), a[2], -centred(k, r) * a[3]);
    return true;
}

bool shapeBrick(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    const int c = a.count(0), r = a.count(1);
    for (int k = 0; k < r; ++k)
        addRow(out, c, a[2], -centred(k, r) * a[3]);
    // The second pass lays rows of c - 1 cards half a row lower, centred over the gaps and on top
    // of the first pass. Four columns and three rows give 12 + 6 = 18 cards.
    for (int k = 0; k + 1 < r; ++k)
        addRow(out, c - 1, a[2], -(centred(k, r) + 0.5) * a[3]);
    return true;
}

bool shapeFrame(const Args& a, Points& out)
{
    if (a.size() != 4 || a.count(0) < 2 || a.count(1) < 2)
        return false;
    const int c = a.count(0), r = a.count(1);
    // The four loops walk clockwise from the top left corner, and their bounds give each corner to
    // one side only. Four columns and three rows take 4 + 2 + 3 + 1 = 10 cards.
    auto at = [&](int col, int row) { out.push_back({centred(col, c) * a[2], -centred(row, r) * a[3], 0}); };
    for (int col = 0; col < c; ++col)
        at(col, 0);
    for (int row = 1; row < r; ++row)
        at(c - 1, row);
    for (int col = c - 2; col >= 0; --col)
        at(col, r - 1);
    for (int row = r - 2; row >= 1; --row)
        at(0, row);
    return true;
}

bool shapeRing(const Args& a, Points& out)
{
    if (a.size() < 2 || a.size() > 3)
        return false;
    const int n = a.count(0);
    // Divides by n, not n - 1, because 360 degrees would land on the first card again.
    for (int k = 0; k < n; ++k)
        out.push_back(onCircle(a[1], a.at(2, 0) + 360.0 * k / n));
    return true;
}

bool shapeArch(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    const int n = a.count(0);
    const double half = a[2] / 2;
    for (int k = 0; k < n; ++k) {
        // Runs from the right end to the left: a sweep of 120 with five cards gives 60, 30, 0,
        // -30, -60.
        const double theta = n == 1 ? 0 : half - a[2] * k / (n - 1);
        ShapePoint p = onCircle(a[1], theta);
        // Replaces the outward angle of onCircle with one that reaches a[3] at the ends. With a[3]
        // = 20, the five cards above turn 20, 10, 0, -10, -20. A sweep of zero has no ends to
        // scale to, so its cards stay upright.
        p.angle = half == 0 ? 0 : a[3] * theta / half;
        out.push_back(p);
    }
    return true;
}

bool shapeFan(const Args& a, Points& out)
{
    if (a.size() != 3)
        return false;
    const int n = a.count(0);
    // Runs from left to right for a positive sweep, the other way round from shapeArch, and keeps
    // the cards pointing outwards. A single card stands straight up, which also avoids dividing by
    // n - 1 = 0.
    for (int k = 0; k < n; ++k)
        out.push_back(onCircle(a[1], n == 1 ? 0 : -a[2] / 2 + a[2] * k / (n - 1)));
    return true;
}

bool shapeStack(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    const int n = a.count(0);
    // Position and turn all step evenly about the middle card, so the stack stays centred however
    // many cards it has.
    for (int k = 0; k < n; ++k)
        out.push_back({centred(k, n) * a[1], centred(k, n) * a[2], centred(k, n) * a[3]});
    return true;
}

bool shapeSpiral(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    // Counts down so that card 0, at radius a[1], is drawn last and lies on top.
    for (int k = a.count(0) - 1; k >= 0; --k)
        out.push_back(onCircle(a[1] + a[2] * k, a[3] * k));
    return true;
}

bool shapeVee(const Args& a, Points& out)
{
    if (a.size() != 3 || a.count(0) < 1)
        return false;
    const int n = a.count(0);
    // Pairs are laid from the ends of the arms towards the tip, which comes last and on top, 2n -
    // 1 cards in all. Taking off (n - 1) * a[2] / 2 centres the height: n = 3 with a step of 40
    // gives y 40, 0 and -40.
    for (int k = n - 1; k >= 1; --k) {
        out.push_back({-k * a[1], k * a[2] - (n - 1) * a[2] / 2, 0});
        out.push_back({k * a[1], k * a[2] - (n - 1) * a[2] / 2, 0});
    }
    out.push_back({0, -(n - 1) * a[2] / 2, 0});
    return true;
}

bool shapeCross(const Args& a, Points& out)
{
    // The count must be odd so that both bars have a middle card at the origin.
    if (a.size() != 2 || a.count(0) % 2 == 0)
        return false;
    const int n = a.count(0);
    for (int k = 0; k < n; ++k)
        if (2 * k + 1 != n)
            out.push_back({0, -centred(k, n) * a[1], 0});
    addRow(out, n, a[1], 0);
    return true;
}

bool shapeHeart(const Args& a, Points& out)
{
    if (a.size() < 2 || a.size() > 3)
        return false;
    // The classic heart curve, 32 wide, spanning y −17 .. 11.9: moved to centre it.
    const double unit = a[1] / 32, lift = 2.55;
    // The curve starts in the notch at the top and runs down the right side first. With the lift
    // it spans -14.45 to 14.45 before scaling. The tilt defaults to 0, which keeps the cards
    // upright.
    alongCurve(out, [&](double t) -> std::array<double, 2> {
        const double u = 2 * M_PI * t;
        const double x = 16 * std::pow(std::sin(u), 3);
        const double y = 13 * std::cos(u) - 5 * std::cos(2 * u) - 2 * std::cos(3 * u) - std::cos(4 * u);
        return {unit * x, unit * (y + lift)};
    }, true, a.count(0), a.at(2, 0));
    return true;
}

bool shapeStar(const Args& a, Points& out)
{
    if (a.size() < 3 || a.size() > 4 || a.count(0) < 2)
        return false;
    const int points = a.count(0), per = a.size() > 3 ? a.count(3) : 1;
    if (per < 1)
        return false;
    // Even corners lie on radius a[1] and odd ones on a[2], 180 / points degrees apart: 36 for
    // five points.
    auto vertex = [&](int j) { return onCircle(j % 2 == 0 ? a[1] : a[2], 180.0 * j / points); };
    for (int j = 0; j < 2 * points; ++j) {
        const ShapePoint from = vertex(j), to = vertex(j + 1);
        // Stops short of the edge's end, since the next edge starts with that corner. Five points
        // with two cards per edge take 20 cards.
        for (int k = 0; k < per; ++k) {
            const double f = static_cast<double>(k) / per;
            const double x = from.x + f * (to.x - from.x), y = from.y + f * (to.y - from.y);
            // With x before y, atan2 measures clockwise from straight up, so each card points away
            // from the centre.
            out.push_back({x, y, std::atan2(x, y) / kDeg});
        }
    }
    return true;
}

bool shapePolygon(const Args& a, Points& out)
{
    if (a.size() < 3 || a.size() > 4 || a.count(0) < 3 || a.count(1) < 1)
        return false;
    const int sides = a.count(0), per = a.count(1);
    for (int j = 0; j < sides; ++j) {
        const ShapePoint from = onCircle(a[2], a.at(3, 0) + 360.0 * j / sides);
        const ShapePoint to = onCircle(a[2], a.at(3, 0) + 360.0 * (j + 1) / sides);
        // As in shapeStar, the far corner is left to the next side, so a hexagon with two cards
        // per side takes 12. The cards stay upright.
        for (int k = 0; k < per; ++k) {
            const double f = static_cast<double>(k) / per;
            out.push_back({from.x + f * (to.x - from.x), from.y + f * (to.y - from.y), 0});
        }
    }
    return true;
}

bool shapeWave(const Args& a, Points& out)
{
    if (a.size() < 4 || a.size() > 5 || a.count(0) < 2)
        return false;
    const int n = a.count(0);
    // omega fits a[3] full waves between the first and last card; a single card would leave no
    // width for them. Five cards with one wave have heights 0, amp, 0, -amp, 0.
    const double dx = a[1], amp = a[2], omega = 2 * M_PI * a[3] / ((n - 1) * dx);
    for (int k = 0; k < n; ++k) {
        const double x = centred(k, n) * dx, along = k * dx;
        // The second argument of slopeAngle is the derivative of the sine, so with the default
        // tilt of 1 the cards follow the wave.
        out.push_back({x, amp * std::sin(omega * along), a.at(4, 1) * slopeAngle(1, amp * omega * std::cos(omega * along))});
    }
    return true;
}

bool shapeZigzag(const Args& a, Points& out)
{
    if (a.size() != 3)
        return false;
    const int n = a.count(0);
    // The even cards form one line and are drawn first; the odd ones form the other and lie over
    // their neighbours on both sides.
    for (int odd = 0; odd < 2; ++odd)
        for (int k = odd; k < n; k += 2)
            out.push_back({centred(k, n) * a[1], (odd - 0.5) * a[2], 0});
    return true;
}

bool shapeInfinity(const Args& a, Points& out)
{
    if (a.size() < 2 || a.size() > 3)
        return false;
    // Eight cards without the offset would put cards 2 and 6 both on the crossing; half a spacing
    // moves them to either side of it.
    const int n = a.count(0);
    // The lemniscate passes its crossing a quarter and three quarters round:
    // the offset keeps a card from lying there twice.
    alongCurve(out, [&](double t) -> std::array<double, 2> {
        // x reaches a[1] at u = 0 and -a[1] half way round, so a[1] is half the width.
        const double u = 2 * M_PI * t, d = 1 + std::sin(u) * std::sin(u);
        return {a[1] * std::cos(u) / d, a[1] * std::sin(u) * std::cos(u) / d};
    }, true, n, a.at(2, 1), n % 4 == 0 ? 0.5 : 0);
    return true;
}

bool shapeRays(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    const int rays = a.count(0);
    // Goes from the last ring to ring 0, so the cards at radius a[2] end up on top.
    for (int i = a.count(1) - 1; i >= 0; --i)
        for (int j = 0; j < rays; ++j)
            out.push_back(onCircle(a[2] + a[3] * i, 360.0 * j / rays));
    return true;
}

bool shapeFlower(const Args& a, Points& out)
{
    if (a.size() != 4)
        return false;
    const int petals = a.count(0), n = a.count(1);
    for (int j = 0; j < petals; ++j) {
        const ShapePoint centre = onCircle(a[2], 360.0 * j / petals);
        for (int m = 0; m < n; ++m) {
            // Each petal's ring starts at the petal's own angle, so its first card points straight
            // away from the flower's centre and all petals are turned copies of one another.
            const ShapePoint p = onCircle(a[3], 360.0 * j / petals + 360.0 * m / n);
            out.push_back({centre.x + p.x, centre.y + p.y, p.angle});
        }
    }
    return true;
}

// The 3 × 5 dot font, top row first; '#' is a card.
const std::map<char, std::array<const char*, 5>>& glyphs()
{
    // Each row string must have three characters, because shapeText reads columns 0 to 2 of it.
    // Only the capitals A to Z are there.
    static const std::map<char, std::array<const char*, 5>> kGlyphs = {
        {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
        {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
        {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
        {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
        {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
        {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
        {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
        {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
        {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    };
    return kGlyphs;
}

bool shapeText(const Args& a, Points& out)
{
    if (a.word.empty() || a.size() != 2)
        return false;
    // Checked before anything is drawn, as at() below would throw on a missing letter.
    for (char c : a.word)
        if (!glyphs().count(c))
            return false;
    // A letter takes three columns and a gap, with no gap after the last: two letters make 7
    // columns, centred as -3 to 3.
    const int columns = 4 * static_cast<int>(a.word.size()) - 1;
    // Goes row by row across the whole word, so lower rows lie over upper ones.
    for (int row = 0; row < 5; ++row)
        for (size_t letter = 0; letter < a.word.size(); ++letter)
            for (int col = 0; col < 3; ++col)
                if (glyphs().at(a.word[letter])[row][col] == '#')
                    out.push_back({centred(4 * static_cast<int>(letter) + col, columns) * a[0], -centred(row, 5) * a[1], 0});
    return true;
}

using ShapeFn = bool (*)(const Args&, Points&);

// These keys are the names a layout may use; a new shape has to be entered here to be found. The
// map keeps them sorted, so shapeNames returns them in alphabetical order.
const std::map<std::string, ShapeFn>& shapes()
{
    static const std::map<std::string, ShapeFn> kShapes = {
        {"arch", shapeArch},         {"brick", shapeBrick},     {"column", shapeColumn},
        {"cross", shapeCross},       {"diamond", shapeDiamond}, {"fan", shapeFan},
        {"flower", shapeFlower},     {"frame", shapeFrame},     {"grid", shapeGrid},
        {"heart", shapeHeart},       {"hourglass", shapeHourglass}, {"infinity", shapeInfinity},
        {"invpyramid", shapeInvPyramid}, {"polygon", shapePolygon}, {"pyramid", shapePyramid},
        {"rays", shapeRays},         {"ring", shapeRing},       {"row", shapeRow},
        {"spiral", shapeSpiral},     {"stack", shapeStack},     {"star", shapeStar},
        {"text", shapeText},         {"vee", shapeVee},         {"wave", shapeWave},
        {"zigzag", shapeZigzag},
    };
    return kShapes;
}

// Infinite and not-a-number values are refused, which also lets "text" take a word such as "NAN"
// that from_chars would read as a number.
bool toNumber(const std::string& text, double& v)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(v);
}

} // namespace

bool drawShape(const std::string& name, const std::vector<std::string>& args, std::vector<ShapePoint>& out)
{
    const auto shape = shapes().find(name);
    if (shape == shapes().end())
        return false;
    Args a;
    for (size_t i = 0; i < args.size(); ++i) {
        double v = 0;
        if (toNumber(args[i], v))
            a.n.push_back(v);
        else if (i == 0 && name == "text")
            a.word = args[i];
        else
            return false;
    }
    // `out` may already hold points, so the size is compared with the one before the call. A shape
    // that adds no card, such as a row of 0, counts as a failure.
    const size_t before = out.size();
    return shape->second(a, out) && out.size() > before;
}

std::vector<std::string> shapeNames()
{
    std::vector<std::string> names;
    for (const auto& [name, fn] : shapes())
        names.push_back(name);
    return names;
}
