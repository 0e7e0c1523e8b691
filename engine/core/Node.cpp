/*
 * Implements the scene tree: ownership of children, cached transforms, the running state and the
 * visit that fills a DrawList. A parent owns its children through references, while a child points
 * back with a raw m_parent that is cleared when the link ends. Entering and leaving a running tree
 * resumes and pauses a node's timers and actions; cleanup is what removes them. Setters mostly
 * just mark state dirty, and the matrix or child order is rebuilt when next needed. A visit
 * carries world matrix, opacity, colour and global z downwards and numbers the nodes in drawing
 * order, which event dispatch reads.
 */
#include "engine/core/Node.h"

#include "engine/core/Director.h"
#include "engine/core/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// One counter serves all nodes, so a later insertion has a higher number whichever parent it goes
// to.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
} // namespace

Node::~Node() {
    // A child can outlive its parent if something else holds a reference, so its raw back pointer
    // is cleared here.
    for (auto& child : m_children) child->m_parent = nullptr;
    // Actions, timers and listeners are registered under this node's address, so they must go
    // before the address becomes invalid.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- hierarchy ------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion, so an onEnter triggered by it already sees the tag.
    child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, localZOrder);
}

// Also serves as a move: a child with a parent is detached first, without cleanup, so its actions
// and timers survive and resume if the new parent is running.
void Node::insertChild(Node* child, int localZ) {
    // The old parent may hold the last reference, and detaching would then destroy the child.
    RefPtr<Node> keep = child;
    if (child->m_parent) child->m_parent->detachChild(child, false);
    child->m_parent = this;
    child->m_localZ = localZ;
    // Adding a child again gives it a new number, which puts it last among siblings of equal local
    // z.
    child->m_arrival = nextArrival();
    m_children.push_back(keep);
    m_childrenDirty = true;
    // Comes last, so the handler finds the child linked to its parent and present in the list.
    if (m_running) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    RefPtr<Node> keep = *it; // alive until the end of this call
    // The parent link is still set during onExit and cleanup, so handlers can look up the tree.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    // The search again: onExit handlers may have changed the children.
    it = std::find_if(m_children.begin(), m_children.end(),
                      [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (it != m_children.end()) m_children.erase(it);
}

// The parent check makes null and other nodes' children a no-op, so the removals by name and tag
// can pass on a failed lookup.
void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->m_parent == this) detachChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeAllChildren() {
    std::vector<RefPtr<Node>> old;
    // With the list moved out, callbacks see no children and may add new ones without disturbing
    // the loop. The local vector keeps the old ones alive until the end.
    old.swap(m_children);
    for (auto& child : old) {
        if (child->m_running) child->onExit();
        child->cleanup();
        child->m_parent = nullptr;
    }
}

void Node::removeFromParent() { removeFromParentImpl(true); }

void Node::removeFromParentImpl(bool cleanup) {
    // The parent may own the last reference, so this node can be destroyed by the time the call
    // returns.
    if (m_parent) m_parent->detachChild(this, cleanup);
}

// Looks at direct children only and returns the first match in the current list order, which
// sortChildren can change.
Node* Node::getChildByName(std::string_view name) const {
    for (auto& c : m_children)
        if (c->m_name == name) return c.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : m_children)
        if (c->m_tag == tag) return c.get();
    return nullptr;
}

// Depth first, starting with this node: a match deep under the first child wins over the second
// child itself.
Node* Node::findDescendant(std::string_view name) {
    if (m_name == name) return this;
    for (auto& c : m_children)
        if (Node* found = c->findDescendant(name)) return found;
    return nullptr;
}

// --- transform ------------------------------------------------------------

void Node::setPosition(Vec2 p) {
    // Only x and y are written; the z set by setPositionZ or setPosition3D stays.
    m_position.x = p.x;
    m_position.y = p.y;
    m_transformDirty = true;
}
void Node::setPositionZ(float z) {
    m_position.z = z;
    m_transformDirty = true;
}
void Node::setPosition3D(Vec3 p) {
    m_position = p;
    m_transformDirty = true;
}
void Node::setRotation(float degrees) {
    m_rotation.z = degrees;
    m_transformDirty = m_rotationDirty = true;
}
void Node::setRotation3D(Vec3 degrees) {
    m_rotation = degrees;
    m_transformDirty = m_rotationDirty = true;
}
void Node::setScale(float s) {
    // This overload scales z as well; the one with two arguments leaves z alone.
    m_scale = {s, s, s};
    m_transformDirty = true;
}
void Node::setScale(float sx, float sy) {
    m_scale.x = sx;
    m_scale.y = sy;
    m_transformDirty = true;
}
void Node::setScaleX(float s) {
    m_scale.x = s;
    m_transformDirty = true;
}
void Node::setScaleY(float s) {
    m_scale.y = s;
    m_transformDirty = true;
}
void Node::setScaleZ(float s) {
    m_scale.z = s;
    m_transformDirty = true;
}
void Node::setAnchorPoint(Vec2 a) {
    m_anchor = a;
    m_transformDirty = true;
}
void Node::setContentSize(Size s) {
    // The anchor is a fraction of the size, so a new size shifts the node's origin and the matrix
    // must be rebuilt.
    m_contentSize = s;
    m_transformDirty = true;
}

Mat4 Node::getNodeToParentTransform() const {
    if (!m_transformDirty) return m_transform;
    // Translate to the position, turn clockwise about the screen axis (z),
    // then about y, then x; scale; move the anchor to the origin:
    // T * Rz * Ry * Rx * S * A. The screen turn is outermost, so a card
    // flipped about its own y keeps its angle on the table. Built
    // directly. Cached until a transform setter runs; the rotation part only
    // when the rotation changed.
    if (m_rotationDirty) {
        float sa = 0, ca = 1, sb = 0, cb = 1, sg = 0, cg = 1;
        // A zero angle keeps the exact 0 and 1 set above and saves the trigonometry.
        if (m_rotation.x != 0) {
            sa = std::sin(degreesToRadians(m_rotation.x));
            ca = std::cos(degreesToRadians(m_rotation.x));
        }
        if (m_rotation.y != 0) {
            sb = std::sin(degreesToRadians(m_rotation.y));
            cb = std::cos(degreesToRadians(m_rotation.y));
        }
        if (m_rotation.z != 0) {
            // The minus sign makes positive degrees turn clockwise with y pointing up: at 90, sg
            // is -1 and cg is 0, so (1, 0) goes to (0, -1).
            sg = std::sin(-degreesToRadians(m_rotation.z));
            cg = std::cos(-degreesToRadians(m_rotation.z));
        }
        // Rows of Rz(g) * Ry(b) * Rx(a).
        m_rotationMatrix = {cg * cb, cg * sb * sa - sg * ca, cg * sb * ca + sg * sa,
                            sg * cb, sg * sb * sa + cg * ca, sg * sb * ca - cg * sa,
                            -sb,     cb * sa,                cb * ca};
        m_rotationDirty = false;
    }
    const auto& r = m_rotationMatrix;
    const float scale[3] = {m_scale.x, m_scale.y, m_scale.z};
    // The anchor is folded into the translation below. A 100 by 40 node with anchor (0.5, 0.5),
    // scale 2 and position (300, 200) has the offset (-50, -20), so its unrotated corner lands at
    // (200, 160).
    const float anchor[3] = {-m_anchor.x * m_contentSize.width, -m_anchor.y * m_contentSize.height, 0};
    Mat4& m = m_transform;
    float translation[3] = {m_position.x, m_position.y, m_position.z};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            // The rotation is stored by rows and the result by columns, hence the two index forms.
            // Scaling multiplies whole columns because it acts before the rotation.
            const float value = r[row * 3 + col] * scale[col];
            m.m[col * 4 + row] = value;
            translation[row] += value * anchor[col];
        }
    // This bottom row keeps w at exactly 1, so transformPoint does not divide.
    m.m[3] = m.m[7] = m.m[11] = 0;
    m.m[12] = translation[0];
    m.m[13] = translation[1];
    m.m[14] = translation[2];
    m.m[15] = 1;
    m_transformDirty = false;
    return m;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 m = getNodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the nearest parent first and the
    // root last.
    for (const Node* p = m_parent; p; p = p->m_parent) m = p->getNodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getWorldToNodeTransform().transformPoint(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().transformPoint(local); }

// The box is in the parent's coordinates. All four corners are needed because a rotation can make
// any of them an extreme: a 100 by 40 node turned by 90 about a zero anchor at the origin gives x
// 0 to 40 and y -100 to 0.
Rect Node::getBoundingBox() const {
    Mat4 m = getNodeToParentTransform();
    Vec2 corners[4] = {m.transformPoint(Vec2(0, 0)), m.transformPoint(Vec2(m_contentSize.width, 0)),
                       m.transformPoint(Vec2(0, m_contentSize.height)),
                       m.transformPoint(Vec2(m_contentSize.width, m_contentSize.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Testing in the node's own space makes a turned or scaled node match its real outline, not its
// bounding box. Visibility is not considered.
bool Node::hitTest(Vec2 worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(local);
}

// --- appearance -------------------------------------------------------------

void Node::setOpacity(uint8_t o) { m_opacity = o; }
void Node::setColor(Color3B c) { m_color = c; }

uint8_t Node::getDisplayedOpacity() const {
    int value = m_opacity;
    // Stops at the first ancestor that does not cascade, as visitChildren does by passing 255. The
    // product needs an int: 128 under a parent of 128 is 16384 / 255, which gives 64.
    for (const Node* p = m_parent; p && p->m_cascadeOpacity; p = p->m_parent) value = value * p->m_opacity / 255;
    return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    int r = m_color.r, g = m_color.g, b = m_color.b;
    for (const Node* p = m_parent; p && p->m_cascadeColor; p = p->m_parent) {
        r = r * p->m_color.r / 255;
        g = g * p->m_color.g / 255;
        b = b * p->m_color.b / 255;
    }
    return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

void Node::setLocalZOrder(int z) {
    if (m_localZ == z) return;
    m_localZ = z;
    // The order belongs to the parent, which sorts once at its next visit however many children
    // changed.
    if (m_parent) m_parent->m_childrenDirty = true;
}

// --- actions and scheduling -------------------------------------------------

Action* Node::runAction(Action* action) { return actions().addAction(action, this, !m_running); }
void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// Passes on whether the node is outside a running tree, the state that onEnter and onExit later
// change through resumeTarget and pauseTarget.
void Node::scheduleUpdate() { scheduler().scheduleUpdate(this, !m_running); }
void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, Scheduler::kRepeatForever, 0, !m_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(std::move(callback), this, delay, !m_running, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// --- life cycle -------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so a child added by a handler meanwhile is entered at
    // once by insertChild; the m_running test in the loop then skips it.
    m_running = true;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    // Index loop: an onEnter may add children.
    for (size_t i = 0; i < m_children.size(); ++i) {
        // The reference keeps the child alive if its own handler removes it from the list.
        RefPtr<Node> child = m_children[i];
        if (!child->m_running) child->onEnter();
    }
}

void Node::onExit() {
    m_running = false;
    // Pausing keeps timers and actions registered, so a node that is moved or added again carries
    // on where it stopped.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    for (size_t i = 0; i < m_children.size(); ++i) {
        RefPtr<Node> child = m_children[i];
        if (child->m_running) child->onExit();
    }
}

// Drops actions and timers in the whole subtree, running or not. A child's cleanup may change the
// list, hence the index loop and the held reference.
void Node::cleanup() {
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    for (size_t i = 0; i < m_children.size(); ++i) {
        RefPtr<Node> child = m_children[i];
        child->cleanup();
    }
}

// --- drawing ----------------------------------------------------------------

void Node::sortChildren() {
    if (!m_childrenDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->m_localZ != b->m_localZ) return a->m_localZ < b->m_localZ;
        // Insertion order decides between equal local z: with arrivals 7 and 9, the child with 7
        // is drawn first and ends up behind.
        return a->m_arrival < b->m_arrival;
    });
    m_childrenDirty = false;
}

void Node::visit(DrawList& list, const Mat4& parentTransform, uint8_t parentOpacity, Color3B parentColor,
                 float inheritedGlobalZ) {
    // The whole subtree is skipped, so its nodes keep the visit order of the last visit that
    // reached them.
    if (!m_visible) return;
    Mat4 world = parentTransform * getNodeToParentTransform();
    uint8_t opacity = static_cast<uint8_t>(m_opacity * parentOpacity / 255);
    Color3B color{static_cast<uint8_t>(m_color.r * parentColor.r / 255),
                  static_cast<uint8_t>(m_color.g * parentColor.g / 255),
                  static_cast<uint8_t>(m_color.b * parentColor.b / 255)};
    // Zero means not set, so a node cannot use it to return to 0 under an ancestor with another
    // global z.
    float globalZ = m_globalZ != 0 ? m_globalZ : inheritedGlobalZ;
    visitChildren(list, world, opacity, color, globalZ, true);
}

// Passing false for drawSelf still visits the children and numbers the node, but adds no draw
// command for it.
void Node::visitChildren(DrawList& list, const Mat4& world, uint8_t opacity, Color3B color, float globalZ,
                         bool drawSelf) {
    sortChildren();
    // 255 and white are the neutral factors, so without cascading a child starts from its own
    // values alone.
    const uint8_t childOpacity = m_cascadeOpacity ? opacity : 255;
    const Color3B childColor = m_cascadeColor ? color : Color3B::white();
    size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_localZ < 0; ++i)
        m_children[i]->visit(list, world, childOpacity, childColor, globalZ);
    // Taken between the two loops, so the number matches the node's place in drawing order. With
    // leaf children at local z -1, 0 and 3 in a fresh list, the child at -1 gets 1, this node 2,
    // and the others 3 and 4.
    m_visitOrder = list.nextOrder();
    if (drawSelf) list.add(this, world, opacity, color, globalZ);
    for (; i < m_children.size(); ++i) m_children[i]->visit(list, world, childOpacity, childColor, globalZ);
}

} // namespace engine
