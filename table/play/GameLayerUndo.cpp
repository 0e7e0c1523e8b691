// GameLayer: undo. Every move pushed a copy of the table state first;
// backStep pays for one step back, makes the newest copy the live state
// again and brings each model back from where it is to where that state
// puts it.

#include "table/GameLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "shop/ShopLayer.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/Hints.h"
#include "table/rules/Undo.h"

using namespace engine;

namespace {

constexpr float kLiftScale = 1.06f;

const char* propKey(int type) {
    switch (type) {
    case GameUILayer::kPropShuffle: return "shuffleprop";
    case GameUILayer::kPropJoker: return "jokerprop";
    case GameUILayer::kPropUndo: return "undoprop";
    default: return nullptr;
    }
}

} // namespace

// --- paying --------------------------------------------------------------------

bool GameLayer::playProp(int type) {
    // Points at the live counter of the booster, so one path serves all three. An unknown type or
    // a count below 1 returns false with nothing changed; a count of 1 drops to 0, is stored, and
    // returns true.
    int* count = type == GameUILayer::kPropShuffle ? &m_nShuffleProp
                 : type == GameUILayer::kPropJoker ? &m_nJokerProp
                 : type == GameUILayer::kPropUndo  ? &m_nUndoProp
                                                   : nullptr;
    if (!count || *count < 1) return false;
    --*count;
    setDefaultInt(propKey(type), *count);
    m_nMatchCount = 0;
    m_pUILayer->showPropNum(type);
    return true;
}

// The HUD's coin counter follows the "showmoney" that the shop posts.
bool GameLayer::paygold(int amount) { return ShopLayer::paygold(amount); }

// --- one step back ---------------------------------------------------------------

void GameLayer::backStep(int price) {
    hideGuide3();
    hideGuide2();
    hideGuide4();
    if (!m_bTouchEnabled) return;
    if (m_history.empty()) {
        playSoundEffect("CantPick");
        return;
    }
    if (!playProp(GameUILayer::kPropUndo)) {
        if (!paygold(price)) {
            playSoundEffect("CantPick");
            return;
        }
        m_nMatchCount = 0;
    }
    playSoundEffect("Button");
    clearSelected();
    // What is still to come of the last move (exits, lock and rive pairs,
    // flips) would replay it on the models: the undo poses them instead.
    stopAllActions();

    const rules::StageState now = m_state;
    m_state = m_history.back();
    m_history.pop_back();
    ++m_nStateEpoch;
    const rules::UndoStep step = rules::classifyUndo(now, m_state);

    // Models of entries the restored state does not have: a bandaged card's
    // copy sent to the stock goes at once, the joker booster's joker flies off.
    RefPtr<Sprite3D> joker;
    while (m_cardSprites.size() > m_state.cards.size()) {
        RefPtr<Sprite3D> model = m_cardSprites.back();
        m_cardSprites.pop_back();
        m_cardBusy.pop_back();
        model->stopAllActions();
        if (step == rules::UndoStep::JokerBooster && !joker) {
            joker = model;
            continue;
        }
        m_pUILayer->deleteShadowtoSp3D(model);
        model->removeFromParent();
    }

    const int n = static_cast<int>(m_state.cards.size());
    std::vector<char> animated(n, 0);
    auto play = [&](int i, FiniteTimeActions steps) {
        animated[i] = 1;
        setBusy(i, true);
        steps.push_back(CallFunc::create([this, i] {
            updateModel(i);
            getCardModel(i)->setPositionZ(getPos(i).z);
            setBusy(i, false);
        }));
        Sprite3D* model = getCardModel(i);
        model->stopAllActions();
        model->runAction(Sequence::create(std::move(steps)));
    };
    auto raised = [&](int i) {
        const Vec3 p = getPos(i);
        return Vec3(p.x, p.y, rules::kFlightZ);
    };
    auto pulse = [&] {
        return Sequence::create(ScaleTo::create(0.1f, kLiftScale * m_fCardScale), ScaleTo::create(0.1f, m_fCardScale));
    };

    switch (step) {
    case rules::UndoStep::StockTap:
        for (int i = 0; i < n; ++i) {
            const int place = now.cards[i].place;
            if ((place != rules::kPlaceOpen && place != rules::kPlaceOpen2) || m_state.cards[i].place != rules::kPlaceStock)
                continue;
            getCardModel(i)->setPositionZ(rules::kFlightZ);
            play(i, {Spawn::create(MoveTo::create(0.3f, raised(i)), RotateTo::create(0.3f, getRotate3D(i)), pulse())});
        }
        break;
    case rules::UndoStep::Redeal:
        for (int i = 0; i < n; ++i) {
            const int place = m_state.cards[i].place;
            if (place != rules::kPlaceOpen && place != rules::kPlaceOpen2) continue;
            const float d = place == rules::kPlaceOpen ? 0.2f : 0.4f;
            play(i, {Spawn::create(MoveTo::create(d, getPos(i)), RotateTo::create(d, getRotate3D(i)))});
        }
        m_pUILayer->changeRefreshNum(m_state.passesLeft);
        break;
    case rules::UndoStep::Match:
        for (int i = 0; i < n; ++i) {
            const rules::CardEntry& was = m_state.cards[i];
            const rules::CardEntry& is = now.cards[i];
            Sprite3D* model = getCardModel(i);
            if (was.place == rules::kPlaceTable && is.place == rules::kPlaceTable && was.faceUp == 0 && is.faceUp == 1) {
                // Uncovered by the move: face down again (a freed rive card
                // shows its overlay again once turned).
                const bool rive = was.kind == kKindRive && is.kind == kKindNormal;
                FiniteTimeActions steps{Spawn::create(RotateTo::create(0.2f, getRotate3D(i)),
                                                      MoveTo::create(0.2f, raised(i)), ScaleTo::create(0.2f, m_fCardScale))};
                if (rive)
                    steps.push_back(CallFunc::create([this, i] { m_pUILayer->changeShadowSp(getCardModel(i)); }));
                play(i, std::move(steps));
            } else if (was.kind == kKindRivePartner && was.place == rules::kPlaceTable &&
                       is.place == rules::kPlaceOutOfPlay) {
                play(i, {DelayTime::create(0.2f), Show::create(),
                         Spawn::create(RotateTo::create(0.3f, getRotate3D(i)), MoveTo::create(0.3f, getPos(i)))});
            } else if (is.place == rules::kPlaceRemoved && was.place != rules::kPlaceRemoved) {
                model->setScale(kLiftScale * m_fCardScale);
                play(i, {Spawn::create(MoveTo::create(0.7f, raised(i)), ScaleTo::create(0.7f, m_fCardScale),
                                       Sequence::create(DelayTime::create(0.3f), RotateTo::create(0.4f, getRotate3D(i))))});
            } else if ((is.place == rules::kPlaceStock && was.place != rules::kPlaceStock) ||
                       (rules::isSuitSlot(was.kind) && is.kind == kKindNormal) ||
                       (is.place == rules::kPlaceOutOfPlay && was.place != rules::kPlaceOutOfPlay)) {
                model->setVisible(true);
                play(i, {Spawn::create(MoveTo::create(0.3f, getPos(i)), RotateTo::create(0.3f, getRotate3D(i)), pulse())});
            }
        }
        break;
    case rules::UndoStep::JokerBooster:
        if (joker) {
            const Vec3 at = joker->getPosition3D();
            joker->runAction(Sequence::create(
                Spawn::create(MoveTo::create(0.1f, Vec3(at.x, at.y + 8, rules::kFlightZ)),
                              ScaleTo::create(0.1f, kLiftScale * m_fCardScale)),
                MoveTo::create(0.7f, Vec3(rules::kRemovedPoint.x, rules::kRemovedPoint.y, rules::kRemovedPoint.z)),
                CallFunc::create([this, model = joker.get()] {
                    m_pUILayer->deleteShadowtoSp3D(model);
                    setDefaultInt("jokerprop", getDefaultInt("jokerprop") + 1);
                    NotificationCenter::getInstance()->postNotification(Notifications::kPropFlush);
                }),
                RemoveSelf::create()));
        }
        break;
    case rules::UndoStep::Other: break;
    }

    // Every other model takes its restored look; one left halfway by the
    // stopped animations (of this move or of the one before, still under
    // way) goes straight to its resting pose, as does every idle one.
    for (int i = 0; i < n; ++i) {
        if (animated[i]) continue;
        Sprite3D* model = getCardModel(i);
        if (isCardBusy(i) || !(now.cards[i] == m_state.cards[i]) || model->getNumberOfRunningActions() == 0) {
            model->stopAllActions();
            model->setPosition3D(getPos(i));
            model->setRotation3D(getRotate3D(i));
            model->setScale(m_fCardScale);
            model->setVisible(m_state.cards[i].place != rules::kPlaceOutOfPlay);
            setBusy(i, false);
        }
        updateModel(i);
    }

    for (int i = 0; i < n; ++i) {
        if (m_state.cards[i].place == rules::kPlaceTable) {
            showExtraScore(i);
            showExtraGold(i);
        }
        if (m_state.cards[i].kind == kKindBandaged) updateModel(i);
    }
    if (m_bWorried && m_state.count(rules::kPlaceStock) >= 5) {
        m_bWorried = false;
        showInTheGameSkeletonState(1);
    }
    m_pUILayer->showGameScore(m_state.score, m_state.combo);
    log("pair tip: %d %d", m_state.hintA, m_state.hintB);
    m_nTipState = rules::kTipRestart;
    updateCardsNumState();
}
