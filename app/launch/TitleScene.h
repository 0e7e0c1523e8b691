#pragma once
// A plain title scene: an empty full-screen layer named "title" that marks
// the title as the running scene (gameType 0) and starts the background
// music. It is what launch shows until the title screen with its menu is
// built.

#include "engine/core/Scene.h"

class TitleScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;
};
