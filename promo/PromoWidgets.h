#pragma once
// The four promotion widgets as a set: what the map and the table do alike
// with them, and letting them all go.

namespace engine {
class Node;
}

// The map and the table take the big and more-games panels over at z 1001:
// both closed at frame 0, the big panel without its OK and Cancel (only the
// title's quit dialog has them), the more-games panel's refresh restarted.
void takeOverPromoPanels(engine::Node* scene);
// The title takes them over its own way: the more-games panel at z 10000
// (refresh restarted), the big panel at z 10 with its quit dialog's OK and
// Cancel, both closed at frame 0; the new-game list resting at z 9, at
// (100, -270), scale 0.9, hidden, its refresh restarted.
void takeOverTitlePromoWidgets(engine::Node* title);
// The settings panel's slot joins the panel at z 10000, at rest, its
// refresh restarted.
void takeOverSettingSlot(engine::Node* settingsPanel);
// "showOurBigAd" on the map and the table: the big panel in full screen
// (mode 3) when it is ready, else the more-games panel's grid when that is
// ready, else nothing.
void showOurBigAd();

// Lets the four singletons go (NewGameBtnNode, NodeSettingMoresGame,
// NodeBigMoresGame, NodeMoresGame), so that the next scene builds them
// afresh, as a new process would: tests and the driver's sessions.
void destroyPromoWidgets();
