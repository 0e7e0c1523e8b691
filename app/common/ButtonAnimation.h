#pragma once
// Timeline loops for the pulsing buttons of popups.

namespace engine {
class ActionTimeline;
class Node;
} // namespace engine

// After from / 60 seconds, plays the timeline (running on node) from frame
// `from` to frame `to` in a loop. The wait is an action of node.
void showButtonAni(engine::Node* node, engine::ActionTimeline* timeline, int from, int to);
// Stops every action of node, which ends such a loop (and the wait before it).
void stopButtonAni(engine::Node* node);
