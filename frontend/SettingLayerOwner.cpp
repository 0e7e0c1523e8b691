/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "frontend/SettingLayerOwner.h"

SettingLayerOwner::~SettingLayerOwner() = default;
