#pragma once
// One frame's draw commands, collected by a visit of the scene graph and then
// run against a renderer. Within a group, commands run ordered by global z
// (stable: equal global z keeps drawing order), so a node with a higher global
// z draws over everything of a lower one. A command's global z is its node's,
// or, when that is 0, the nearest ancestor's non-zero one.
//
// A group is opened by a node (a clipping node) around its subtree: its
// commands sort among themselves and run between the node's beginGroup and
// endGroup calls, as one command of the enclosing group.

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Node;
class Renderer;

class DrawList {
public:
    void clear();
    // A draw() call for `node` with these values.
    void add(Node* node, const Mat4& world, uint8_t opacity, Color3B color, float globalZ);
    void beginGroup(Node* owner, float globalZ);
    void endGroup();
    void run(Renderer& renderer);
    // Order number of the next command (drawing order of the visit).
    uint64_t nextOrder() { return ++m_order; }

private:
    struct Command {
        Node* node;
        Mat4 world;
        uint8_t opacity;
        Color3B color;
        float globalZ;
        int group;         // index of a group this command opens, or -1
        uint32_t sequence; // place in the group in drawing order
    };
    struct Group {
        std::vector<Command> commands;
        int parent;
    };
    void runGroup(Renderer& renderer, int index);

    std::vector<Group> m_groups;
    int m_current = 0;
    uint64_t m_order = 0;
};

} // namespace engine
