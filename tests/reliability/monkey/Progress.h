#pragma once
// What the monkey reads to play and to tell whether the game moves on.

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DriverSession;
class LevelLayer;
class ModalWindow;
namespace engine {
class Node;
}

// The points a touch reaches something at: the table's pickable cards and
// stock (while no window is open over it), else the buttons of the window
// opened last or of the screen, as the keyboard offers them.
std::vector<engine::Vec2> touchPoints(DriverSession& session);
// The centres of every button of the running scene a touch could press:
// shown, enabled and on the screen, whatever may lie over it.
std::vector<engine::Vec2> buttonPoints();

// A digest of what the player can see and do: the scene and its transition,
// the open windows, the table's state, the places the keyboard offers and
// the holdings in the store. Equal digests mean nothing led on.
uint64_t progressFingerprint(DriverSession& session);

// The windows shown over the running scene, each with its node.
std::vector<std::pair<const ModalWindow*, const engine::Node*>> shownWindows();

// The map of the running scene, or null.
LevelLayer* runningMap();

// "title", "map", "table" or "none".
std::string sceneName();
// The names of the windows open over the running scene.
std::vector<std::string> openWindowNames();
// The scene, its windows and what the keyboard offers, for a fault report.
std::string describeState(DriverSession& session);
