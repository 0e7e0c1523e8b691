#pragma once
// The flags of the `tablora` program.

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct DesktopOptions {
    std::string dataDir;                 // empty: the XDG data folder
    std::optional<int> level;            // open this level's table after start-up
    std::optional<std::string> language; // system language code
    std::string script;                  // driver commands to run after start-up
    std::string screenshot;              // PNG written after the script; then the program ends
    std::optional<long> seed;
    std::optional<int64_t> clock;
    std::string promoServer;             // the promotion server's base URL; empty: none
    int benchFrames = 0;                 // > 0: the benchmark
    int windowWidth = 0;                 // 0: sized to the screen
    int windowHeight = 0;
    bool help = false;
    bool version = false;
};

class CommandLine {
public:
    // The options, or nothing with `error` set for an unknown flag, a
    // missing value or a value out of range.
    static std::optional<DesktopOptions> parse(int argc, const char* const* argv, std::string& error);
    static std::string usage();
};

} // namespace desktop
