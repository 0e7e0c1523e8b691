#pragma once
// Draws its children only inside the stencil's shape (or, inverted, only
// outside it). The stencil is a node of its own, not a child: its
// rectangles (the stencil node's and those of its visible descendants with
// a size) make the shape, placed through this node's transform.
//
// The subtree is one group of the draw list, run between
// Renderer::beginStencil, one addStencilRect per stencil rectangle,
// beginClip(inverted), and Renderer::endClip. The stencil enters and leaves
// the running scene with this node, so its actions run.

#include "engine/core/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static RefPtr<ClippingNode> create() { return makeRef<ClippingNode>(); }
    static RefPtr<ClippingNode> create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }
    void setInverted(bool on) { m_inverted = on; }
    bool isInverted() const { return m_inverted; }
    // Stencil pixels with alpha above the threshold count (1 = the whole
    // rectangle); backends that only clip to rectangles ignore it.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void visit(DrawList& list, const Mat4& parentTransform, uint8_t parentOpacity, Color3B parentColor,
               float inheritedGlobalZ) override;
    void beginGroup(Renderer& renderer) override;
    void endGroup(Renderer& renderer) override;

private:
    void addStencilRects(Renderer& renderer, Node* node, const Mat4& parentTransform);

    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

} // namespace engine
