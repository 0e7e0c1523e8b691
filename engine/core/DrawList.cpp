#include "engine/core/DrawList.h"

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

#include <algorithm>

namespace engine {

void DrawList::clear() {
    // Keep the vectors' storage: an idle frame reuses what the last one grew.
    for (auto& g : m_groups) g.commands.clear();
    if (m_groups.empty()) m_groups.resize(1);
    m_groups.resize(1);
    m_groups[0].parent = -1;
    m_current = 0;
    m_order = 0;
}

void DrawList::add(Node* node, const Mat4& world, uint8_t opacity, Color3B color, float globalZ) {
    if (m_groups.empty()) clear();
    auto& commands = m_groups[m_current].commands;
    commands.push_back({node, world, opacity, color, globalZ, -1, static_cast<uint32_t>(commands.size())});
}

void DrawList::beginGroup(Node* owner, float globalZ) {
    if (m_groups.empty()) clear();
    int index = static_cast<int>(m_groups.size());
    auto& commands = m_groups[m_current].commands;
    commands.push_back(
        {owner, Mat4::identity(), 255, Color3B::white(), globalZ, index, static_cast<uint32_t>(commands.size())});
    m_groups.push_back({{}, m_current});
    m_current = index;
}

void DrawList::endGroup() {
    if (m_current > 0) m_current = m_groups[m_current].parent;
}

void DrawList::run(Renderer& renderer) {
    if (!m_groups.empty()) runGroup(renderer, 0);
}

void DrawList::runGroup(Renderer& renderer, int index) {
    auto& commands = m_groups[index].commands;
    // Usually already in order (few nodes set a global z). The sequence number
    // keeps equal global z in drawing order without stable_sort's buffer, so a
    // frame does not allocate.
    auto byGlobalZ = [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(commands.begin(), commands.end(), byGlobalZ))
        std::sort(commands.begin(), commands.end(), [](const Command& a, const Command& b) {
            return a.globalZ != b.globalZ ? a.globalZ < b.globalZ : a.sequence < b.sequence;
        });
    for (const Command& c : commands) {
        if (c.group >= 0) {
            c.node->beginGroup(renderer);
            runGroup(renderer, c.group);
            c.node->endGroup(renderer);
        } else {
            c.node->draw(renderer, c.world, c.opacity, c.color);
        }
    }
}

} // namespace engine
