#include "launch/GameApp.h"

#include "app/common/SceneFlow.h"
#include "app/common/Settings.h"
#include "launch/LoginLayer.h"
#include "engine/core/Director.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/System.h"
#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"
#include "i18n/I18N.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"

#include <array>

namespace {

// This key decides whether the defaults are written. Changing the string would make existing
// installations count as new and reset their stored gold, props and language.
constexpr const char* kFirstRunMarker = "isExist0.82";

// One stored setting; isBool picks the setter, so {"music", true, 1} is stored as true and
// {"undoprop", false, 5} as the integer 5.
struct FirstRunDefault {
    const char* key;
    bool isBool;
    int value;
};

// Written in this order on the first launch of an installation; the marker
// goes last. A key that holds a value already keeps it: a store rebuilt from
// a damaged file may have lost the marker but not the player's coins.
constexpr std::array kFirstRunDefaults = {
    FirstRunDefault{"music", true, 1},
    FirstRunDefault{"sound", true, 1},
    FirstRunDefault{"gold", false, 0},
    FirstRunDefault{"cardbacktype", false, 1},
    FirstRunDefault{"havecardback1", true, 1},
    FirstRunDefault{"havecardback2", true, 0},
    FirstRunDefault{"havecardback3", true, 0},
    FirstRunDefault{"guide1", true, 0},
    FirstRunDefault{"guide3", true, 0},
    FirstRunDefault{"shuffleprop", false, 0},
    FirstRunDefault{"jokerprop", false, 0},
    FirstRunDefault{"undoprop", false, 5},
    FirstRunDefault{"noads", true, 0},
    FirstRunDefault{"rate12", true, 0},
    FirstRunDefault{"rateclick", true, 0},
    FirstRunDefault{"notshowtip", true, 0},
    FirstRunDefault{"language", false, -1},
    FirstRunDefault{"version", false, 2},
    FirstRunDefault{"max_live", false, 5},
};

// The host's answers are consumed on the game thread, once per frame.
const char kHostCallbacksKey[] = "hostCallbacks";

} // namespace

void GameApp::writeFirstRunDefaults() {
    for (const FirstRunDefault& d : kFirstRunDefaults) {
        if (engine::UserDefault::getInstance()->hasKey(d.key)) continue;
        if (d.isBool) {
            setDefaultBool(d.key, d.value != 0);
        } else {
            setDefaultInt(d.key, d.value);
        }
    }
    setDefaultBool(kFirstRunMarker, true);
}

bool GameApp::launch() {
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    director->setAnimationInterval(1.0 / 60);
    // The title loads its layouts and skeleton through relative paths, so this must precede its
    // creation.
    engine::FileUtils::getInstance()->addSearchPath("res");

    // Comes before the language choice and the title, which read "language", "cardbacktype",
    // "music" and "sound" from these defaults.
    if (!getDefaultBool(kFirstRunMarker)) writeFirstRunDefaults();

    // A first launch has just stored -1 for "language", which leaves the choice to the system
    // language.
    I18N::LanguageId = I18N::chooseStartupLanguage(getDefaultInt("language"), engine::System::getLanguageCode());
    setDefaultInt("enter_times", getDefaultInt("enter_times") + 1);
    initBoughtItemParam();
    // Interval 0 means every frame. The key array's address also serves as the timer's target,
    // since no object owns this callback.
    director->getScheduler()->schedule([](float dt) { dispatchHostCallbacks(dt); }, kHostCallbacksKey, 0,
                                       engine::Scheduler::kRepeatForever, 0, false, kHostCallbacksKey);
    // Built now, so that their feeds load before any scene shows them.
    NodeBigMoresGame::getInstance();
    NewGameBtnNode::getInstance();

    // Set before the title exists, because its init already starts the music.
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(kMusicVolume);
    setTitleSceneFactory(&createTitleScene);
    director->runWithScene(createTitleScene());
    return true;
}

void GameApp::enterBackground() { engine::Director::getInstance()->stopAnimation(); }

void GameApp::enterForeground() { engine::Director::getInstance()->startAnimation(); }

engine::RefPtr<engine::Scene> GameApp::createTitleScene() { return LoginLayer::createScene(); }
