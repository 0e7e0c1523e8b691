// GameLayer: selection, moves, obstacle and flip animations, and the calls
// into scoring, hints, boosters and the end of the level.

#include "table/GameLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/Random.h"
#include "levels/Attempts.h"
#include "table/hud/GameUILayer.h"
#include "table/rules/Cover.h"
#include "table/rules/Obstacles.h"
#include "table/rules/PairSearch.h"
#include "table/scoring/CardBonus.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace engine;

namespace {
Vec2 flat(Vec3 p) { return {p.x, p.y}; }
} // namespace

// --- selection --------------------------------------------------------------------

void GameLayer::selectclick(int i) {
    // A first pick, or a second tap on the card already picked, just lifts the card. With a
    // different card picked before, rules::classifyPick() decides what the two make together. In
    // the transform and match branches m_nSelect2 must be set before the call, because transform()
    // and matching() take both cards from the members and not as arguments.
    playSoundEffect("focus");
    if (m_nSelect1 < 0 || i == m_nSelect1) {
        m_nSelect1 = i;
        liftCard(i);
        return;
    }
    const rules::PickOutcome out = rules::classifyPick(m_state, m_nSelect1, i);
    switch (out.action) {
    // The flag tells transform() which selection is the slot: 0 when the slot was picked first, 1
    // when the card was.
    case rules::PickOutcome::TransformSlotFirst:
        m_nSelect2 = i;
        transform(0);
        return;
    case rules::PickOutcome::TransformCardFirst:
        m_nSelect2 = i;
        transform(1);
        return;
    case rules::PickOutcome::Match: {
        m_nSelect2 = i;
        // Read before matching(), which rewrites the card's place and starts the cards moving; the
        // perfect-pair effects belong where the pair was made.
        const Vec2 at = getCardModel(i)->getPosition();
        matching(out.title);
        if (rules::isPerfectPair(out.title)) {
            showPerfectEffect(at, out.title - 5);
            addExtraScore(at, out.title - 5);
        }
        return;
    }
    case rules::PickOutcome::NoMatch: break;
    }
    // The two do not go together, so the earlier card drops back and the new one takes over as
    // first pick. A wrong second tap therefore still leaves one card selected.
    clearSelected();
    m_nSelect1 = i;
    liftCard(i);
}

void GameLayer::liftCard(int i) {
    Sprite3D* model = getCardModel(i);
    const Vec3 rest = getPos(i);
    // Running actions are stopped and the card is put back at its rest position and normal scale
    // first. Lifting a card that is already raised, or halfway back down, thus starts from the
    // same pose and the 8 units and 6% never add up.
    model->stopAllActions();
    model->setPosition3D(rest);
    model->setScale(m_fCardScale);
    model->runAction(EaseSineOut::create(Spawn::create(MoveTo::create(0.2f, Vec3(rest.x, rest.y + 8, rules::kFlightZ)),
                                                       ScaleTo::create(0.2f, 1.06f * m_fCardScale))));
    m_pUILayer->showCLtoSp3D(model, 0.5f);
}

void GameLayer::clearSelected() {
    // An index of -1 means nothing is selected, so this can be called at any time. The card glides
    // back to getPos(), which follows m_state: call it before a move changes the layout, or the
    // card heads for its new place instead.
    for (int* selection : {&m_nSelect1, &m_nSelect2}) {
        const int i = *selection;
        if (i < 0) continue;
        *selection = -1;
        Sprite3D* model = getCardModel(i);
        model->stopAllActions();
        m_pUILayer->hideCLtoSp3D(model, 0.2f);
        model->runAction(Spawn::create(MoveTo::create(0.15f, getPos(i)), ScaleTo::create(0.15f, m_fCardScale)));
    }
}

GameLayer::ComTitle GameLayer::compareTitle(int a, int b) const { return rules::compareTitle(a, b, m_state.combo); }

// --- matching ---------------------------------------------------------------------

void GameLayer::matching(ComTitle k) {
    // Both selections must be valid here. The indices are copied because the members are cleared
    // below, while the cards are needed until the end.
    const int f = m_nSelect1, s = m_nSelect2;
    // Counts matches made without turning or redealing the stock, both of which reset it to 0.
    // Four matches bring it from 0 to 4; the fifth finds 4, starts again from 0 and shows skeleton
    // state 3.
    if (m_nMatchCount >= 4) {
        m_nMatchCount = 0;
        showInTheGameSkeletonState(3);
    } else {
        ++m_nMatchCount;
    }
    hideGuide1(true);
    hideGuide6(true);
    // The snapshot must hold the board as it was before the move, so it is taken ahead of the
    // extras and of applyMatch().
    m_history.push_back(m_state);
    useExtraScore(f, s);
    useExtraGold(f, s);
    useExtraJoker(f, s);

    // Both positions are read before applyMatch(), since afterwards getPos(s) gives the place the
    // card is going to, not the one it leaves.
    const Vec3 target = raisedPos(s);
    const Vec3 secondRest = getPos(s);
    m_pUILayer->hideCLtoSp3D(getCardModel(f), 0);
    clearSelected();
    m_nSelect1 = m_nSelect2 = -1;
    updateScore(k, flat(secondRest));
    playMatchSound(k);

    const bool joker = rules::isJokerPair(k);
    // applyMatch() may append cards to m_state.cards. Each needs a model at the same index before
    // anything asks for it, so the new ones are attached in order straight after the call.
    const int before = static_cast<int>(m_state.cards.size());
    const rules::MoveOutcome outcome = rules::applyMatch(m_state, f, s, k, m_fCardScale);
    for (int i = before; i < static_cast<int>(m_state.cards.size()); ++i) attachNewModel(i);
    // In bandaged, 0 stands for the first card, 1 for the second and 2 for both; with another
    // value neither is redrawn here.
    if (outcome.bandaged == 0 || outcome.bandaged == 2) updateModel(f);
    if (outcome.bandaged == 1 || outcome.bandaged == 2) updateModel(s);
    for (int i : outcome.mossFreed) updateModel(i);
    updateCardsNumState();
    calculatetip();
    m_nTipState = 1;
    // The newly uncovered cards stay busy, and so are no keyboard targets, until flipOneCard() has
    // finished turning each of them.
    setBusy(outcome.flipped, true);

    // Each card leaves the table, goes back onto the stock, or (bandaged,
    // in a joker pair) stays and hands a copy of itself to the stock.
    auto exitOf = [&](int i, bool second) -> std::function<void()> {
        // applyMatch() has already set the new place, so this chooses the animation that fits it.
        // An empty function means that the card has no exit, and runMoveAnimations() skips it.
        const int place = m_state.cards[i].place;
        if (place == rules::kPlaceRemoved) return [this, i, second, target] { exitToRemoved(i, second, target); };
        if (place == rules::kPlaceStock) return [this, i, second, target] { flyToStock(i, second, target); };
        if (!joker || outcome.copies.empty()) return {};
        // The copy starts exactly on top of the card it came from, so it seems to peel off. Its
        // index is captured by value because this runs after matching() has returned and outcome
        // is gone.
        return [this, i, copy = outcome.copies.front(), target] {
            getCardModel(copy)->setPosition3D(getCardModel(i)->getPosition3D());
            flyToStock(copy, true, target);
        };
    };
    std::function<void()> atEnd;
    if (joker)
        atEnd = [this] {
            // Once a joker pair has brought the stock to five cards or more, the worried state
            // ends, and the stock functions may raise it again later.
            if (m_bWorried && m_state.count(rules::kPlaceStock) > 4) {
                m_bWorried = false;
                showInTheGameSkeletonState(1);
            }
        };
    // The first card is already raised from being selected, so it leaves directly; the second was
    // never lifted and gets a 0.1 s lift to target first.
    runMoveAnimations(exitOf(f, false), exitOf(s, true), outcome, atEnd);
    // The rules state is already final although the animations have only been queued, so the end
    // of the level is judged without waiting for them.
    checkEndOfMatch();
}

void GameLayer::attachNewModel(int i) {
    // The model file was parsed when the table was built, so this cannot fail.
    RefPtr<Sprite3D> model = createCard();
    m_pTableNode->addChild(model);
    model->setScale(m_fCardScale);
    model->setRotation3D(getRotate3D(i));
    model->setPosition3D(getPos(i));
    model->setTag(m_state.cards[i].card);
    // Models and busy flags run parallel to m_state.cards, so both grow together, one entry per
    // new card. The card starts busy and flyToStock() frees it on landing. updateModel() follows
    // because it needs the model to be in place under its index.
    m_cardSprites.push_back(model);
    m_cardBusy.push_back(1);
    updateModel(i);
    m_pUILayer->showShadowtoSp3D(model);
}

void GameLayer::exitToRemoved(int i, bool liftFirst, Vec3 lift) {
    Sprite3D* model = getCardModel(i);
    model->stopAllActions();
    FiniteTimeActions steps;
    if (liftFirst)
        steps.push_back(Spawn::create(MoveTo::create(0.1f, lift), ScaleTo::create(0.1f, 1.06f * m_fCardScale)));
    // getPos() and getRotate3D() already describe the removed place. The card turns faster than it
    // travels, and takes its normal scale again only on arrival.
    steps.push_back(Spawn::create(MoveTo::create(0.7f, getPos(i)), RotateTo::create(0.4f, getRotate3D(i))));
    steps.push_back(ScaleTo::create(0, m_fCardScale));
    model->runAction(Sequence::create(std::move(steps)));
}

void GameLayer::flyToStock(int i, bool liftFirst, Vec3 lift) {
    Sprite3D* model = getCardModel(i);
    const Vec3 rest = getPos(i);
    setBusy(i, true);
    model->stopAllActions();
    FiniteTimeActions steps;
    if (liftFirst)
        steps.push_back(Spawn::create(MoveTo::create(0.1f, lift), ScaleTo::create(0.1f, 1.06f * m_fCardScale)));
    // The flight stays at kFlightZ, above the resting cards, and the card drops to its own depth
    // at the end. Moving straight to rest.z could make it pass through cards on the way.
    steps.push_back(Spawn::create(MoveTo::create(0.3f, Vec3(rest.x, rest.y, rules::kFlightZ)),
                                  RotateTo::create(0.3f, getRotate3D(i)), ScaleTo::create(0.3f, m_fCardScale)));
    steps.push_back(CallFunc::create([this, i, rest] {
        getCardModel(i)->setPositionZ(rest.z);
        setBusy(i, false);
    }));
    model->runAction(Sequence::create(std::move(steps)));
}

// Plays one match in order: both exits together, then locks, then rives, then flips. Without locks
// the rives start after 0.2 s; with locks after 0.2 + 0.3 = 0.5 s.
void GameLayer::runMoveAnimations(std::function<void()> exitFirst, std::function<void()> exitSecond,
                                  const rules::MoveOutcome& outcome, std::function<void()> atEnd) {
    FiniteTimeActions steps;
    if (exitFirst) steps.push_back(CallFunc::create(std::move(exitFirst)));
    if (exitSecond) steps.push_back(CallFunc::create(std::move(exitSecond)));
    steps.push_back(DelayTime::create(0.2f));
    if (!outcome.locks.empty()) {
        steps.push_back(CallFunc::create([this, locks = outcome.locks] { updateCardLockSp(locks); }));
        steps.push_back(DelayTime::create(0.3f));
    }
    // The lists are copied into the callbacks because outcome belongs to the caller and is gone by
    // the time they run. atEnd is called when the flips have been started, not when they are over.
    steps.push_back(CallFunc::create([this, rives = outcome.rives, flipped = outcome.flipped, atEnd] {
        updateCardRiveSp(rives, [this, flipped, atEnd] {
            updateCardFlipSp(flipped);
            if (atEnd) atEnd();
        });
    }));
    runAction(Sequence::create(std::move(steps)));
}

void GameLayer::checkEndOfMatch() {
    // A win is tested first, so a board that is won never shows the out-of-moves notice. Play and
    // touches are switched off before endGame() starts its long sequence.
    const rules::MatchEnd end = rules::testMatchEnd(m_state);
    if (end.won) {
        m_bInPlay = false;
        m_bTouchEnabled = false;
        showInTheGameSkeletonState(5);
        endGame();
    } else if (end.outOfMoves) {
        showOutOfMOves(end.openCards);
    } else {
        showBoosterGuide();
    }
}

// --- the suit-slot transform ------------------------------------------------------

void GameLayer::transform(int flag) {
    const int slot = flag == 0 ? m_nSelect1 : m_nSelect2;
    const int card = flag == 0 ? m_nSelect2 : m_nSelect1;
    m_history.push_back(m_state);
    m_pUILayer->hideCLtoSp3D(getCardModel(m_nSelect1), 0);
    m_nSelect1 = m_nSelect2 = -1;

    const Vec3 cardRaised = raisedPos(card);
    const Vec3 slotRaised = raisedPos(slot);
    const rules::MoveOutcome outcome = rules::applyTransform(m_state, slot, card, m_fCardScale);
    updateCardsNumState();
    calculatetip();
    m_nTipState = 1;
    setBusy(outcome.flipped, true);
    setBusy(slot, true);

    // A slot picked first was lifted: it stops and comes down as it fills.
    getCardModel(slot)->stopAllActions();
    Sprite3D* cardModel = getCardModel(card);
    cardModel->stopAllActions();
    cardModel->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.1f, cardRaised), ScaleTo::create(0.1f, 1.06f * m_fCardScale)),
        MoveTo::create(0.3f, Vec3(slotRaised.x, slotRaised.y + 50, slotRaised.z)), CallFunc::create([this, card, slot] {
            getCardModel(card)->setVisible(false);
            updateModel(slot);
            Sprite3D* slotModel = getCardModel(slot);
            slotModel->setRotation3D(getRotate3D(slot));
            slotModel->runAction(
                Sequence::create(Spawn::create(MoveTo::create(0.1f, getPos(slot)), ScaleTo::create(0.1f, m_fCardScale)),
                                 CallFunc::create([this, slot] { setBusy(slot, false); })));
        })));
    runAction(Sequence::create(DelayTime::create(0.2f),
                               CallFunc::create([this, rives = outcome.rives, flipped = outcome.flipped] {
                                   updateCardRiveSp(rives, [this, flipped] { updateCardFlipSp(flipped); });
                               })));
}

// --- the stock --------------------------------------------------------------------

void GameLayer::flipboxstack() {
    playSoundEffect("PickCard");
    hideGuide1(false);
    hideGuide6(false);
    m_nMatchCount = 0;
    m_bFlipped = true;
    // Done while getPos() still describes the layout before the turn.
    clearSelected();
    m_history.push_back(m_state);
    // Judged on the stock before the turn: with no passes left, five cards raise the warning and
    // six do not. m_bWorried keeps it from repeating on each turn.
    if (m_state.passesLeft <= 0 && m_state.count(rules::kPlaceStock) <= 5 && !m_bWorried) {
        m_bWorried = true;
        showInTheGameSkeletonState(4);
    }

    const std::vector<int> moved = rules::turnStock(m_state, m_nDrawCount);
    updateCardsNumState();
    // Order matters: checkmisscard() reads hasMove and the hint pair, which calculatetip() then
    // replaces with those for the new layout.
    checkmisscard();
    calculatetip();
    m_nTipState = 1;
    if (!m_bGuide3 && rules::outOfMovesAfterTurn(m_state)) showOutOfMOves(rules::openPileCards(m_state));

    for (int i : moved) {
        Sprite3D* model = getCardModel(i);
        // Read after turnStock(), so this is where the card lands. It is raised to kFlightZ at
        // once, travels there, and sinks to rest.z when its 0.35 s are over.
        const Vec3 rest = getPos(i);
        model->setPositionZ(rules::kFlightZ);
        model->stopAllActions();
        setBusy(i, true);
        model->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.3f, Vec3(rest.x, rest.y, rules::kFlightZ)),
                          RotateTo::create(0.3f, getRotate3D(i)), ScaleTo::create(0.2f, 1.06f * m_fCardScale)),
            ScaleTo::create(0.05f, m_fCardScale), CallFunc::create([this, i, rest] {
                getCardModel(i)->setPositionZ(rest.z);
                setBusy(i, false);
            })));
    }
}

void GameLayer::resetboxstack() {
    // A redeal needs a pass left and an empty stock; otherwise the call does nothing and leaves no
    // history entry.
    if (m_state.passesLeft < 1 || m_state.count(rules::kPlaceStock) != 0) return;
    playSoundEffect("Button");
    clearSelected();
    m_nMatchCount = 0;
    m_history.push_back(m_state);

    // Noted before redealStock() moves the cards, since their place no longer tells afterwards
    // which pile they came from. Cards from the second pile take 0.4 s to return, the others 0.2
    // s.
    std::vector<int> fromSecondPile;
    for (int i = 0; i < static_cast<int>(m_state.cards.size()); ++i)
        if (m_state.cards[i].place == rules::kPlaceOpen2) fromSecondPile.push_back(i);
    const std::vector<int> moved = rules::redealStock(m_state);
    m_pUILayer->changeRefreshNum(m_state.passesLeft);
    updateCardsNumState();
    checkmisscard();
    calculatetip();
    m_nTipState = 1;

    for (int i : moved) {
        const bool second = std::find(fromSecondPile.begin(), fromSecondPile.end(), i) != fromSecondPile.end();
        const float d = second ? 0.4f : 0.2f;
        Sprite3D* model = getCardModel(i);
        setBusy(i, true);
        model->stopAllActions();
        model->runAction(Sequence::create(Spawn::create(MoveTo::create(d, getPos(i)), RotateTo::create(d, getRotate3D(i)),
                                                        ScaleTo::create(d, m_fCardScale)),
                                          CallFunc::create([this, i] { setBusy(i, false); })));
    }
    // Here the count is taken after the redeal, with a limit of four cards, unlike the five before
    // a turn in flipboxstack().
    if (m_state.passesLeft <= 0 && m_state.count(rules::kPlaceStock) <= 4 && !m_bWorried) {
        m_bWorried = true;
        showInTheGameSkeletonState(4);
    }
}

// --- uncovering and flips -------------------------------------------------------------

std::vector<int> GameLayer::updateCardFlipData() { return rules::updateCardFlipData(m_state, m_fCardScale); }

void GameLayer::updateCardFlipSp(const std::vector<int>& cards) {
    if (cards.empty()) return;
    FiniteTimeActions steps;
    for (size_t k = 0; k < cards.size(); ++k) {
        // Flips overlap: with three cards they start at 0, 0.1 and 0.2 s, while each takes 0.3 s.
        if (k > 0) steps.push_back(DelayTime::create(0.1f));
        steps.push_back(CallFunc::create([this, i = cards[k]] { flipOneCard(i); }));
    }
    runAction(Sequence::create(std::move(steps)));
}

void GameLayer::flipOneCard(int i) {
    Sprite3D* model = getCardModel(i);
    const int attempt = getDefaultInt(attemptKey(m_nLevel).c_str(), 0);
    model->setPositionZ(rules::kFlightZ);
    model->runAction(Sequence::create(
        ScaleTo::create(0.05f, 1.06f * m_fCardScale), RotateTo::create(0.2f, getRotate3D(i)),
        CallFunc::create([this, i, attempt] {
            // Decided once the card has turned over, so the gold appears on its face. The random
            // number is drawn only if this level and attempt place bonuses at all.
            if (scoring::placesBonuses(m_nLevel, attempt) && scoring::drawsExtraGold(Random::next())) {
                m_state.cards[i].extraGold = scoring::kExtraGoldCoins;
                showExtraGold(i);
            }
        }),
        ScaleTo::create(0.05f, m_fCardScale), CallFunc::create([this, i] {
            getCardModel(i)->setPositionZ(getPos(i).z);
            // Ends the busy state set by matching() or transform() when the card was uncovered.
            setBusy(i, false);
        })));
}

// --- obstacles --------------------------------------------------------------------

void GameLayer::updateCardLockSp(const rules::IndexPairs& pairs) {
    for (auto [lock, key] : pairs) {
        // The key changes at once, while the lock swells and shrinks for 0.3 s before it is
        // redrawn. runMoveAnimations() waits the same 0.3 s before the rives, so the two durations
        // belong together.
        updateModel(key);
        getCardModel(lock)->runAction(Sequence::create(ScaleTo::create(0.15f, 1.07f * m_fCardScale),
                                                       ScaleTo::create(0.15f, m_fCardScale),
                                                       CallFunc::create([this, lock = lock] { updateModel(lock); })));
    }
}

void GameLayer::updateCardRiveSp(const rules::IndexPairs& pairs, std::function<void()> then) {
    // With no pairs the follow-up runs immediately, so the flips that depend on it are not held
    // up.
    if (pairs.empty()) {
        if (then) then();
        return;
    }
    FiniteTimeActions steps;
    for (size_t k = 0; k < pairs.size(); ++k) {
        if (k > 0) steps.push_back(DelayTime::create(0.03f));
        steps.push_back(CallFunc::create([this, rive = pairs[k].first, partner = pairs[k].second] {
            Sprite3D* riveModel = getCardModel(rive);
            Sprite3D* partnerModel = getCardModel(partner);
            // Read when this pair's turn comes, so the partner flies to where the other card is
            // then. On arrival that card is redrawn and the partner is hidden.
            const Vec3 at = riveModel->getPosition3D();
            partnerModel->stopAllActions();
            partnerModel->runAction(Sequence::create(
                Spawn::create(MoveTo::create(0.3f, Vec3(at.x, at.y, rules::kFlightZ)),
                              RotateTo::create(0.3f, riveModel->getRotation3D())),
                CallFunc::create([this, rive, partner] {
                    updateModel(rive);
                    m_pUILayer->changeShadowSp(getCardModel(rive));
                    getCardModel(partner)->setVisible(false);
                })));
        }));
    }
    // Matches the 0.3 s flight, so the follow-up waits for the last pair. Three pairs start at 0,
    // 0.03 and 0.06 s, and it runs at 0.36 s.
    steps.push_back(DelayTime::create(0.3f));
    steps.push_back(CallFunc::create(std::move(then)));
    runAction(Sequence::create(std::move(steps)));
}

// --- the pair search, the missed pair and the winning sequence ---------------------------

void GameLayer::calculatetip() {
    // At least 1, so an empty table does not divide by zero below.
    const long n = std::max<long>(1, static_cast<long>(m_state.cards.size()));
    const long g = Random::next() % n, b = Random::next() % n;
    rules::calculatetip(m_state, g, b);
    if (m_state.hasMove)
        log("pair tip: %d %d", m_state.hintA, m_state.hintB);
    else
        log("pair tip: none");
}

void GameLayer::checkmisscard() {
    // hintA and hintB are used only while hasMove is set. The pair comes from an earlier search,
    // which is why the stock functions call this before calculatetip().
    if (!m_state.hasMove) return;
    playSoundEffect("should_undo");
    m_pUILayer->cardshake(getCardModel(m_state.hintB));
    m_pUILayer->cardshake(getCardModel(m_state.hintA));
    showGuide3();
}

void GameLayer::endGame() {
    m_nTipState = 0;
    // The cards left in the piles cash in, one depth group after another.
    FiniteTimeActions steps{DelayTime::create(1.8f)};
    // The groups are worked out now and cashed in later, each callback owning a copy of its group.
    // With three groups they fall at 1.8, 1.85 and 1.9 s, and the closing notifications at 3.1 s;
    // with none, the notifications come at 1.8 s.
    const std::vector<std::vector<int>> groups = scoring::pileBonusGroups(m_state);
    for (size_t g = 0; g < groups.size(); ++g) {
        steps.push_back(CallFunc::create([this, group = groups[g]] { cashInPileGroup(group); }));
        steps.push_back(DelayTime::create(g + 1 < groups.size() ? 0.05f : 1.2f));
    }
    steps.push_back(CallFunc::create([] {
        log("game end");
        NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
        NotificationCenter::getInstance()->postNotification(Notifications::kShowClearLayer);
    }));
    runAction(Sequence::create(std::move(steps)));
}
