// GameLayer: the tutorial guides. Guides 1 (level 1) and 6 (level 4) darken
// the screen but for the hinted cards until three pairs are matched; guide 3
// darkens all but the undo button the first time a pair is missed; guides 2
// and 4 point a finger at the joker or the shuffle button.

#include "table/GameLayer.h"

#include "app/common/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ClippingNode.h"
#include "table/rules/Hints.h"

using namespace engine;

namespace {

constexpr int kGuideZ = 3;
constexpr int kGuideSteps = 3;
constexpr Vec2 kScreenCentre{360, 640};
constexpr Vec2 kFingerAbove{0, 135};
constexpr float kGuide1Scale = 0.9f;
constexpr float kGuide6Scale = 0.93f;
// Guide 6's fixed highlight from its second showing on.
constexpr Vec2 kGuide6Spot{84, 1110};
// Guide 3: the undo button and the finger above it.
constexpr Vec2 kGuide3Spot{631, 79};
constexpr Vec2 kGuide3Finger{631, 216};
// Guides 2 and 4: above the joker and the shuffle button.
constexpr Vec2 kGuide2Finger{497, 212};
constexpr Vec2 kGuide4Finger{358, 212};

constexpr const char* kShadeImage = "img/guide_mask_black.png";
constexpr const char* kMaskImage = "img/guide_mask_red.png";
constexpr const char* kHighlightImage = "img/guide_mask_transparent.png";
constexpr const char* kFingerImage = "img/finger.png";

// Stops whatever the node is running first, so a fade out still under way cannot pull the opacity
// back down. That also stops a bob, so bob must be called after fadeIn.
void fadeIn(Node* node, float seconds) {
    node->stopAllActions();
    node->setOpacity(0);
    node->runAction(FadeIn::create(seconds));
}

// The finger's endless bob: down 20 and back up, a second a round.
void bob(Node* finger) {
    // The moves are relative and cancel out, so the finger must stand at its place before this
    // starts: from y 216 it dips to 196 and returns to 216.
    finger->runAction(RepeatForever::create(Sequence::create(EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -20))),
                                                             EaseSineOut::create(MoveBy::create(0.5f, Vec2(0, 20))))));
}

RefPtr<Sprite> spriteAt(const char* image, Vec2 at, float scale, float rotation) {
    RefPtr<Sprite> sprite = Sprite::create(image);
    sprite->setPosition(at);
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    return sprite;
}

} // namespace

// --- building -----------------------------------------------------------------------

void GameLayer::buildGuideShade(ClippingNode*& clip, Sprite*& shade, Node*& stencil, Node*& overlay) {
    // The clip is inverted: the shade is drawn except where the stencil has a sprite, which is how
    // the holes appear. The overlay stands outside the clip, so highlights and fingers are not cut
    // by it. The layer's tree keeps the nodes alive once the local references end, and the caller
    // gets plain pointers.
    RefPtr<Node> stencilNode = Node::create();
    RefPtr<ClippingNode> clipNode = ClippingNode::create(stencilNode);
    clipNode->setInverted(true);
    RefPtr<Sprite> shadeSprite = spriteAt(kShadeImage, kScreenCentre, 1, 0);
    shadeSprite->setVisible(false);
    clipNode->addChild(shadeSprite);
    addChild(clipNode, kGuideZ);
    RefPtr<Node> overlayNode = Node::create();
    overlayNode->setVisible(false);
    addChild(overlayNode, kGuideZ);
    clip = clipNode.get();
    shade = shadeSprite.get();
    stencil = stencilNode.get();
    overlay = overlayNode.get();
}

// Guides 1 and 6 write the same shade, stencil and overlay pointers, so a layer must open just one
// of them; a second build would replace the pointers and leave the first nodes in the tree.
void GameLayer::openGuide1() {
    m_nGuide1Steps = kGuideSteps;
    m_bGuide1 = true;
    buildGuideShade(m_pGuideClip, m_pGuideShade, m_pGuideStencil, m_pGuideOverlay);
}

void GameLayer::openGuide6() {
    m_nGuide6Steps = kGuideSteps;
    m_bGuide6 = true;
    buildGuideShade(m_pGuideClip, m_pGuideShade, m_pGuideStencil, m_pGuideOverlay);
}

// Only arms the guide; showGuide3 makes it visible. It has its own set of nodes, so building it
// leaves those of guide 1 or 6 alone.
void GameLayer::openGuide3() {
    m_bGuide3Armed = true;
    buildGuideShade(m_pGuide3Clip, m_pGuide3Shade, m_pGuide3Stencil, m_pGuide3Overlay);
    m_pGuide3Hole = nullptr;
}

// --- guides 1 and 6 ---------------------------------------------------------------------

Sprite* GameLayer::addGuideHole(Vec2 at, float scale, float rotation) {
    // Mask and highlight get the same place, scale and turn, so the highlight lies over the gap
    // the mask cuts in the shade. The overlay owns the returned sprite, and clearing the overlay
    // makes the pointer stale.
    m_pGuideStencil->addChild(spriteAt(kMaskImage, at, scale, rotation));
    RefPtr<Sprite> hole = spriteAt(kHighlightImage, at, scale, rotation);
    m_pGuideOverlay->addChild(hole, 0);
    return hole.get();
}

Sprite* GameLayer::addGuideFinger(Vec2 at) {
    // The offset puts the finger of a card at (200, 600) at (200, 735).
    RefPtr<Sprite> finger = spriteAt(kFingerImage, at + kFingerAbove, 1, 0);
    m_pGuideOverlay->addChild(finger, 1);
    return finger.get();
}

// Rebuilds the holes and fingers for one or two cards; a null card gets neither. The old sprites
// are removed from their parents, so the five pointers are cleared before any is used again.
void GameLayer::showGuideAt(Sprite3D* a, Sprite3D* b, float scale) {
    m_pGuideStencil->removeAllChildren();
    m_pGuideOverlay->removeAllChildren();
    m_pGuideHoleA = m_pGuideHoleB = m_pGuideHoleC = nullptr;
    m_pGuideFingerA = m_pGuideFingerB = nullptr;
    if (a) {
        m_pGuideHoleA = addGuideHole(a->getPosition(), scale, 0);
        m_pGuideFingerA = addGuideFinger(a->getPosition());
    }
    if (b) {
        m_pGuideHoleB = addGuideHole(b->getPosition(), scale, 0);
        m_pGuideFingerB = addGuideFinger(b->getPosition());
    }
    m_pGuideShade->setVisible(true);
    m_pGuideOverlay->setVisible(true);
    for (Node* node : {static_cast<Node*>(m_pGuideShade), static_cast<Node*>(m_pGuideHoleA),
                       static_cast<Node*>(m_pGuideHoleB)})
        if (node) fadeIn(node, 0.5f);
    for (Sprite* finger : {m_pGuideFingerA, m_pGuideFingerB})
        if (finger) {
            fadeIn(finger, 0.2f);
            bob(finger);
        }
}

void GameLayer::showGuide1(Sprite3D* a, Sprite3D* b) {
    if (m_bGuide1) showGuideAt(a, b, kGuide1Scale);
}

void GameLayer::showGuide6(Sprite3D* a, Sprite3D* b) {
    // updateshowtip calls showGuide1 and showGuide6 alike for a hint; the flags let only the open
    // guide act.
    if (!m_bGuide6) return;
    showGuideAt(a, b, kGuide6Scale);
    if (m_nGuide6Steps == kGuideSteps) return; // no pair matched under the guide yet
    // Goes by matches, not showings: with 3 steps left there is no fixed spot, with 2 or 1 there
    // is. It must follow showGuideAt, which clears the overlay and hole C.
    m_pGuideHoleC = addGuideHole(kGuide6Spot, 1, 90);
    fadeIn(m_pGuideHoleC, 0.5f);
}

void GameLayer::fadeGuideOverlay() {
    // The overlay is hidden from the end of hole A's 0.5 second fade, by when the fingers' 0.2
    // second fades are over.
    m_pGuideShade->stopAllActions();
    m_pGuideShade->runAction(Sequence::create(FadeOut::create(0.5f), Hide::create()));
    if (m_pGuideHoleA) {
        m_pGuideHoleA->stopAllActions();
        m_pGuideHoleA->runAction(
            Sequence::create(FadeOut::create(0.5f), CallFunc::create([this] { m_pGuideOverlay->setVisible(false); })));
    }
    for (Sprite* hole : {m_pGuideHoleB, m_pGuideHoleC})
        if (hole) {
            hole->stopAllActions();
            hole->runAction(FadeOut::create(0.5f));
        }
    // The fingers keep bobbing unseen.
    for (Sprite* finger : {m_pGuideFingerA, m_pGuideFingerB})
        if (finger) finger->runAction(FadeOut::create(0.2f));
}

// The count goes down only for a counted hide: from 3 to 2, 1 and 0, where the guide ends and is
// stored as done. The fade still runs that time, since the flag was tested before it was cleared.
void GameLayer::hideGuide1(bool counted) {
    if (!m_bGuide1) return;
    if (counted && --m_nGuide1Steps <= 0) {
        m_bGuide1 = false;
        setDefaultBool("guide1", true);
    }
    fadeGuideOverlay();
}

void GameLayer::hideGuide6(bool counted) {
    if (!m_bGuide6) return;
    if (counted && --m_nGuide6Steps <= 0) {
        m_bGuide6 = false;
        setDefaultBool("guide6", true);
    }
    fadeGuideOverlay();
}

// --- guide 3 ------------------------------------------------------------------------------

void GameLayer::showFingerAt(Vec2 at) {
    m_pFinger->setPosition(at);
    fadeIn(m_pFinger, 0.2f);
    bob(m_pFinger);
}

void GameLayer::showGuide3() {
    // Shown once per openGuide3: hideGuide3 disarms it. The setting is stored as soon as the guide
    // appears, not when it closes.
    if (!m_bGuide3Armed || m_bGuide3) return;
    setDefaultBool("guide3", true);
    m_bGuide3 = true;
    // The finger moves to the undo button.
    m_bGuide2 = m_bGuide4 = false;
    showFingerAt(kGuide3Finger);
    m_pGuide3Stencil->removeAllChildren();
    m_pGuide3Overlay->removeAllChildren();
    m_pGuide3Stencil->addChild(spriteAt(kMaskImage, kGuide3Spot, 1, 0));
    RefPtr<Sprite> hole = spriteAt(kHighlightImage, kGuide3Spot, 1, 0);
    m_pGuide3Overlay->addChild(hole, 0);
    m_pGuide3Hole = hole.get();
    m_pGuide3Shade->setVisible(true);
    m_pGuide3Overlay->setVisible(true);
    fadeIn(m_pGuide3Shade, 0.5f);
    fadeIn(m_pGuide3Hole, 0.5f);
}

void GameLayer::hideGuide3() {
    if (!m_bGuide3) return;
    m_bGuide3Armed = false;
    m_bGuide3 = false;
    m_pFinger->runAction(FadeOut::create(0.2f));
    m_pGuide3Shade->stopAllActions();
    m_pGuide3Shade->runAction(Sequence::create(FadeOut::create(0.5f), Hide::create()));
    m_pGuide3Hole->runAction(FadeOut::create(0.5f));
}

// --- guides 2 and 4 --------------------------------------------------------------------------

void GameLayer::showGuide2() {
    m_bGuide2 = true;
    m_bGuide4 = false; // the finger is shared
    showFingerAt(kGuide2Finger);
}

void GameLayer::showGuide4() {
    m_bGuide4 = true;
    m_bGuide2 = false;
    showFingerAt(kGuide4Finger);
}

void GameLayer::hideGuide2() {
    // The finger is shared, so only the guide that holds it may fade it; backStep calls all three
    // hides in a row and relies on this test.
    if (!m_bGuide2) return;
    m_bGuide2 = false;
    m_pFinger->runAction(FadeOut::create(0.2f));
}

void GameLayer::hideGuide4() {
    if (!m_bGuide4) return;
    m_bGuide4 = false;
    m_pFinger->runAction(FadeOut::create(0.2f));
}

void GameLayer::showBoosterGuide() {
    // Not over a tutorial that holds the table.
    if (m_bGuide1 || m_bGuide6 || m_bGuide3) return;
    const int guide = rules::boosterGuideAfterMatch(m_state, m_nJokerProp, m_nShuffleProp);
    // A guide already up is left alone, or each call would restart its fade and bob.
    if (guide == 2 && !m_bGuide2) showGuide2();
    if (guide == 4 && !m_bGuide4) showGuide4();
}
