#pragma once
// A random player: runs the game in-process through the driver's commands
// and sends it touches (mostly on what can be touched), drags, keys, the
// Back key, trips to the background, wall-clock jumps and the host's
// callbacks, with frames in between, checking the invariants after every
// event and, now and then, that some input still leads on. The same seed
// plays the same run: the monkey's choices, the game's random generator and
// the wall clock all start from it.

#include <cstdint>
#include <string>

struct MonkeyOptions {
    uint64_t seed = 1;
    int64_t events = 1000;
    std::string dataDir;    // empty: a fresh temporary folder
    std::string scriptPath; // when set, every command line sent goes there (a tablora-driver script)
    int probeEvery = 100;   // events between two checks that the game is not stuck
};

// Plays the run; 0 when every check held, 1 after the first fault (reported
// on standard error with the seed, the event's index and the last commands),
// 2 when the game could not be set up.
int runMonkey(const MonkeyOptions& options);
