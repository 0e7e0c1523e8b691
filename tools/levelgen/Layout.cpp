#include "tools/levelgen/Layout.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace {

struct Point {
    double x, y, angle;
};

constexpr double kDeg = M_PI / 180.0;

// Offset of card k of n, centred on 0.
double centred(int k, int n)
{
    return k - (n - 1) / 2.0;
}

void addRow(std::vector<Point>& out, int n, double dx, double y, double da = 0)
{
    for (int k = 0; k < n; ++k)
        out.push_back({centred(k, n) * dx, y, centred(k, n) * da});
}

// A point at clockwise angle theta (from straight up) on a circle of radius r.
Point onCircle(double r, double theta)
{
    return {r * std::sin(theta * kDeg), r * std::cos(theta * kDeg), theta};
}

// Rounds half away from `middle`, so that mirror images round to mirror images.
int roundAbout(double v, double middle)
{
    const double d = v - middle;
    return static_cast<int>(middle) + static_cast<int>(d < 0 ? -std::lround(-d) : std::lround(d));
}

using ShapeFn = bool (*)(const std::vector<double>&, std::vector<Point>&);

bool shapeRow(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() < 2)
        return false;
    addRow(out, static_cast<int>(a[0]), a[1], 0, a.size() > 2 ? a[2] : 0);
    return true;
}

bool shapeColumn(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 2)
        return false;
    const int n = static_cast<int>(a[0]);
    for (int k = 0; k < n; ++k)
        out.push_back({0, -centred(k, n) * a[1], 0});
    return true;
}

bool shapePyramid(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 3)
        return false;
    const int r = static_cast<int>(a[0]);
    for (int k = 0; k < r; ++k)
        addRow(out, k + 1, a[1], -centred(k, r) * a[2]);
    return true;
}

bool shapeInvPyramid(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 3)
        return false;
    const int r = static_cast<int>(a[0]);
    for (int k = 0; k < r; ++k)
        addRow(out, r - k, a[1], -centred(k, r) * a[2]);
    return true;
}

bool shapeDiamond(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 3)
        return false;
    const int w = static_cast<int>(a[0]);
    const int rows = 2 * w - 1;
    for (int k = 0; k < rows; ++k)
        addRow(out, k < w ? k + 1 : rows - k, a[1], -centred(k, rows) * a[2]);
    return true;
}

bool shapeGrid(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 4)
        return false;
    const int r = static_cast<int>(a[1]);
    for (int k = 0; k < r; ++k)
        addRow(out, static_cast<int>(a[0]), a[2], -centred(k, r) * a[3]);
    return true;
}

bool shapeBrick(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 4)
        return false;
    const int c = static_cast<int>(a[0]), r = static_cast<int>(a[1]);
    for (int k = 0; k < r; ++k)
        addRow(out, c, a[2], -centred(k, r) * a[3]);
    for (int k = 0; k + 1 < r; ++k)
        addRow(out, c - 1, a[2], -(centred(k, r) + 0.5) * a[3]);
    return true;
}

bool shapeRing(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() < 2)
        return false;
    const int n = static_cast<int>(a[0]);
    const double start = a.size() > 2 ? a[2] : 0;
    for (int k = 0; k < n; ++k)
        out.push_back(onCircle(a[1], start + 360.0 * k / n));
    return true;
}

bool shapeArch(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 4)
        return false;
    const int n = static_cast<int>(a[0]);
    const double half = a[2] / 2;
    for (int k = 0; k < n; ++k) {
        const double theta = n == 1 ? 0 : half - a[2] * k / (n - 1);
        Point p = onCircle(a[1], theta);
        p.angle = half == 0 ? 0 : a[3] * theta / half;
        out.push_back(p);
    }
    return true;
}

bool shapeFan(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 3)
        return false;
    const int n = static_cast<int>(a[0]);
    for (int k = 0; k < n; ++k)
        out.push_back(onCircle(a[1], n == 1 ? 0 : -a[2] / 2 + a[2] * k / (n - 1)));
    return true;
}

bool shapeStack(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 4)
        return false;
    const int n = static_cast<int>(a[0]);
    for (int k = 0; k < n; ++k)
        out.push_back({centred(k, n) * a[1], centred(k, n) * a[2], centred(k, n) * a[3]});
    return true;
}

bool shapeSpiral(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 4)
        return false;
    const int n = static_cast<int>(a[0]);
    // Drawn from the outside in, so the centre card lies on top.
    for (int k = n - 1; k >= 0; --k)
        out.push_back(onCircle(a[1] + a[2] * k, a[3] * k));
    return true;
}

bool shapeVee(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 3)
        return false;
    const int n = static_cast<int>(a[0]);
    for (int k = n - 1; k >= 1; --k) {
        out.push_back({-k * a[1], k * a[2] - (n - 1) * a[2] / 2, 0});
        out.push_back({k * a[1], k * a[2] - (n - 1) * a[2] / 2, 0});
    }
    out.push_back({0, -(n - 1) * a[2] / 2, 0});
    return true;
}

bool shapeCross(const std::vector<double>& a, std::vector<Point>& out)
{
    if (a.size() != 2 || static_cast<int>(a[0]) % 2 == 0)
        return false;
    const int n = static_cast<int>(a[0]);
    for (int k = 0; k < n; ++k)
        if (2 * k + 1 != n)
            out.push_back({0, -centred(k, n) * a[1], 0});
    addRow(out, n, a[1], 0);
    return true;
}

const std::map<std::string, ShapeFn>& shapes()
{
    static const std::map<std::string, ShapeFn> kShapes = {
        {"row", shapeRow},         {"column", shapeColumn}, {"pyramid", shapePyramid},
        {"invpyramid", shapeInvPyramid}, {"diamond", shapeDiamond}, {"grid", shapeGrid},
        {"brick", shapeBrick},     {"ring", shapeRing},     {"arch", shapeArch},
        {"fan", shapeFan},         {"stack", shapeStack},   {"spiral", shapeSpiral},
        {"vee", shapeVee},         {"cross", shapeCross},
    };
    return kShapes;
}

bool parseNumbers(const std::string& text, std::vector<double>& values)
{
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        double v = 0;
        const char* end = item.data() + item.size();
        auto [ptr, ec] = std::from_chars(item.data(), end, v);
        if (item.empty() || ec != std::errc() || ptr != end)
            return false;
        values.push_back(v);
    }
    return true;
}

bool buildComponent(std::string text, std::vector<LayoutSlot>& slots, std::string& error)
{
    const std::string whole = text;
    const bool mirrored = !text.empty() && text.back() == '!';
    if (mirrored)
        text.pop_back();
    double turn = 0;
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
    std::vector<double> args, centre;
    if (colon == std::string::npos || at == std::string::npos || at < colon
        || !parseNumbers(text.substr(colon + 1, at - colon - 1), args)
        || !parseNumbers(text.substr(at + 1), centre) || centre.size() != 2) {
        error = "bad component \"" + whole + "\"";
        return false;
    }
    const auto shape = shapes().find(text.substr(0, colon));
    std::vector<Point> points;
    if (shape == shapes().end() || !shape->second(args, points) || points.empty()) {
        error = "bad shape in \"" + whole + "\"";
        return false;
    }
    const double c = std::cos(turn * kDeg), s = std::sin(turn * kDeg);
    std::vector<LayoutSlot> placed;
    for (const Point& p : points) {
        // Clockwise turn in y-up coordinates.
        const double x = p.x * c + p.y * s, y = -p.x * s + p.y * c;
        placed.push_back({roundAbout(centre[0] + x, 360), roundAbout(centre[1] + y, 0), roundAbout(p.angle + turn, 0)});
    }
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
    while (std::getline(in, component, '+'))
        if (!buildComponent(component, slots, error))
            return false;
    if (slots.empty()) {
        error = "empty layout";
        return false;
    }
    return true;
}
