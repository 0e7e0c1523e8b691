#pragma once
// Small helpers shared by all screens: time, unique keys, layout and ad
// switches, random picks.

#include <string>

// The current time in whole seconds since 1970-01-01 UTC; the clock of all
// time bookkeeping (lives, chests, gifts). Follows engine::Clock, so tests
// and the driver can set it.
int getTimeSec();

// A process-wide counter, incremented before use: "1", "2", "3" … Screens
// use it to name scheduled callbacks uniquely.
std::string getSeqKey();

// Whether the tall (18.5:9) layout is in force: always false.
bool is_18_5_9();
// Whether ads may be requested: always true.
bool canShowAd();

// Reseeds the game's random generator with the current time in
// milliseconds, then fills out[0 … count−1] with distinct values drawn as
// random() mod range, skipping 0. Needs range > count (there are only
// range − 1 candidates); otherwise out[0 … count−1] are set to 0 and the
// answer is false, without drawing. True when filled.
bool GetArray(int* out, int count, int range);

// 0 when value is among the first n entries of values, else 1.
int ChackArray(int value, const int* values, int n);
