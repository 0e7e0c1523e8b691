/*
 * Keeps sprites and shadow models lined up with 3D cards, using one map per marker kind keyed by
 * card pointer. A mark moves from its map into a fading slot when hidden, and leaves the tree when
 * the fade ends or the slot is needed. Map entries and slots hold references to both card and
 * marker, so a card model stays alive while something here still follows it. init() must come
 * first, since the show methods do nothing without a parent node, and follow() then recomputes
 * placement from the cards' current transforms.
 */
#include "table/hud/CardMarkers.h"

#include "engine/actions/Actions.h"

#include <cmath>

using namespace engine;

namespace {

// Height of a card in flight; a shadow under such a card is drawn at 800.
constexpr float kFlightZ = 900;

// A model without a mesh of this name counts as not showing it.
bool meshShown(Sprite3D* card, const char* name) {
    const Mesh* mesh = card->getMeshByName(name);
    return mesh && mesh->isVisible();
}

// A point of the card's parent space in `space`.
Vec2 toSpace(const Node* space, const Sprite3D* card, Vec2 p) {
    const Node* from = card->getParent();
    // With a shared parent the point is already in the right space; with a parent or target space
    // missing it is passed through unconverted.
    if (!from || !space || from == space) return p;
    return space->convertToNodeSpace(from->convertToWorldSpace(p));
}

} // namespace

void CardMarkers::init(Node* markerParent, Node* shadowParent, SpriteFrame* selectFrame, SpriteFrame* hintFrame,
                       float baseScale) {
    m_pMarkerParent = markerParent;
    m_pShadowParent = shadowParent;
    m_pSelectFrame = selectFrame;
    m_pHintFrame = hintFrame;
    m_fBaseScale = baseScale;
    // This drops the slots' references without taking sprites out of the tree, and the maps are
    // left as they are, so init belongs before the first marker is shown.
    for (Fading& f : m_apFading) f = Fading{};
}

// --- outlines and glows --------------------------------------------------------------

Sprite* CardMarkers::showMark(MarkMap& map, SpriteFrame* frame, Sprite3D* card, float fade) {
    if (!card || !m_pMarkerParent) return nullptr;
    auto it = map.find(card);
    if (it == map.end()) {
        RefPtr<Sprite> marker = Sprite::createWithSpriteFrame(frame);
        m_pMarkerParent->addChild(marker);
        it = map.emplace(card, Mark{card, marker}).first;
    }
    Sprite* marker = it->second.marker.get();
    // A reused outline may be halfway through its pulse or fade. Its old actions would fight the
    // new fade, and its colour could be stuck at a grey, hence the reset to white.
    marker->stopAllActions();
    marker->setColor(Color3B::white());
    marker->setVisible(true);
    // Placed here as well as in follow(), so a new marker is not drawn at its default position
    // before the next frame's update.
    place(marker, card);
    marker->setOpacity(0);
    marker->runAction(FadeTo::create(fade, 255));
    return marker;
}

void CardMarkers::showSelect(Sprite3D* card, float fade) {
    // Fade and pulse can run side by side because one changes opacity and the other colour. A full
    // pulse takes 1.6 s.
    if (Sprite* marker = showMark(m_mapSelectMark, m_pSelectFrame.get(), card, fade))
        marker->runAction(RepeatForever::create(Sequence::create(TintTo::create(kPulseSeconds, kPulseTint),
                                                                 TintTo::create(kPulseSeconds, Color3B::white()))));
}

void CardMarkers::showTip(Sprite3D* card, float fade) { showMark(m_mapTipMark, m_pHintFrame.get(), card, fade); }

bool CardMarkers::hideMark(MarkMap& map, Sprite3D* card, float fade) {
    auto it = map.find(card);
    if (it == map.end()) return false;
    // The mark is moved out before the erase, so its references carry the card and sprite over
    // into the fading slot.
    Mark mark = std::move(it->second);
    map.erase(it);
    startFading(std::move(mark), fade);
    return true;
}

bool CardMarkers::hideSelect(Sprite3D* card, float fade) { return hideMark(m_mapSelectMark, card, fade); }

bool CardMarkers::hideTip(Sprite3D* card, float fade) { return hideMark(m_mapTipMark, card, fade); }

// hideMark erases the entry it is given, which is what ends the loop. With 25 glows and empty
// slots, the first 5 are finished at once to make room for the last 5.
void CardMarkers::hideAllTips(float fade) {
    while (!m_mapTipMark.empty()) hideMark(m_mapTipMark, m_mapTipMark.begin()->first, fade);
}

void CardMarkers::startFading(Mark mark, float fade) {
    int slot = -1;
    for (int i = 0; i < kFadingSlots && slot < 0; ++i)
        if (!m_apFading[i].marker) slot = i;
    if (slot < 0) {
        slot = 0;
        for (int i = 1; i < kFadingSlots; ++i)
            if (m_apFading[i].order < m_apFading[slot].order) slot = i;
        finishFading(slot);
    }
    // The raw pointer is taken before the move below empties mark.marker.
    Sprite* marker = mark.marker.get();
    m_apFading[slot] = Fading{std::move(mark.card), std::move(mark.marker), ++m_nFadingOrder};
    marker->stopAllActions();
    marker->runAction(Sequence::create(FadeTo::create(fade, 0), CallFunc::create([this, slot, marker] {
                                           // The slot may hold a later marker by the time a fade
                                           // ends; only the marker that started this fade may
                                           // clear it.
                                           if (m_apFading[slot].marker.get() == marker) finishFading(slot);
                                       })));
}

void CardMarkers::finishFading(int slot) {
    // The slot lets go of the marker only after it has left the tree, so the
    // marker outlives its own running action.
    RefPtr<Sprite> marker = std::move(m_apFading[slot].marker);
    // Resetting the slot also releases the card, and a null marker marks the slot as free for
    // startFading.
    m_apFading[slot] = Fading{};
    if (marker) {
        marker->stopAllActions();
        marker->removeFromParent();
    }
}

// --- shadows ---------------------------------------------------------------------------

RefPtr<Sprite3D> CardMarkers::makeShadow(Sprite3D* card) const {
    // "a54" is tested first, so it decides when both meshes are shown.
    const char* file = meshShown(card, "a54")   ? "card_shadow2.c3b"
                       : meshShown(card, "a55") ? "card_shadow3.c3b"
                                                : "card_shadow.c3b";
    RefPtr<Sprite3D> shadow = Sprite3D::create(file);
    if (shadow) shadow->setVisible(false);
    return shadow;
}

void CardMarkers::showShadow(Sprite3D* card) {
    // A card that already has a shadow keeps it even if its meshes have changed; changeShadow
    // handles that case.
    if (!card || !m_pShadowParent || m_mapShadow.count(card)) return;
    RefPtr<Sprite3D> shadow = makeShadow(card);
    if (!shadow) return;
    m_pShadowParent->addChild(shadow);
    m_mapShadow.emplace(card, Shadow{card, shadow});
}

void CardMarkers::changeShadow(Sprite3D* card) {
    // The delete must come first, because showShadow returns early for a card that still has an
    // entry.
    deleteShadow(card);
    showShadow(card);
}

void CardMarkers::deleteShadow(Sprite3D* card) {
    auto it = m_mapShadow.find(card);
    if (it == m_mapShadow.end()) return;
    it->second.shadow->removeFromParent();
    m_mapShadow.erase(it);
}

// --- following -----------------------------------------------------------------------------

void CardMarkers::place(Sprite* marker, const Sprite3D* card) const {
    // Only the position is converted between parents. Scale and rotation are copied as the card's
    // local values.
    marker->setPosition(toSpace(m_pMarkerParent, card, card->getPosition()));
    marker->setScale(card->getScaleX(), card->getScaleY());
    marker->setRotation3D(card->getRotation3D());
}

void CardMarkers::placeShadow(Sprite3D* shadow, const Sprite3D* card) const {
    const float s = card->getScaleX(), b = m_fBaseScale;
    // The small margin keeps rounding noise in a resting card's scale from flashing its shadow.
    if (s < 1.0001f * b) {
        shadow->setVisible(false);
        return;
    }
    const float lift = s - b;
    const Vec3 at = card->getPosition3D();
    // With a base scale of 1 and a card at 1.2, lift is 0.2: the shadow sits 130 below the card,
    // with a height scale of 0.55 + 0.99 = 1.54 and a width scale of about 1.617.
    const Vec2 p = toSpace(m_pShadowParent, card, Vec2(at.x, at.y - 650 * lift));
    shadow->setVisible(true);
    const bool flying = std::fabs(at.z - kFlightZ) <= 0.1f;
    // A card at z 899.95 counts as flying and gets its shadow at 800; one at 899 does not, and
    // gets it at 894.
    shadow->setPosition3D(Vec3(p.x, p.y, flying ? 800 : at.z - 5));
    const float scaleY = 2.75f * lift + 0.99f * b;
    shadow->setScale(1.05f * scaleY, scaleY);
    shadow->setRotation3D(card->getRotation3D());
}

void CardMarkers::follow() {
    for (auto& [card, mark] : m_mapSelectMark) place(mark.marker.get(), card);
    for (auto& [card, mark] : m_mapTipMark) place(mark.marker.get(), card);
    for (const Fading& f : m_apFading)
        if (f.marker) place(f.marker.get(), f.card.get());
    for (auto& [card, entry] : m_mapShadow) placeShadow(entry.shadow.get(), card);
}

// --- read access ---------------------------------------------------------------------------

Sprite* CardMarkers::selectMarkOf(Sprite3D* card) const {
    auto it = m_mapSelectMark.find(card);
    return it == m_mapSelectMark.end() ? nullptr : it->second.marker.get();
}

Sprite* CardMarkers::tipMarkOf(Sprite3D* card) const {
    auto it = m_mapTipMark.find(card);
    return it == m_mapTipMark.end() ? nullptr : it->second.marker.get();
}

Sprite3D* CardMarkers::shadowOf(Sprite3D* card) const {
    auto it = m_mapShadow.find(card);
    return it == m_mapShadow.end() ? nullptr : it->second.shadow.get();
}

int CardMarkers::fadingCount() const {
    int n = 0;
    for (const Fading& f : m_apFading) n += f.marker != nullptr;
    return n;
}
