#pragma once
// The four promotion widgets as a set.

// Lets the four singletons go (NewGameBtnNode, NodeSettingMoresGame,
// NodeBigMoresGame, NodeMoresGame), so that the next scene builds them
// afresh, as a new process would: tests and the driver's sessions.
void destroyPromoWidgets();
