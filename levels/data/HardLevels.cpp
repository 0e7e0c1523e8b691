/*
 * Defines the hard flags of the 220 levels, every entry 0.
 */
#include "levels/HardLevels.h"

const int HardLevels::anHardLevel[220] = {};
