#pragma once
// The free gift of the map: an offer panel ("layer_watch.csb") that plays a
// rewarded video, and a collect panel ("layer_watch_collect.csb") that opens
// when the host reports the video watched and pays 5 coins. The two panels
// open and close on their own; the offer stays open after a collection, so
// another video can be watched. Only Collect pays, once per panel opened.
// The map opens the gift with showFreeGift, lets it poll the video every
// frame (checkVideoIsWatched) and removes it 1/3 s after the offer closed.

#include "app/common/ModalWindow.h"
#include "engine/core/Scene.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Widget.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class LevelLayer;

class FreeGift : public engine::Layer, public ModalWindow {
public:
    static constexpr const char* kOfferLayout = "layer_watch.csb";
    static constexpr const char* kCollectLayout = "layer_watch_collect.csb";
    static constexpr int kReward = 5;

    // Null (logged) when a layout lacks a widget the gift needs.
    static engine::RefPtr<FreeGift> create(LevelLayer* owner) { return engine::makeRef<FreeGift>(owner); }
    bool init(LevelLayer* owner);

    // The map's show: opens the offer.
    void show() { showGift(); }
    void showGift();
    // Only while the offer is open: closes it; the map removes the gift.
    void hideGift();
    void showCollect();
    void hideCollect();
    // A watched video opens the collect panel (the report is consumed).
    void checkVideoIsWatched(float dt);
    void loadText();

    void onBtnWatchTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCollectTouch(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnCloseTouch(engine::Ref* sender, engine::Widget::TouchEventType type);

    bool isShown() const { return m_bShown; }
    bool isCollectShown() const { return m_bCollectShown; }
    bool isWindowShown() const override { return m_bShown || m_bCollectShown; }

private:
    LevelLayer* m_pOwner = nullptr;
    bool m_bShown = false;
    bool m_bCollectShown = false;
    engine::RefPtr<engine::ActionTimeline> m_pOfferTimeline, m_pCollectTimeline;
    engine::Button* m_pBtnWatch = nullptr;
    engine::Button* m_pBtnClose = nullptr;
    engine::Button* m_pBtnCollect = nullptr;
    engine::Text* m_pTitle = nullptr;
    engine::Text* m_pDescription = nullptr;
    engine::Text* m_pWatchText = nullptr;
    engine::Text* m_pCollectDescription = nullptr;
    engine::Text* m_pCollectText = nullptr;
    engine::Node* m_pOffer = nullptr;
    engine::Node* m_pCollect = nullptr;
};
