#pragma once
// The 2D markers the HUD draws over 3D card models: the selection outline
// (pulsing), the hint glow, the markers still fading out after their card
// lost them, and the shadow model under a lifted card. follow() keeps every
// marker glued to its card; it is meant to run every frame and allocates
// nothing.
//
// Markers are keyed by card model; a card has at most one outline, one
// glow and one shadow. A hidden marker moves into one of 20 fading slots
// and keeps following its card until its fade ends; when all slots are busy
// the oldest fading marker finishes at once to make room.

#include "engine/core/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Sprite3D.h"

#include <array>
#include <cstdint>
#include <map>

class CardMarkers {
public:
    static constexpr int kFadingSlots = 20;
    // Pulse of the selection outline: to this grey and back, each way in
    // kPulseSeconds.
    static constexpr engine::Color3B kPulseTint{150, 150, 150};
    static constexpr float kPulseSeconds = 0.8f;

    // Outlines and glows join `markerParent` (drawn from the frames given;
    // null frames draw nothing); shadows join `shadowParent`. `baseScale` is
    // the table's card scale at rest. Both parents must outlive the markers.
    void init(engine::Node* markerParent, engine::Node* shadowParent, engine::SpriteFrame* selectFrame,
              engine::SpriteFrame* hintFrame, float baseScale);

    // Outline on: reuses the card's outline or makes one, fades it in over
    // `fade` seconds and pulses it forever.
    void showSelect(engine::Sprite3D* card, float fade);
    // Glow on: the same without the pulse.
    void showTip(engine::Sprite3D* card, float fade);
    // Off: the marker fades out over `fade` seconds in a fading slot and the
    // card forgets it at once. False (nothing done) when the card has none.
    bool hideSelect(engine::Sprite3D* card, float fade);
    bool hideTip(engine::Sprite3D* card, float fade);
    // Every glow goes to a fading slot with this fade.
    void hideAllTips(float fade);

    // A shadow for the card, made once per card and hidden until follow()
    // sees the card lifted: "card_shadow2.c3b" under a rive card (mesh "a54"
    // shown), "card_shadow3.c3b" under a rive partner ("a55"), else
    // "card_shadow.c3b". Nothing when the model file is missing.
    void showShadow(engine::Sprite3D* card);
    // Rebuilds the card's shadow by the same rule (its meshes changed).
    void changeShadow(engine::Sprite3D* card);
    void deleteShadow(engine::Sprite3D* card);

    // One frame: outlines, glows and fading markers take their card's 2D
    // position, scale and 3D rotation; shadows show under cards scaled past
    // their rest, lower and wider the higher the card is lifted.
    void follow();

    // Read access (tests, the driver).
    engine::Sprite* selectMarkOf(engine::Sprite3D* card) const;
    engine::Sprite* tipMarkOf(engine::Sprite3D* card) const;
    engine::Sprite3D* shadowOf(engine::Sprite3D* card) const;
    int fadingCount() const;

private:
    struct Mark {
        engine::RefPtr<engine::Sprite3D> card;
        engine::RefPtr<engine::Sprite> marker;
    };
    struct Fading {
        engine::RefPtr<engine::Sprite3D> card;
        engine::RefPtr<engine::Sprite> marker;
        uint64_t order = 0; // when it started fading; the lowest is the oldest
    };
    struct Shadow {
        engine::RefPtr<engine::Sprite3D> card;
        engine::RefPtr<engine::Sprite3D> shadow;
    };
    using MarkMap = std::map<engine::Sprite3D*, Mark>;

    engine::Sprite* showMark(MarkMap& map, engine::SpriteFrame* frame, engine::Sprite3D* card, float fade);
    bool hideMark(MarkMap& map, engine::Sprite3D* card, float fade);
    void startFading(Mark mark, float fade);
    void finishFading(int slot);
    void place(engine::Sprite* marker, const engine::Sprite3D* card) const;
    void placeShadow(engine::Sprite3D* shadow, const engine::Sprite3D* card) const;
    engine::RefPtr<engine::Sprite3D> makeShadow(engine::Sprite3D* card) const;

    engine::Node* m_pMarkerParent = nullptr;
    engine::Node* m_pShadowParent = nullptr;
    engine::RefPtr<engine::SpriteFrame> m_pSelectFrame, m_pHintFrame;
    float m_fBaseScale = 1;

    MarkMap m_mapSelectMark;
    MarkMap m_mapTipMark;
    std::array<Fading, kFadingSlots> m_apFading{};
    uint64_t m_nFadingOrder = 0;
    std::map<engine::Sprite3D*, Shadow> m_mapShadow;
};
