// tablora-driver: the game headless, driven by line commands on standard
// input, one JSON line per answer on standard output (see README.md).

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Prints a startup error in the one-line JSON form and returns 2, which main passes on as the exit
// status.
int fail(const std::string& message) {
    std::cout << CommandInterpreter::toLine(commandError(message)) << std::endl;
    return 2;
}

} // namespace

// Reads all flags before the session is built, so a bad flag ends the run without one. A flag
// given twice keeps its last value.
int main(int argc, char** argv) {
    DriverSession::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--help") {
            std::cout << "usage: tablora-driver [--data-dir DIR] [--seed N] [--clock T] [--lang CODE]"
                         " [--promo-server URL] < commands\n";
            return 0;
        }
        // Runs before the flag's name is looked at, so an unknown flag in last place is reported
        // as missing its value.
        if (i + 1 >= argc) return fail("missing value after " + flag);
        // Steps past the value, so the loop's own ++i lands on the next flag. The value is taken
        // as it stands: --lang --seed sets the language to "--seed".
        std::string value = argv[++i];
        if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--seed") {
            auto n = CommandInterpreter::parseInt(value);
            // Tests for a failed parse, not for zero: --seed 0 is accepted.
            if (!n) return fail("--seed: a whole number expected");
            options.seed = static_cast<long>(*n);
        } else if (flag == "--clock") {
            auto t = CommandInterpreter::parseInt(value);
            if (!t) return fail("--clock: seconds since 1970 expected");
            options.clock = *t;
        } else if (flag == "--lang") {
            options.language = value;
        } else if (flag == "--promo-server") {
            if (value.empty()) return fail("--promo-server: an http:// or https:// URL expected");
            options.promoServer = value;
        } else {
            return fail("unknown flag " + flag);
        }
    }
    DriverSession session(options);
    if (!session.ok()) return fail(session.error());
    CommandInterpreter interpreter(session);
    interpreter.run(std::cin, std::cout);
    return 0;
}
