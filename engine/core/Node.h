#pragma once
// The scene-graph node: a transform (2D/3D position, rotation, scale, anchor),
// appearance (opacity, tint, visibility, z orders), identity (name, tag),
// children, running actions and scheduled callbacks.
//
// Position is where the node's anchor point sits in its parent's space;
// the anchor is a fraction of the content size. Opacity and colour cascade
// to children when cascading is on (the default for layouts and widgets).
// Actions and schedules of a node run only while it is in the running scene;
// ones added before that wait until the node enters.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class DrawList;
class Renderer;

class Node : public Ref {
public:
    Node() = default;
    static RefPtr<Node> create() { return makeRef<Node>(); }
    virtual bool init() { return true; }

    // --- hierarchy -------------------------------------------------------
    // Adds a child; a child that already has a parent is detached from it
    // first (re-parenting). Entering follows if this node is running.
    // Every overload goes through addChild(child, localZOrder), which a
    // container (a scroll view) overrides to hold its children elsewhere.
    void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Detaches a child (leaving the running scene if it was in it). With
    // cleanup its actions and schedules, and those of its subtree, are
    // dropped; without, they pause and resume when it is added again. The
    // child lives on while someone else holds it. A node that is not a
    // child, or a name or tag that matches none, is a no-op.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // Every child, with cleanup.
    void removeAllChildren();
    // From its parent, with cleanup; a no-op without a parent.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup) { removeFromParentImpl(cleanup); }

    Node* getParent() const { return m_parent; }
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    // Direct child with this name or tag; null when none. A container that
    // holds its children elsewhere looks there.
    virtual Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // Depth-first search of the whole subtree (this node included).
    Node* findDescendant(std::string_view name);
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    // --- transform -------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return {m_position.x, m_position.y}; }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionZ(float z);
    float getPositionZ() const { return m_position.z; }
    void setPosition3D(Vec3 p);
    Vec3 getPosition3D() const { return m_position; }

    // 2D rotation in degrees, clockwise (screen convention).
    void setRotation(float degrees);
    float getRotation() const { return m_rotation.z; }
    // Rotation about x, y and z in degrees; z is the 2D rotation.
    void setRotation3D(Vec3 degrees);
    Vec3 getRotation3D() const { return m_rotation; }

    // The uniform form sets x, y and z; the two-value form x and y.
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float s);
    void setScaleY(float s);
    void setScaleZ(float s);
    float getScale() const { return m_scale.x; } // the x scale
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    float getScaleZ() const { return m_scale.z; }

    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return m_anchor; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return m_contentSize; }
    // Bounds in the parent's space (axis-aligned box of the transformed content).
    Rect getBoundingBox() const;

    // Parent-relative transform, the transform to world (scene) space and back.
    Mat4 getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- appearance ------------------------------------------------------
    virtual void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return m_opacity; }
    // Own opacity times the cascaded opacity of the ancestors.
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(Color3B c);
    Color3B getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    // Drawing order among siblings: lower first; equal ones in the order
    // they were added. Negative ones draw before (under) their parent.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZ; }
    // Non-zero global z orders draw after (above) everything of a lower one.
    void setGlobalZOrder(float z) { m_globalZ = z; }
    float getGlobalZOrder() const { return m_globalZ; }

    void setName(std::string n) { m_name = std::move(n); }
    const std::string& getName() const { return m_name; }
    void setTag(int t) { m_tag = t; }
    int getTag() const { return m_tag; }

    // --- actions ---------------------------------------------------------
    // Starts the action on this node; it steps from the next frame while the
    // node is in the running scene. Returns what runs: the action, or a copy
    // of it when it already runs elsewhere (see Action). Null for null.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // The first running action with the tag only.
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling ------------------------------------------------------
    // Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Repeating callback every `interval` seconds (0 = every frame), keyed;
    // the same key again replaces it. Runs while the node is running.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // One call after `delay` seconds, keyed like schedule.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- life cycle ------------------------------------------------------
    // Called when the node (or an ancestor) joins / leaves the running scene;
    // they resume / pause the node's actions and schedules and pass on to
    // the children. Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Drops this node's actions and schedules, and those of its subtree.
    void cleanup();

    // --- drawing ---------------------------------------------------------
    // Walks the subtree in drawing order (children with negative local z
    // first, then this node, then the others) and adds a draw command for
    // every visible node. Gives each node its drawing order.
    virtual void visit(DrawList& list, const Mat4& parentTransform, uint8_t parentOpacity,
                       Color3B parentColor, float inheritedGlobalZ);
    // Draws this node alone; the default draws nothing.
    virtual void draw(Renderer& /*renderer*/, const Mat4& /*worldTransform*/, uint8_t /*opacity*/,
                      Color3B /*color*/) {}
    // Around a group this node opened in the draw list (see DrawList).
    virtual void beginGroup(Renderer& /*renderer*/) {}
    virtual void endGroup(Renderer& /*renderer*/) {}
    // Children sorted by local z (stable by order of arrival).
    void sortChildren();
    // Order number given by the last visit; larger draws later (on top).
    uint64_t getVisitOrder() const { return m_visitOrder; }

    // Touch hit test in world coordinates against the content rectangle.
    virtual bool hitTest(Vec2 worldPoint) const;

protected:
    ~Node() override;
    // Visits the children in drawing order around this node's own command;
    // for subclasses that override visit().
    void visitChildren(DrawList& list, const Mat4& world, uint8_t opacity, Color3B color, float globalZ,
                       bool drawSelf);

private:
    void insertChild(Node* child, int localZ);
    void removeFromParentImpl(bool cleanup);
    void detachChild(Node* child, bool cleanup);

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    bool m_childrenDirty = false;
    uint64_t m_arrival = 0;

    Vec3 m_position;
    Vec3 m_rotation;
    Vec3 m_scale{1, 1, 1};
    Vec2 m_anchor;
    Size m_contentSize;
    // Cache of getNodeToParentTransform, rebuilt after a transform setter.
    mutable Mat4 m_transform;
    mutable std::array<float, 9> m_rotationMatrix{1, 0, 0, 0, 1, 0, 0, 0, 1}; // rows
    mutable bool m_transformDirty = true;
    mutable bool m_rotationDirty = true;

    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_visible = true;
    int m_localZ = 0;
    float m_globalZ = 0;
    std::string m_name;
    int m_tag = -1;

    bool m_running = false;
    uint64_t m_visitOrder = 0;
};

} // namespace engine
