/*
 * Turns the program's arguments into a DesktopOptions value, or into one error message. Arguments
 * are read once from left to right: flags without a value are handled first, then the flag is
 * looked up in a list of those that take one, and the next argument is consumed as its value. Each
 * value is checked before parsing goes on, and the first problem ends it with no options returned.
 * Numbers go through one strict helper that accepts only text that is a number from end to end.
 */
#include "desktop/app/CommandLine.h"

#include "promo/HttpHelper.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace desktop {

namespace {

// Reads the whole text as a number of the type of value. from_chars skips no leading space and
// takes no plus sign, so " 5" and "+5" fail, as does a number too large for T. With "12x" it stops
// at the x, ptr differs from end and the answer is false, though value already holds 12; callers
// must not use value after a failure.
template <class T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

// The level range 1..220 stands here as text and again as numbers in parse, so a change to one
// needs the other.
std::string CommandLine::usage() {
    return "usage: tablora [options]\n"
           "  --data-dir DIR       settings and caches (default: the XDG data folder, ~/.local/share/tablora)\n"
           "  --level N            open level N (1..220) at start\n"
           "  --lang CODE          system language, a two-letter code (en, fr, ar, ja, ...)\n"
           "  --script FILE        run driver commands from FILE after start (answers on standard output)\n"
           "  --screenshot PATH    after the script, write the window to PATH (PNG) and end\n"
           "  --seed N             seed of the game's random numbers\n"
           "  --clock T            start the game's clock at T (seconds since 1970)\n"
           "  --promo-server URL   the promotion server (http://HOST:PORT); without it no promotion is fetched\n"
           "  --window WxH         window size in points (default: 9:16, sized to the screen)\n"
           "  --bench N            benchmark: N frames of the largest level (or --level N, or the scene\n"
           "                       --script leaves), frame-time percentiles, then CPU use at rest\n"
           "  --help, --version\n"
           "Keys: mouse = touch; arrows move the focus over the cards, Tab / Shift+Tab over the buttons,\n"
           "Enter or Space press (Space alone: the stock), Escape = Back, H = hint, Ctrl+Z = undo,\n"
           "F11 = full screen.\n";
}

// Starts at index 1 because argv[0] is the program's name. When a flag is repeated, the last value
// wins.
std::optional<DesktopOptions> CommandLine::parse(int argc, const char* const* argv, std::string& error) {
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            // Parsing goes on after --help and --version, so a bad flag later on the line is still
            // an error.
            continue;
        }
        if (flag == "--version") {
            options.version = true;
            continue;
        }
        // The list is checked before a value is taken, so an unknown flag at the end of the line
        // is reported as unknown and not as lacking a value. A new flag with a value needs an
        // entry here and a branch below; without the branch it would fall into the final else and
        // be read as a window size.
        static const char* const kValued[] = {"--data-dir", "--level", "--lang", "--script", "--screenshot",
                                              "--seed", "--clock", "--bench", "--window", "--promo-server"};
        if (std::find(std::begin(kValued), std::end(kValued), flag) == std::end(kValued)) {
            error = "unknown flag " + flag + " (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= argc) {
            error = "missing value after " + flag;
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: "--script --level" names a script
        // file called "--level".
        const std::string value = argv[++i];
        if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--level") {
            int level = 0;
            if (!parseNumber(value, level) || level < 1 || level > 220) {
                error = "--level: a level 1..220 expected";
                return std::nullopt;
            }
            options.level = level;
        } else if (flag == "--lang") {
            // Only the minimum length is checked, so longer codes pass through unchanged.
            if (value.size() < 2) {
                error = "--lang: a two-letter language code expected";
                return std::nullopt;
            }
            options.language = value;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--screenshot") {
            options.screenshot = value;
        } else if (flag == "--seed") {
            long seed = 0;
            if (!parseNumber(value, seed)) {
                error = "--seed: a whole number expected";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (flag == "--clock") {
            int64_t clock = 0;
            if (!parseNumber(value, clock) || clock < 0) {
                error = "--clock: seconds since 1970 expected";
                return std::nullopt;
            }
            options.clock = clock;
        } else if (flag == "--promo-server") {
            if (!HttpHelper::isValidServerUrl(value)) {
                error = "--promo-server: an http:// or https:// URL expected";
                return std::nullopt;
            }
            options.promoServer = value;
        } else if (flag == "--bench") {
            // The number is written straight into the options. That does no harm on failure,
            // because the options are then not returned.
            if (!parseNumber(value, options.benchFrames) || options.benchFrames < 1) {
                error = "--bench: a number of frames expected";
                return std::nullopt;
            }
        } else { // --window
            // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
            // "960x2" is not a number. The npos test must come first, since the substr calls rely
            // on a real position.
            auto x = value.find('x');
            if (x == std::string::npos || !parseNumber(value.substr(0, x), options.windowWidth) ||
                !parseNumber(value.substr(x + 1), options.windowHeight) || options.windowWidth < 90 ||
                options.windowHeight < 160 || options.windowWidth > 16384 || options.windowHeight > 16384) {
                error = "--window: WIDTHxHEIGHT expected, at least 90x160";
                return std::nullopt;
            }
        }
    }
    return options;
}

} // namespace desktop
