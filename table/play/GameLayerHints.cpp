// GameLayer: the hint countdown and what a hint shows, the character's
// states and its idle swap.

#include "table/GameLayer.h"

#include "app/common/LoadSkeleton.h"
#include "engine/actions/Actions.h"
#include "engine/ui/SkeletonAnimation.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/Hints.h"

using namespace engine;

namespace {

// Where the character stands, left of the piles and under the lowest cards
// of any level, how big, and when it comes in.
constexpr Vec2 kCharacterPos{120, 160};
constexpr float kCharacterScale = 0.6f;
constexpr float kCharacterEntrance = 1.3f;
constexpr float kTipFade = 0.5f;
// The idle clock grows by this each frame; past the limit the idle
// animation changes.
constexpr float kIdleStep = 0.01f;
constexpr float kIdleLimit = 20;

} // namespace

// --- hints ----------------------------------------------------------------------

void GameLayer::updateshowtip(float dt) {
    // No counting while the cards are being dealt: the first hint comes after
    // the deal, never on the stock during it.
    if (m_nTipState == rules::kTipCounting && !m_bTouchEnabled) return;
    rules::TipClock clock{m_nTipState, m_fTipTimer, m_fTipDelay, m_nTipShownCount};
    const rules::TipStep step = rules::stepTipClock(clock, m_nLevel, dt);
    m_nTipState = clock.state;
    m_fTipTimer = clock.timer;
    m_fTipDelay = clock.delay;
    m_nTipShownCount = clock.shownCount;
    if (step == rules::TipStep::RemoveTips) {
        m_pUILayer->removeAllTips();
        return;
    }
    if (step != rules::TipStep::ShowHint) return;

    switch (rules::hintTargetOf(m_state)) {
    case rules::HintTarget::Pair: {
        Sprite3D* a = getCardModel(m_state.hintA);
        Sprite3D* b = getCardModel(m_state.hintB);
        m_pUILayer->showTiptoSp3D(a, kTipFade);
        m_pUILayer->showTiptoSp3D(b, kTipFade);
        showGuide1(a, b);
        showGuide6(a, b);
        break;
    }
    case rules::HintTarget::TopStockCard: {
        Sprite3D* top = getCardModel(m_state.topOf(rules::kPlaceStock));
        m_pUILayer->showTiptoSp3D(top, kTipFade);
        showGuide1(top, nullptr);
        showGuide6(top, nullptr);
        break;
    }
    case rules::HintTarget::RedealSign: m_pUILayer->setDisplayRefreshTip(true); break;
    case rules::HintTarget::Nothing: break;
    }
}

// --- the character ------------------------------------------------------------------

void GameLayer::buildCharacter() {
    SkeletonData* data =
        LoadSkeleton::getInstance()->GetSkeletonData("spine/in_the_game/", "in_the_game.json", "in_the_game.atlas");
    if (!data) return;
    RefPtr<SkeletonAnimation> character = SkeletonAnimation::createWithData(data);
    character->setPosition(kCharacterPos);
    character->setScale(kCharacterScale);
    character->setVisible(false);
    addChild(character, 2);
    m_pCharacter = character.get();
    scheduleOnce(
        [this](float) {
            m_pCharacter->setVisible(true);
            m_pCharacter->setOpacity(0);
            m_pCharacter->runAction(FadeIn::create(0.3f));
            showInTheGameSkeletonState(m_nCharacterState);
        },
        kCharacterEntrance, "characterEntrance");
}

const char* GameLayer::idleAnimation() const { return m_bIdleStanby ? "stanby" : "happy"; }

void GameLayer::showInTheGameSkeletonState(int state) {
    m_nCharacterState = state;
    if (!m_pCharacter) return;
    m_pCharacter->clearTracks();
    m_pCharacter->setToSetupPose();
    m_fIdleClock = 0;
    m_bIdleSwap = false;
    switch (state) {
    case 1:
        m_pCharacter->setAnimation(0, idleAnimation(), true);
        m_bIdleSwap = true;
        break;
    case 2: m_pCharacter->setAnimation(0, "lose", true); break;
    case 3:
        m_pCharacter->setAnimation(0, "win", false);
        m_pCharacter->addAnimation(0, idleAnimation(), true);
        m_bIdleSwap = true;
        break;
    case 4: m_pCharacter->setAnimation(0, "boring", true); break;
    case 5: m_pCharacter->setAnimation(0, "win", true); break;
    case 6: m_pCharacter->setAnimation(0, "poor", true); break;
    default: break;
    }
}

void GameLayer::updateIdleSwap() {
    if (!m_bIdleSwap || !m_pCharacter) return;
    m_fIdleClock += kIdleStep;
    if (m_fIdleClock <= kIdleLimit) return;
    m_fIdleClock = 0;
    m_bIdleStanby = !m_bIdleStanby;
    m_pCharacter->setAnimation(0, idleAnimation(), true);
}
