/*
 * Passes scene switches to the Director, where a duration of 0 means no fade, and keeps the
 * title's factory.
 */
#include "app/common/SceneFlow.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {
SceneFactory s_titleFactory = nullptr;
} // namespace

void replaceSceneWithFade(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene, kSceneFadeSeconds);
}

void replaceSceneWithoutFade(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene, 0); }

void setTitleSceneFactory(SceneFactory factory) { s_titleFactory = factory; }

void replaceSceneWithTitle() {
    if (s_titleFactory == nullptr) {
        engine::log("scene flow: no title scene to return to");
        return;
    }
    // The factory's RefPtr is a temporary that lives until this call returns, so the new scene
    // stays referenced during the handover.
    replaceSceneWithFade(s_titleFactory());
}
