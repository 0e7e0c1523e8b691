// Commands that run the game: launch, frames and time, lifecycle, quit.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"

#include <cmath>

namespace {

using Interp = CommandInterpreter;

// The longest run one command may ask for (about 46 hours of play).
constexpr long long kMaxFrames = 10'000'000;

const CommandRegistration launchCommand("launch", "launch", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    // launch() itself reports a second call by returning false; the command turns that into an
    // error.
    if (!s.launch()) return commandError("already launched");
    return std::nullopt;
});

const CommandRegistration framesCommand("frames", "frames N", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    auto n = Interp::parseInt(a[0]);
    // Zero is allowed and asks for no frames. The optional is tested first, since the comparisons
    // read it.
    if (!n || *n < 0 || *n > kMaxFrames) return commandError("frames: N must be a whole number 0..10000000");
    s.runFrames(*n);
    return std::nullopt;
});

const CommandRegistration waitCommand("wait", "wait S", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    auto seconds = Interp::parseNumber(a[0]);
    // The limit is tested on frames, not seconds, and before the cast to a whole number: S may go
    // up to 10000000 / 60, about 166666 seconds. Part frames round up: 0.01 gives 0.6 and so one
    // frame, while 0 gives none.
    if (!seconds || *seconds < 0 || *seconds * 60 > kMaxFrames) return commandError("wait: S must be seconds >= 0");
    // ⌈60·S⌉, without counting a rounding error in 60·S as one more frame
    s.runFrames(static_cast<long long>(std::ceil(*seconds * 60 - 1e-9)));
    return std::nullopt;
});

const CommandRegistration clockCommand("clock", "clock T | clock +D", 1, 1, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    // Only a leading plus makes the time relative: +60 moves the clock on by a minute, while 60
    // sets it to one minute after the start of 1970. A minus sign alone still means an absolute
    // time, and +-30 hands advance() a step of -30.
    bool relative = a[0].starts_with('+');
    auto value = Interp::parseInt(relative ? a[0].substr(1) : a[0]);
    if (!value) return commandError("clock: T (seconds since 1970) or +D (seconds) expected");
    if (relative) {
        engine::Clock::advance(*value);
    } else {
        engine::Clock::setFixed(*value);
    }
    return std::nullopt;
});

const CommandRegistration seedCommand("seed", "seed N", 1, 1, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    auto n = Interp::parseInt(a[0]);
    if (!n) return commandError("seed: N must be a whole number");
    // Needs no launched game, so a script can seed before `launch` and have the draws made during
    // the start follow from the seed as well.
    engine::Random::seed(static_cast<long>(*n));
    return std::nullopt;
});

const CommandRegistration backgroundCommand("background", "background", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    // The application object is only asked for after this check; before `launch` the command
    // answers an error instead.
    if (auto error = requireLaunched(s)) return error;
    s.app().enterBackground();
    return std::nullopt;
});

const CommandRegistration foregroundCommand("foreground", "foreground", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    // Like `background`, this runs no frames itself, so a script decides with `frames` or `wait`
    // how much play follows the change.
    s.app().enterForeground();
    return std::nullopt;
});

const CommandRegistration quitCommand("quit", "quit", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    // Only files the request and then returns as any other command does; it also works before
    // `launch`.
    s.requestQuit();
    return std::nullopt;
});

} // namespace
