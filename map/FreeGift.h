#pragma once
// The free gift (coins for a rewarded video), a dialog of the map. This is its least form: the map can
// open it through its show/remove pair, and it logs the request and asks
// the map to remove it again; its offer and collect panels and the video poll are built on this class later.
// Until then it draws nothing and takes no touches.

#include "engine/core/Scene.h"

class LevelLayer;

class FreeGift : public engine::Layer {
public:
    static engine::RefPtr<FreeGift> create(LevelLayer* owner) { return engine::makeRef<FreeGift>(owner); }
    bool init(LevelLayer* owner);

    // Logs the request; 1/3 s later the owner removes the dialog.
    void show();

private:
    LevelLayer* m_pOwner = nullptr;
};
