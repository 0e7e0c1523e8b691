#include "app/common/SceneFlow.h"

#include "engine/core/Director.h"

void replaceSceneWithFade(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene, kSceneFadeSeconds);
}

void replaceSceneWithoutFade(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene, 0); }
