/*
 * Builds the title layer and leads from it to the level map. init creates the button with an empty
 * caption, has loadText fill it in, and registers loadText to run again when the language changes.
 * A finished touch on the button starts the fade to the map.
 */
#include "app/launch/TitleScene.h"

#include "app/common/Notifications.h"
#include "app/common/SceneFlow.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"
#include "promo/ShowAdData.h"

namespace {
constexpr int kTextPlay = 38; // "Play"
} // namespace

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
    ShowAdData::getInstance(); // the ad configuration, fetched once per process

    engine::RefPtr<engine::Button> play = engine::Button::create("images/btn_green.png");
    play->setName("button_play");
    play->setPosition({360, 560});
    play->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { on_button_playTouch(sender, type); });
    addChild(play);
    engine::RefPtr<engine::Text> caption = engine::Text::create("", I18N::getTitleFont(I18N::LanguageId), 48);
    caption->setName("play");
    const engine::Size size = play->getContentSize();
    caption->setPosition({size.width / 2, size.height / 2});
    play->addChild(caption);
    // A bare pointer: the local reference ends with init, so the caption relies on its parent
    // button to keep it alive for loadText.
    m_pPlayText = caption.get();

    // Must come after m_pPlayText is set, since loadText uses it without a null check.
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { loadText(); });
    return true;
}

void TitleScene::loadText() {
    // The title font depends on the language, so it is chosen again together with the text.
    m_pPlayText->setFontName(I18N::getTitleFont(I18N::LanguageId));
    setTextStringAndScale(m_pPlayText, kTextPlay);
}

void TitleScene::on_button_playTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    // The old scene keeps running until the switch takes effect, so another release can still
    // arrive. m_bLeaving is not reset, which keeps a second map from being built.
    if (type != engine::Widget::TouchEventType::ENDED || m_bLeaving) return;
    m_bLeaving = true;
    playSoundEffect("Button");
    replaceSceneWithFade(LevelLayer::createScene(0, true, false));
}
