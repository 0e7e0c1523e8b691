/*
 * Wraps the drawing of its subtree in a draw list group and marks the stencil's rectangles when
 * that group begins. The stencil is held outside the child list, so entering, leaving and placing
 * it are done by hand here.
 */
#include "engine/ui/ClippingNode.h"

#include "engine/core/DrawList.h"
#include "engine/core/Renderer.h"

namespace engine {

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) { return makeRef<ClippingNode>(stencil); }

bool ClippingNode::init() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

bool ClippingNode::init(Node* stencil) {
    init();
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil.get()) return;
    // The old stencil must leave before the assignment, which may drop the last reference to it.
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // The running test keeps a stencil that has already entered from entering twice.
    if (m_stencil && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    if (m_stencil && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(DrawList& list, const Mat4& parentTransform, uint8_t parentOpacity, Color3B parentColor,
                         float inheritedGlobalZ) {
    if (!isVisible()) return;
    list.beginGroup(this, getGlobalZOrder() != 0 ? getGlobalZOrder() : inheritedGlobalZ);
    Node::visit(list, parentTransform, parentOpacity, parentColor, inheritedGlobalZ);
    list.endGroup();
}

void ClippingNode::addStencilRects(Renderer& renderer, Node* node, const Mat4& parentTransform) {
    // A hidden node takes its whole subtree out of the shape, whereas one without a size only adds
    // no rectangle itself and its children still count.
    if (!node->isVisible()) return;
    const Mat4 world = parentTransform * node->getNodeToParentTransform();
    const Size size = node->getContentSize();
    if (size.width > 0 && size.height > 0) renderer.addStencilRect(world, size);
    for (const auto& child : node->getChildren()) addStencilRects(renderer, child.get(), world);
}

void ClippingNode::beginGroup(Renderer& renderer) {
    renderer.beginStencil();
    // Starts from this node's world transform, as if the stencil were its child. Without a stencil
    // no rectangle is added, but the clip still begins, so endClip stays paired.
    if (m_stencil) addStencilRects(renderer, m_stencil.get(), getNodeToWorldTransform());
    renderer.beginClip(m_inverted);
}

void ClippingNode::endGroup(Renderer& renderer) { renderer.endClip(); }

} // namespace engine
