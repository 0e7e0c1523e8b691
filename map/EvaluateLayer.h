#pragma once
// The rating prompt, a dialog of the map. This is its least form: the map can
// open it through its show/remove pair, and it logs the request and asks
// the map to remove it again; its layout, its rating buttons and "theEndOfEva" are built on this class later.
// Until then it draws nothing and takes no touches.

#include "engine/core/Scene.h"

class LevelLayer;

class EvaluateLayer : public engine::Layer {
public:
    static engine::RefPtr<EvaluateLayer> create(LevelLayer* owner) { return engine::makeRef<EvaluateLayer>(owner); }
    bool init(LevelLayer* owner);

    // Logs the request; 1/3 s later the owner removes the dialog.
    void show();

private:
    LevelLayer* m_pOwner = nullptr;
};
