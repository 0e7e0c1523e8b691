/*
 * Draws a small tree with nodes that log their names, and compares the log with the expected
 * painting order.
 */
#include "CoreTestScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Records its name when drawn.
class NamedNode : public Node {
public:
    static RefPtr<NamedNode> create(std::vector<std::string>* log) {
        auto n = makeRef<NamedNode>();
        n->m_log = log;
        return n;
    }
    void draw(Renderer&, const Mat4&, uint8_t, Color3B) override { m_log->push_back(getName()); }

private:
    // Not owned: the vector must outlive the last frame that draws this node.
    std::vector<std::string>* m_log = nullptr;
};

using DrawListTest = engine::testing::CoreTestScene;

} // namespace

TEST_F(DrawListTest, DrawsInTreeOrderWithGlobalZAbove) {
    std::vector<std::string> drawn;
    auto add = [&](Node* parent, const char* name, int z) {
        auto n = NamedNode::create(&drawn);
        n->setName(name);
        parent->addChild(n, z);
        return n;
    };
    auto a = add(scene, "a", 0);
    auto coin = add(scene, "coin", -5);
    // Local z -5 alone would draw the coin first; global z 1 lifts it above the nodes at 0, so it
    // comes last.
    coin->setGlobalZOrder(1);
    add(coin, "coinChild", 0); // inherits the global z of its parent
    add(a, "a.under", -1);
    add(a, "a.over", 1);
    add(scene, "b", 0);
    auto hidden = add(scene, "hidden", 0);
    hidden->setVisible(false);
    add(hidden, "hiddenChild", 0);

    NullRenderer renderer;
    director().setRenderer(&renderer);
    frames(1);
    director().setRenderer(nullptr);
    // Children with negative z come before their parent, the others after it. `hiddenChild` is
    // visible itself but is skipped with its parent.
    EXPECT_EQ(drawn, (std::vector<std::string>{"a.under", "a", "a.over", "b", "coin", "coinChild"}));
}
