#include "frontend/SettingLayer.h"

#include "app/common/Helpers.h"
#include "app/common/LayoutWidget.h"
#include "app/common/SceneFlow.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Text.h"
#include "frontend/SettingLayerOwner.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/LanguageLayerOwner.h"
#include "shop/ShopLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* L = SettingLayer::kLayoutName;

// Text ids of the panel's captions.
constexpr int kTextMainMenu = 3, kTextBackToMap = 4, kTextQuitLevel = 5, kTextBackToGame = 6;
constexpr int kTextShare = 51, kTextLanguages = 68, kTextSound = 70, kTextMusic = 71;
constexpr int kTextMoreGames = 100, kTextQuitGame = 101, kTextBackToMain = 102;
constexpr int kTextOn = 133, kTextOff = 134;

// Accepts null, so a widget absent from the layout is skipped and not dereferenced.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Handlers act on the release alone; without this test one tap would trigger them for each touch
// phase.
bool released(engine::Widget::TouchEventType type) { return type == engine::Widget::TouchEventType::ENDED; }

} // namespace

SettingLayer* SettingLayer::getInstance() {
    // The initializer runs once, on the first call. The extra retain keeps the layer alive after
    // the local RefPtr goes and while it has no parent between scenes.
    static SettingLayer* m_settingLayer = [] {
        engine::RefPtr<SettingLayer> layer = create();
        layer->retain(); // kept for the process
        return layer.get();
    }();
    return m_settingLayer;
}

// --- build ----------------------------------------------------------------------

bool SettingLayer::init() {
    if (!Layer::init()) return false;
    setName("SettingLayer");
    // Starts closed, so onTouchEnded ignores taps until OpenSetting has run.
    m_bClosed = true;
    m_pRoot = engine::CSLoader::createNode(kLayoutName);
    addChild(m_pRoot);
    setShown(m_pRoot->getChildByName("node_setting_2"), false);
    engine::Node* panel = findLayoutChild<engine::Node>(m_pRoot, "node_setting_1", L);
    setShown(panel, true);
    lookUpWidgets(panel);
    setShown(m_pMask, false);
    // The file stands the sound knob at "on" and the music knob at "off".
    if (m_sound.knob) m_fSwitchOnX = m_sound.knob->getPositionX();
    // Both switches share these two positions, so one knob supplies "on" and the other "off". They
    // must be read before the status calls below move the knobs.
    if (m_music.knob) m_fSwitchOffX = m_music.knob->getPositionX();
    bindButtons();
    showSoundStatus(getDefaultBool("sound"));
    showMusicStatus(getDefaultBool("music"));

    m_pListener = engine::EventListenerTouchOneByOne::create();
    // The listener sees touches from the start but lets them through; it holds them back only
    // while the panel is open.
    m_pListener->setSwallowTouches(false);
    m_pListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    m_pListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener, this);
    // Needs the widgets from lookUpWidgets, as do the status calls above.
    loadText();
    return true;
}

// Fills the widget members from the layout, each parent before its children, since the later
// lookups search inside the earlier results. Members may end up null, so the rest of the class
// checks them before use.
void SettingLayer::lookUpWidgets(engine::Node* panel) {
    auto button = [panel](const char* name) { return findLayoutWidget<engine::Button>(panel, name, L); };
    auto text = [](engine::Node* parent, const char* name) { return findLayoutWidget<engine::Text>(parent, name, L); };
    auto node = [](engine::Node* parent, const char* name) { return findLayoutWidget<engine::Node>(parent, name, L); };

    m_sound.button = button("btn_setting_sound");
    m_sound.onBottom = node(m_sound.button, "sprite_on_bottom");
    m_sound.knob = node(m_sound.button, "switch");
    m_sound.textOn = node(m_sound.button, "text_on");
    m_sound.textOff = node(m_sound.button, "text_off");
    m_sound.caption = text(m_sound.button, "text");
    m_music.button = button("btn_setting_music");
    m_music.onBottom = node(m_music.button, "sprite_on_bottom");
    m_music.knob = node(m_music.button, "switch");
    // The music switch names its "on" text differently from the sound switch, so the two blocks
    // can't be folded into one loop over the same names.
    m_music.textOn = node(m_music.button, "text_music_on");
    m_music.textOff = node(m_music.button, "text_off");
    m_music.caption = text(m_music.button, "text");

    m_pBtnLanguage = button("btn_setting_language");
    m_pTextLanguage = text(m_pBtnLanguage, "text");
    // The layout counts flags from 1 and the array from 0: m_apFlags[0] is "languages1".
    for (int i = 0; i < I18N::kLanguageCount; ++i)
        m_apFlags[i] = node(m_pBtnLanguage, ("languages" + std::to_string(i + 1)).c_str());

    m_pBtnTrophy = button("btn_setting_trophy");
    m_pTrophyHint = node(m_pBtnTrophy, "hint");
    m_pTrophyNum = node(m_pTrophyHint, "num");
    m_pBtnStore = button("btn_setting_store");
    m_pBtnQuit = button("btn_quit_level");
    m_pTxQuit = text(m_pBtnQuit, "tx_quit");
    m_pTxMainMenu = text(m_pBtnQuit, "tx_main_menu");
    m_pTxQuitLevel = text(m_pBtnQuit, "tx_quit_level");
    m_pBtnBack = button("btn_back_to_game");
    m_pTxBackToMain = text(m_pBtnBack, "tx_back_to_main");
    m_pTxBackToMap = text(m_pBtnBack, "tx_back_to_map");
    m_pTxBackToGame = text(m_pBtnBack, "tx_back_to_game");
    m_pBtnMoreGames = button("btn_more_games");
    m_pTxMoreGames = text(m_pBtnMoreGames, "tx_more_games");
    m_pMoreDot = node(m_pBtnMoreGames, "img_reddot");
    m_pMoreNum = node(m_pMoreDot, "num");
    m_pBtnShare = button("btn_facebook");
    m_pTxShare = text(m_pBtnShare, "tx_share");
    m_pMask = node(panel, "mask");
}

void SettingLayer::bindButtons() {
    using Handler = void (SettingLayer::*)(engine::Ref*, engine::Widget::TouchEventType);
    // Pairs each button with a member function, so one loop can attach them all. A new button
    // needs an entry here, and also in getKeyboardButtons and InitActAction if it is to work
    // there.
    const std::pair<engine::Button*, Handler> bindings[] = {
        {m_sound.button, &SettingLayer::onBtnSoundTouch},    {m_music.button, &SettingLayer::onBtnMusicTouch},
        {m_pBtnLanguage, &SettingLayer::onBtnLanguageTouch}, {m_pBtnTrophy, &SettingLayer::onBtnTrophyTouch},
        {m_pBtnStore, &SettingLayer::onBtnShopTouch},        {m_pBtnMoreGames, &SettingLayer::onBtnMoreTouch},
        {m_pBtnShare, &SettingLayer::onBtnShareTouch},       {m_pBtnQuit, &SettingLayer::onBtnQuitTouch},
        {m_pBtnBack, &SettingLayer::onBtnBackTouch},
    };
    for (auto [button, handler] : bindings) {
        if (!button) continue;
        // Capturing `this` is fine because the layer is retained for the process. `handler` is
        // captured by value, as the table is gone when a tap comes.
        button->addTouchEventListener(
            [this, handler](engine::Ref* sender, engine::Widget::TouchEventType type) { (this->*handler)(sender, type); });
    }
}

std::vector<engine::Widget*> SettingLayer::getKeyboardButtons() {
    // Entries can be null where the layout lacks a button, so callers have to check them.
    return {m_sound.button, m_music.button, m_pBtnLanguage, m_pBtnTrophy, m_pBtnStore,
            m_pBtnMoreGames, m_pBtnShare, m_pBtnQuit, m_pBtnBack};
}

void SettingLayer::InitActAction() {
    // A reset of the director (a new session in the same process) drops
    // every listener; each scene's take-over registers the panel's anew.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener, this);
    for (engine::Button* button : {m_sound.button, m_music.button, m_pBtnLanguage, m_pBtnTrophy, m_pBtnStore,
                                   m_pBtnMoreGames, m_pBtnShare, m_pBtnQuit, m_pBtnBack}) {
        if (!button) continue;
        // Switching touch off first makes each button go through enabling again; setting true on a
        // button that is already enabled might do nothing.
        button->setTouchEnabled(false);
        button->setTouchEnabled(true);
    }
    // Each take-over creates a new timeline. The root's old actions are stopped first, so the loop
    // of the previous scene doesn't run beside the new one.
    m_pTimeline = engine::CSLoader::createTimeline(kLayoutName);
    m_pRoot->stopAllActions();
    m_pRoot->runAction(m_pTimeline);
    m_pTimeline->gotoFrameAndPlay(kLoopStartFrame, kLoopEndFrame, true);
    // The new scene starts with its panel closed.
    closeSetting();
}

// --- open and closed --------------------------------------------------------------

void SettingLayer::OpenSetting() {
    setVisible(true);
    setShown(m_pMask, true);
    // The panel is shared by scenes of different gameType, so all six captions are hidden before
    // the switch shows the pair that fits. Otherwise the previous scene's pair would stay and
    // overlap.
    for (engine::Node* label :
         {m_pTxQuit, m_pTxMainMenu, m_pTxQuitLevel, m_pTxBackToMain, m_pTxBackToMap, m_pTxBackToGame})
        setShown(label, false);
    // The defaults suit types 1 and 2; type 0 swaps the two, so either the more-games button or
    // the share button is shown, never both.
    setShown(m_pBtnMoreGames, true);
    setShown(m_pBtnShare, false);
    // The title's own music and sound buttons may have changed the switches.
    showSoundStatus(getDefaultBool("sound"));
    showMusicStatus(getDefaultBool("music"));
    // Each known type shows one caption on the quit button and one on the back button: 2 is inside
    // a level, 1 is the map, 0 is the title. Another value leaves both buttons without a caption.
    switch (gameType) {
    case 2:
        setShown(m_pTxQuitLevel, true);
        setShown(m_pTxBackToGame, true);
        break;
    case 1:
        setShown(m_pTxMainMenu, true);
        setShown(m_pTxBackToMap, true);
        break;
    case 0:
        setShown(m_pBtnMoreGames, false);
        setShown(m_pTxQuit, true);
        setShown(m_pTxBackToMain, true);
        setShown(m_pBtnShare, true);
        break;
    default: break;
    }
    m_bClosed = false;
    // While the panel is open, the touches this listener claims are kept from the listeners after
    // it. closeSetting and several handlers undo this.
    setSwallowing(true);
}

// Hides the mask and ends the swallowing but leaves the layer visible; moving the panel out of
// view is the scene's part.
void SettingLayer::closeSetting() {
    setShown(m_pMask, false);
    m_bClosed = true;
    setSwallowing(false);
}

// onTouchBegan claims every touch, so leaving this on with the panel closed would keep taps from
// the listeners behind it.
void SettingLayer::setSwallowing(bool on) { m_pListener->setSwallowTouches(on); }

bool SettingLayer::pressed(engine::Widget::TouchEventType type) const { return released(type) && !m_bClosed; }

bool SettingLayer::isSwallowing() const { return m_pListener->isSwallowTouches(); }

// Null while the layer has no parent or the parent isn't a SettingLayerOwner. It is looked up at
// each use because the parent changes with the scene.
SettingLayerOwner* SettingLayer::owner() const { return dynamic_cast<SettingLayerOwner*>(getParent()); }

// --- texts and badges ---------------------------------------------------------------

void SettingLayer::fitCaption(engine::Text* label, int id) {
    // Sets the text and a scale taken from the label's size before the change. If the caption box
    // were 200 by 40 and the old label 100 by 40, the scale would be min(40 / 40, 200 / 100) = 1.
    // A label without width or height keeps its scale, which also avoids dividing by zero.
    if (!label) return;
    const engine::Size before = label->getContentSize();
    label->setString(getTextStringByIdx(id));
    if (before.width > 0 && before.height > 0)
        label->setScale(std::min(kCaptionBoxHeight / before.height, kCaptionBoxWidth / before.width));
}

void SettingLayer::loadText() {
    // Can be called again after a change of language: font, captions and flag are all set anew
    // from I18N::LanguageId.
    const char* font = I18N::getBodyFont(I18N::LanguageId);
    const std::pair<engine::Text*, int> captions[] = {
        {m_pTxQuit, kTextQuitGame},        {m_pTxMainMenu, kTextMainMenu},   {m_pTxQuitLevel, kTextQuitLevel},
        {m_pTxBackToMain, kTextBackToMain}, {m_pTxBackToMap, kTextBackToMap}, {m_pTxBackToGame, kTextBackToGame},
        {m_pTextLanguage, kTextLanguages}, {m_sound.caption, kTextSound},    {m_music.caption, kTextMusic},
    };
    for (auto [label, id] : captions) {
        if (!label) continue;
        label->setFontName(font);
        setTextStringAndScale(label, id);
    }
    // The font goes in before fitCaption, which measures the label as it stands before the new
    // string.
    for (engine::Text* label : {m_pTxShare, m_pTxMoreGames})
        if (label) label->setFontName(font);
    fitCaption(m_pTxShare, kTextShare);
    fitCaption(m_pTxMoreGames, kTextMoreGames);
    for (const Switch* s : {&m_sound, &m_music}) {
        for (auto [node, id] : {std::pair{s->textOn, kTextOn}, std::pair{s->textOff, kTextOff}}) {
            // The switch texts are stored as plain nodes, so a layout may use a picture there; the
            // cast then gives null and the picture is left alone.
            auto* label = dynamic_cast<engine::Text*>(node);
            if (!label) continue;
            label->setFontName(font);
            setTextStringAndScale(label, id);
        }
    }
    // All flags are hidden first, so at most the current one shows. The validity check guards the
    // array index.
    for (engine::Node* flag : m_apFlags) setShown(flag, false);
    if (I18N::isValidLanguage(I18N::LanguageId)) setShown(m_apFlags[I18N::LanguageId], true);
}

void SettingLayer::updateRedDotNum(int achievements, int games) {
    // A badge appears from a count of 1 upwards. The number is written even when the badge is
    // hidden, which is why the getters below test visibility first.
    setShown(m_pTrophyHint, achievements >= 1);
    setLabelString(m_pTrophyNum, std::to_string(achievements));
    setShown(m_pMoreDot, games >= 1);
    setLabelString(m_pMoreNum, std::to_string(games));
}

// --- switches ----------------------------------------------------------------------------

void SettingLayer::showSwitch(const Switch& s, bool on) {
    // Moves the four parts of a switch together, so background, knob and texts can't disagree. It
    // touches the display only; storing the setting is left to the button handlers.
    setShown(s.onBottom, on);
    if (s.knob) s.knob->setPositionX(on ? m_fSwitchOnX : m_fSwitchOffX);
    setShown(s.textOn, on);
    setShown(s.textOff, !on);
}

void SettingLayer::showSoundStatus(bool on) { showSwitch(m_sound, on); }

void SettingLayer::showMusicStatus(bool on) { showSwitch(m_music, on); }

// --- buttons -------------------------------------------------------------------------------

void SettingLayer::onBtnSoundTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button"); // still heard when this tap turns the sound off
    const bool on = !getDefaultBool("sound");
    showSoundStatus(on);
    setDefaultBool("sound", on);
}

void SettingLayer::onBtnMusicTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    const bool on = !getDefaultBool("music");
    showMusicStatus(on);
    setDefaultBool("music", on);
    playBgMusic();
}

void SettingLayer::onBtnLanguageTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    if (auto* languages = dynamic_cast<LanguageLayerOwner*>(getParent())) languages->showLanguageLayer();
    if (SettingLayerOwner* scene = owner()) scene->BtnBackToGameTouch();
    sendMesseageToAndroid(kMsgPlacement1Hide);
}

void SettingLayer::onBtnTrophyTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    SettingLayerOwner* scene = owner();
    if (!scene) return;
    scene->showAchievementLayer();
    scene->BtnBackToGameTouch();
}

void SettingLayer::onBtnShopTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    SettingLayerOwner* scene = owner();
    if (!scene) return;
    if (ShopLayer* shop = scene->getShopLayer()) shop->show(ShopLayer::kBoostersPage);
    scene->ShowNewGameBtnNode();
    scene->BtnBackToGameTouch();
}

void SettingLayer::onBtnMoreTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    SettingLayerOwner* scene = owner();
    if (scene && scene->moresGameIsReady() && canShowAd()) {
        scene->showMoresGameLayer();
        scene->BtnBackToGameTouch();
    } else {
        sendMesseageToAndroid(kMsgMoreGames); // the panel stays open
    }
}

void SettingLayer::onBtnShareTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    sendMesseageToAndroid(kMsgShareGame);
}

void SettingLayer::onBtnQuitTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    setSwallowing(false);
    if (SettingLayerOwner* scene = owner()) quitByScene(scene);
}

void SettingLayer::quitByScene(SettingLayerOwner* scene) {
    // Uses the same gameType as OpenSetting, so the action matches the caption shown on the
    // button.
    switch (gameType) {
    case 2: // give the level up
        scene->BtnBackToGameTouch();
        scene->showEndLayer();
        break;
    case 1: // back to the title
        // Marks the panel closed before the scene goes, so a late tap outside doesn't send a
        // second request.
        m_bClosed = true;
        scene->BtnBackToGameTouch();
        replaceSceneWithTitle();
        break;
    case 0: // leave the game
        // The large advert layer takes the place of quitting at once; if it can't be shown, the
        // quit message is sent. The panel is put away in both cases.
        if (canShowAd() && scene->bigMoreGameIsReady())
            scene->showBigMoreGameLayer();
        else
            sendMesseageToAndroid(kMsgQuitApp);
        scene->BtnBackToGameTouch();
        break;
    default: break;
    }
}

void SettingLayer::onBtnBackTouch(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!pressed(type)) return;
    playSoundEffect("Button");
    setSwallowing(false);
    SettingLayerOwner* scene = owner();
    if (scene && !scene->getBSettingBack()) scene->BtnBackToGameTouch();
}

// --- the tap outside -----------------------------------------------------------------

bool SettingLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void SettingLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Only a release to the right of the panel closes it; one exactly on kPanelRightX still counts
    // as inside. onTouchBegan accepts every touch, so this test has to sort them out.
    if (touch->getLocation().x <= kPanelRightX || m_bClosed) return;
    SettingLayerOwner* scene = owner();
    if (!scene || scene->getBSettingBack()) return;
    // Set at once, before the scene acts, so a second tap returns at the first check. OpenSetting
    // clears it again.
    m_bClosed = true;
    playSoundEffect("Button");
    setSwallowing(false);
    scene->BtnBackToGameTouch();
}

// --- read access -----------------------------------------------------------------------

bool SettingLayer::isSoundShownOn() const {
    // Exact comparison of floats works here because showSwitch assigns this very value. Knob and
    // background must both say "on"; if either is missing the result is false.
    return m_sound.knob && m_sound.knob->getPositionX() == m_fSwitchOnX && m_sound.onBottom &&
           m_sound.onBottom->isVisible();
}

bool SettingLayer::isMusicShownOn() const {
    return m_music.knob && m_music.knob->getPositionX() == m_fSwitchOnX && m_music.onBottom &&
           m_music.onBottom->isVisible();
}

int SettingLayer::getShownFlag() const {
    // The result counts from 1 like the layout names: the first flag gives 1, and 0 means none is
    // visible.
    for (int i = 0; i < I18N::kLanguageCount; ++i)
        if (m_apFlags[i] && m_apFlags[i]->isVisible()) return i + 1;
    return 0;
}

int SettingLayer::getTrophyBadge() const {
    // Reads the number back from the label, but only while the hint shows; a hidden badge counts
    // as 0 whatever its text says.
    return m_pTrophyHint && m_pTrophyHint->isVisible() ? std::atoi(getLabelString(m_pTrophyNum).c_str()) : 0;
}

int SettingLayer::getMoreGamesBadge() const {
    return m_pMoreDot && m_pMoreDot->isVisible() ? std::atoi(getLabelString(m_pMoreNum).c_str()) : 0;
}

std::vector<std::string> SettingLayer::getVisibleLabels() const {
    std::vector<std::string> names;
    const engine::Node* labels[] = {m_pTxQuit,      m_pTxMainMenu,  m_pTxQuitLevel, m_pTxBackToMain,
                                    m_pTxBackToMap, m_pTxBackToGame, m_pTxMoreGames, m_pTxShare};
    // Visibility is tested through the parents, since the share and more-games captions are hidden
    // only by way of their buttons. The names returned are node names from the layout, not the
    // translated texts.
    for (const engine::Node* label : labels)
        if (label && label->isVisibleInTree()) names.push_back(label->getName());
    return names;
}
