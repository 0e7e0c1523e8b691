#pragma once
// The boosters tip: the bundle just bought ("x3" or "x10" jokers, shuffles
// or undos), shown over the boosters page until it fades out or is touched.
//
// Built from "layer_buy_tips.csb": under "shop_tips1" the pictures
// "3_jokers", "10_jokers", "3_reshfuffles", "10_reshfuffles", "3_undo" and
// the labels "x3", "x10". show(kind) shows the picture and the label of
// that kind (1 ten jokers, 2 ten shuffles, 3 ten undos — on the undo
// picture —, 4 three jokers, 5 three shuffles, 6 three undos) and plays
// frames 0 … 175, which fade out at the end; hide() plays 155 … 175.
//
// Shown from show until frame 175; closable from frame 30 on. While shown
// it swallows every touch, and once closable a touch hides it. Otherwise
// touches pass.

#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"

#include <array>

class PropTips : public engine::Layer {
public:
    static constexpr const char* kLayoutName = "layer_buy_tips.csb";
    static constexpr int kClosableFrame = 30;
    static constexpr int kCloseStartFrame = 155;
    static constexpr int kEndFrame = 175;
    // The tip's seven widgets, in the order kinds name them below.
    static constexpr std::array<const char*, 7> kWidgetNames = {
        "3_jokers", "10_jokers", "3_reshfuffles", "10_reshfuffles", "3_undo", "x3", "x10",
    };

    // Null (logged) when the layout lacks a widget the tip needs.
    static engine::RefPtr<PropTips> create() { return engine::makeRef<PropTips>(); }
    bool init() override;

    // Kinds 1 … 6 as in the class comment; any other kind shows the tip
    // with nothing in it.
    void show(int kind);
    // Plays the fade-out; touches are swallowed until it has run.
    void hide();

    bool isShown() const { return m_bShown; }
    bool canClose() const { return m_bCanClose; }
    // The kind last shown, 0 before any.
    int getKind() const { return m_nKind; }
    // One of kWidgetNames, null for another name.
    engine::Node* getWidget(const char* name) const;

private:
    engine::RefPtr<engine::ActionTimeline> m_pTimeline;
    std::array<engine::Node*, kWidgetNames.size()> m_apWidgets{};
    int m_nKind = 0;
    bool m_bShown = false;
    bool m_bCanClose = false;
};
