#pragma once
// The scenarios of kill_harness. Each runs a KillSeries of `kills` kills on
// a data folder of its own and checks, after every run, that the store is
// sound and that nothing acknowledged was lost; each answers 0 when every
// check held and 1 (with the failure printed) otherwise, and prints its
// figures.

#include "KillSeries.h"

// set-int / set-bool streams read back by queries.
int runSettingsScenario(const HarnessOptions& options, int kills);
// Products reported by the host, each granted exactly once.
int runPurchaseScenario(const HarnessOptions& options, int kills);
// Levels won and lost through the result screen: the store holds the state
// before the ending or after it, as a whole.
int runLevelEndScenario(const HarnessOptions& options, int kills);
// Pictures fetched from tools/promo-server: the cache holds whole pictures only.
int runPictureScenario(const HarnessOptions& options, int kills);
// The piggy bank bought through the host: paid out once, on the map.
int runPiggyScenario(const HarnessOptions& options, int kills);
