#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// The transform as the product of its parts: T * Rz(clockwise) * Ry * Rx * S * A.
Mat4 composed(const Node& n) {
    const Vec3 p = n.getPosition3D(), r = n.getRotation3D();
    const Size size = n.getContentSize();
    return Mat4::translation(p.x, p.y, p.z) * Mat4::rotationZ(-degreesToRadians(r.z)) *
           Mat4::rotationY(degreesToRadians(r.y)) * Mat4::rotationX(degreesToRadians(r.x)) *
           Mat4::scaling(n.getScaleX(), n.getScaleY(), n.getScaleZ()) *
           Mat4::translation(-n.getAnchorPoint().x * size.width, -n.getAnchorPoint().y * size.height, 0);
}

void expectNear(const Mat4& a, const Mat4& b) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], 1e-3f) << "element " << i;
}

struct Change {
    const char* name;
    std::function<void(Node&)> apply;
};

const Change kChanges[] = {
    {"position", [](Node& n) { n.setPosition(30, -40); }},
    {"positionZ", [](Node& n) { n.setPositionZ(900); }},
    {"position3D", [](Node& n) { n.setPosition3D({1, 2, 3}); }},
    {"rotation", [](Node& n) { n.setRotation(150); }},
    {"rotation3D", [](Node& n) { n.setRotation3D({90, 180, 30}); }},
    {"scale", [](Node& n) { n.setScale(1.06f); }},
    {"scaleXY", [](Node& n) { n.setScale(2, 0.5f); }},
    {"scaleZ", [](Node& n) { n.setScaleZ(5); }},
    {"anchor", [](Node& n) { n.setAnchorPoint({0.5f, 0.5f}); }},
    {"contentSize", [](Node& n) { n.setContentSize({80, 110}); }},
};

} // namespace

// Each setter changes the (cached) transform, in any order of changes.
TEST(NodeTransform, FollowsEverySetter) {
    auto node = Node::create();
    node->setContentSize({100, 140});
    node->setAnchorPoint({0.25f, 0.75f});
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.name);
        node->getNodeToParentTransform(); // fill the cache
        c.apply(*node);
        expectNear(node->getNodeToParentTransform(), composed(*node));
    }
}

TEST(NodeTransform, WorldTransformAndItsInverse) {
    auto parent = Node::create();
    auto child = Node::create();
    parent->addChild(child);
    parent->setPosition(100, 200);
    parent->setRotation(90);
    parent->setScale(2);
    child->setPosition(10, 0);
    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 100, 1e-3f); // 90° clockwise turns +x into -y
    EXPECT_NEAR(world.y, 180, 1e-3f);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
}

// A card turned face down (180° about y) lies at the same angle on the table
// as when face up: the screen-axis turn applies last.
TEST(NodeTransform, FlipKeepsTheScreenAngle) {
    auto faceUp = Node::create();
    auto faceDown = Node::create();
    faceUp->setRotation3D({0, 0, 40});
    faceDown->setRotation3D({0, 180, 40});
    for (Node* n : {faceUp.get(), faceDown.get()}) {
        const Vec2 top = n->convertToWorldSpace({0, 60});
        EXPECT_NEAR(top.x, 38.57f, 0.01f);
        EXPECT_NEAR(top.y, 45.96f, 0.01f);
    }
}
