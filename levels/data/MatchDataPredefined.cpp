/*
 * Defines the deck size table, with every entry 0.
 */
#include "levels/MatchData.h"

const int MatchData::Predefined[220][105] = {};
