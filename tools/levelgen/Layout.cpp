/*
 * Turns layout text into whole-number card slots in drawing order. buildLayout cuts the text at
 * "+" and hands each component to buildComponent, which strips the suffixes from the end, reads
 * the centre and lets drawShape produce points around the origin. Those points are woven if asked,
 * turned, moved to the centre, rounded and appended, so later components lie above earlier ones.
 * The first bad component stops the work with a message in `error`, and `slots` then still holds
 * the components before it.
 */
#include "tools/levelgen/Layout.h"

#include "tools/levelgen/Shapes.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kFarAway = 1e6; // beyond any table; keeps the rounding in range

// Rounds half away from `middle`, so that mirror images round to mirror images.
int roundAbout(double v, double middle)
{
    // Without the shift, 360.5 would become 361 and its mirror 359.5 would become 360, though 720
    // - 361 is 359. Measured from 360 they are +0.5 and -0.5, giving 361 and 359.
    const double d = v - middle;
    return static_cast<int>(middle) + static_cast<int>(d < 0 ? -std::lround(-d) : std::lround(d));
}

std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, sep))
        parts.push_back(item);
    return parts;
}

// Appends to `values` and accepts empty text as an empty list, so callers check the size
// themselves.
bool parseNumbers(const std::string& text, std::vector<double>& values)
{
    for (const std::string& item : split(text, ',')) {
        double v = 0;
        const char* end = item.data() + item.size();
        auto [ptr, ec] = std::from_chars(item.data(), end, v);
        // from_chars stops at the first character it can't use, so `ptr != end` is what rejects
        // "12x". It also reads "inf" and "nan", hence the isfinite test.
        if (item.empty() || ec != std::errc() || ptr != end || !std::isfinite(v))
            return false;
        values.push_back(v);
    }
    return true;
}

// Every second card first (0, 2, 4, ...), then the others on top.
std::vector<ShapePoint> woven(const std::vector<ShapePoint>& points)
{
    std::vector<ShapePoint> out;
    for (size_t start = 0; start < 2; ++start)
        for (size_t k = start; k < points.size(); k += 2)
            out.push_back(points[k]);
    return out;
}

bool buildComponent(std::string text, std::vector<LayoutSlot>& slots, std::string& error)
{
    const std::string whole = text;
    bool mirrored = false, weave = false;
    // The two suffixes may come in either order.
    while (!text.empty() && (text.back() == '!' || text.back() == '~')) {
        (text.back() == '!' ? mirrored : weave) = true;
        text.pop_back();
    }
    double turn = 0;
    // The turn has to be cut off before the centre is read, because the centre takes everything
    // after "@".
    if (const auto caret = text.find('^'); caret != std::string::npos) {
        std::vector<double> t;
        if (!parseNumbers(text.substr(caret + 1), t) || t.size() != 1) {
            error = "bad turn in \"" + whole + "\"";
            return false;
        }
        turn = t[0];
        text.erase(caret);
    }
    const auto colon = text.find(':'), at = text.find('@');
    std::vector<double> centre;
    if (colon == std::string::npos || at == std::string::npos || at < colon
        || !parseNumbers(text.substr(at + 1), centre) || centre.size() != 2) {
        error = "bad component \"" + whole + "\"";
        return false;
    }
    std::vector<ShapePoint> points;
    if (!drawShape(text.substr(0, colon), split(text.substr(colon + 1, at - colon - 1), ','), points)) {
        error = "bad shape in \"" + whole + "\"";
        return false;
    }
    // Five points come out as 0, 2, 4, 1, 3.
    if (weave)
        points = woven(points);
    const double c = std::cos(turn * kDeg), s = std::sin(turn * kDeg);
    std::vector<LayoutSlot> placed;
    for (const ShapePoint& p : points) {
        // Clockwise turn in y-up coordinates.
        const double x = p.x * c + p.y * s, y = -p.x * s + p.y * c;
        if (std::abs(centre[0] + x) > kFarAway || std::abs(centre[1] + y) > kFarAway || std::abs(p.angle + turn) > kFarAway) {
            error = "\"" + whole + "\" lays a card far off the table";
            return false;
        }
        placed.push_back({roundAbout(centre[0] + x, 360), roundAbout(centre[1] + y, 0), roundAbout(p.angle + turn, 0)});
    }
    // Points are gathered in `placed` first, so a component that fails adds nothing. The mirror
    // copy is made from the rounded values, which makes twins match exactly: x 300 at angle 15
    // pairs with x 420 at angle -15.
    slots.insert(slots.end(), placed.begin(), placed.end());
    if (mirrored)
        for (const LayoutSlot& p : placed)
            slots.push_back({720 - p.x, p.y, -p.angle});
    return true;
}

} // namespace

bool buildLayout(const std::string& text, std::vector<LayoutSlot>& slots, std::string& error)
{
    slots.clear();
    std::istringstream in(text);
    std::string component;
    // An empty component, as in "a++b", fails for want of a colon, while a single "+" at the very
    // end is ignored by getline.
    while (std::getline(in, component, '+'))
        if (!buildComponent(component, slots, error))
            return false;
    if (slots.empty()) {
        error = "empty layout";
        return false;
    }
    return true;
}
