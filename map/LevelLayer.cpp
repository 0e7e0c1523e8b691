#include "map/LevelLayer.h"

#include "app/common/Helpers.h"
#include "app/common/Notifications.h"
#include "app/common/SceneFlow.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "map/Lives.h"
#include "table/GameLayer.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

// Text ids of the least map's captions.
constexpr int kTextLevel = 33; // "Level"
constexpr int kTextPlay = 38;  // "Play"

// The least map's pictures: the felt, its decoration (a top band with the
// star and life signs beside their counts, a medallion behind the offered
// level) and the Play button, grey while no life is left.
constexpr const char* kBackground = "images/table_bg.jpg";
constexpr const char* kDecoration = "images/map_overlay.png";
constexpr const char* kPlayImage = "images/btn_green.png";
constexpr const char* kPlayDisabledImage = "images/btn_grey.png";

engine::Text* addLabel(engine::Node* parent, const char* name, engine::Vec2 position, float size) {
    engine::RefPtr<engine::Text> label = engine::Text::create("", I18N::getBodyFont(I18N::LanguageId), size);
    label->setName(name);
    label->setPosition(position);
    parent->addChild(label);
    return label.get();
}

} // namespace

int LevelLayer::levelStarNum[kLevelCount] = {};
bool LevelLayer::isinitlsn = false;
int LevelLayer::lastHeart = 0;
int LevelLayer::lastHeartTime = 0;

void LevelLayer::loadLevelStarNum() {
    if (isinitlsn) return;
    for (int level = 1; level <= kLevelCount; ++level)
        levelStarNum[level - 1] = getDefaultInt(settingKey("lv%dsn", level).c_str());
    isinitlsn = true;
}

int LevelLayer::getTotalStars() { return std::accumulate(std::begin(levelStarNum), std::end(levelStarNum), 0); }

int LevelLayer::getFrontierLevel() {
    for (int level = kLevelCount; level >= 1; --level)
        if (levelStarNum[level - 1] > 0) return level + 1;
    return 1;
}

engine::RefPtr<engine::Scene> LevelLayer::createScene(int level, bool fromTitle, bool afterWin) {
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(create(level, fromTitle, afterWin));
    return scene;
}

bool LevelLayer::init(int level, bool fromTitle, bool afterWin) {
    if (!Layer::init()) return false;
    setName("LevelLayer");
    m_nAutoLevel = level;
    m_bFromTitle = fromTitle;
    m_bAfterWin = afterWin;

    loadLevelStarNum();
    gameType = 1;
    m_nCurLevel = getFrontierLevel();
    const int lastPlayable = std::min(m_nCurLevel, kLevelCount);
    m_nOfferedLevel = level >= 1 && level <= lastPlayable ? level : lastPlayable;

    const LifeMark mark = getLifeMark();
    lastHeart = mark.lastHeart;
    lastHeartTime = mark.lastHeartTime;

    buildLeastMap();
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { loadText(); });
    scheduleUpdate();
    return true;
}

void LevelLayer::buildLeastMap() {
    for (const char* picture : {kBackground, kDecoration}) {
        engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(picture);
        sprite->setPosition({360, 640});
        addChild(sprite);
    }
    m_pStarNum = addLabel(this, "star_num", {120, 1220}, 36);
    m_pStarNum->setString(std::to_string(getTotalStars()));
    m_pLivesNum = addLabel(this, "num_lives", {600, 1220}, 36);
    m_pLevelText = addLabel(this, "text_level", {360, 760}, 48);
    m_pLevelNum = addLabel(this, "num_level", {360, 680}, 64);
    m_pLevelNum->setString(std::to_string(m_nOfferedLevel));

    engine::RefPtr<engine::Button> play = engine::Button::create(kPlayImage, kPlayImage, kPlayDisabledImage);
    play->setName("btn_play");
    play->setContentSize({260, 100});
    play->setPosition({360, 520});
    play->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { onBtnPlayTouch(sender, type); });
    addChild(play);
    m_pBtnPlay = play.get();
    m_pPlayText = addLabel(m_pBtnPlay, "text", {130, 50}, 40);

    m_nLives = -1; // shown on the first refresh
    showLives();
}

void LevelLayer::showLives() {
    const int lives = getLivesAt({lastHeart, lastHeartTime}, getTimeSec(), getMaxLives());
    if (lives == m_nLives) return;
    m_nLives = lives;
    m_pLivesNum->setString(std::to_string(lives));
    m_pBtnPlay->setEnabled(lives > 0 && !m_bLeaving);
}

void LevelLayer::update(float /*dt*/) { showLives(); }

void LevelLayer::loadText() {
    const char* body = I18N::getBodyFont(I18N::LanguageId);
    for (engine::Text* label : {m_pStarNum, m_pLivesNum, m_pLevelNum, m_pPlayText}) label->setFontName(body);
    m_pLevelText->setFontName(I18N::getTitleFont(I18N::LanguageId));
    setTextStringAndScale(m_pLevelText, kTextLevel);
    setTextStringAndScale(m_pPlayText, kTextPlay);
}

void LevelLayer::onBtnPlayTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED || m_bLeaving || m_nLives < 1) return;
    engine::RefPtr<engine::Scene> table = GameLayer::createScene(m_nOfferedLevel, false, false, false, false);
    if (!table) return;
    playSoundEffect("Button");
    // As the level start dialog does: its booster keys are cleared.
    for (const char* key : {"boost1", "boost2", "boost3"}) setDefaultBool(key, false);
    m_bLeaving = true;
    m_pBtnPlay->setEnabled(false);
    replaceSceneWithFade(table);
}
