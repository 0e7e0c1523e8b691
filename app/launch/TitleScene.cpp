#include "app/launch/TitleScene.h"

#include "app/common/Sound.h"
#include "i18n/I18N.h"

engine::RefPtr<engine::Scene> TitleScene::createScene() {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<TitleScene> layer = engine::makeRef<TitleScene>();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

bool TitleScene::init() {
    if (!Layer::init()) return false;
    setName("title");
    gameType = 0;
    playBgMusic();
    return true;
}
