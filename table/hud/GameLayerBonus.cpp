// GameLayer: scoring a pair, the match sounds, the perfect-pair bonus and
// its flight, the card bonus markers and their follower, collecting the
// bonuses, and the pile bonus when the table is cleared.

#include "table/GameLayer.h"

#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/services/Random.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "table/hud/GameUILayer.h"
#include "table/scoring/CardBonus.h"
#include "table/scoring/PairScore.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

// Bonus flights and markers draw over every card of the table node.
constexpr int kBonusZ = 1000;
// Where a card's score label sits on it, in the model's space.
constexpr Vec2 kLabelOffset{0, -50};
// Where the joker mark's flight starts, in the model's space.
constexpr Vec2 kJokerMarkOffset{-40, -60};
// Where a cashed-in pile card flies.
constexpr Vec3 kPileBonusExit{-100, 1200, 900};

// Indexed by suit - 1, so the order must stay spade, heart, club, diamond.
constexpr const char* kPerfectLayouts[] = {"node_pefect_spade.csb", "node_pefect_heart.csb", "node_pefect_club.csb",
                                           "node_pefect_diamand.csb"};
constexpr int kPerfectEndFrame = 140;
constexpr int kTextPerfect = 131; // "PERFECT"

// A point of a card model's space in the space of `node`.
Vec2 modelPointIn(const Node* node, const Sprite3D* model, Vec2 local) {
    // The conversion goes through world space because the model and `node` need not share a
    // parent.
    return node->convertToNodeSpace(model->convertToWorldSpace(local));
}

// `space` must be the marker's parent, since setPosition takes parent coordinates. Scale and
// rotation are the model's local values, copied unconverted.
void followModel(Node* marker, const Node* space, const Sprite3D* model, Vec2 local) {
    marker->setPosition(modelPointIn(space, model, local));
    marker->setScale(model->getScaleX(), model->getScaleY());
    marker->setRotation3D(model->getRotation3D());
}

} // namespace

// --- a pair's points and sound ---------------------------------------------------------

void GameLayer::updateScore(ComTitle k, Vec2 position) {
    // The check is an inclusive range, so it relies on the order of the ComTitle constants; a
    // value outside it changes neither the score nor the HUD.
    if (k < rules::kComMixed || k > rules::kComPerfectDiamond) return;
    const scoring::PairScore out = scoring::updateScore(m_state, k);
    m_pUILayer->addScore(position, out.points, out.hudCombo, out.identical);
}

void GameLayer::playMatchSound(ComTitle k) {
    // A null name means this pair and combo have no sound of their own.
    if (const char* name = scoring::matchSoundName(k, m_state.combo)) playSoundEffect(name);
    // A perfect pair adds a second, delayed sound. It runs as an action on this layer, so it
    // depends on the layer's actions still running when the delay ends.
    if (rules::isPerfectPair(k))
        runAction(Sequence::create(DelayTime::create(scoring::kPerfectScoreSoundDelay),
                                   CallFunc::create([] { playSoundEffect(scoring::kPerfectScoreSound); })));
}

// --- the perfect-pair bonus ---------------------------------------------------------------

void GameLayer::showPerfectEffect(Vec2 position, int suit) {
    if (suit < 1 || suit > 4) return;
    RefPtr<Node>& node = m_apPerfectNode[suit - 1];
    RefPtr<ActionTimeline>& timeline = m_apPerfectTimeline[suit - 1];
    // The node and timeline of a suit are built on first use and then kept, so later pairs of that
    // suit only replay them.
    if (!node) {
        node = CSLoader::createNode(kPerfectLayouts[suit - 1]);
        timeline = CSLoader::createTimeline(kPerfectLayouts[suit - 1]);
        m_pTableNode->addChild(node, kBonusZ);
        node->runAction(timeline);
    }
    // The word in the language of this moment (it may change during play).
    if (auto* word = dynamic_cast<Text*>(node->getChildByName("perfect"))) {
        word->setFontName(I18N::getTitleFont(I18N::LanguageId));
        setTextStringAndScale(word, kTextPerfect);
    }
    node->setPosition(position);
    // Playback restarts from frame 0 without looping. A second pair of the same suit during the
    // animation therefore moves the one node and starts it over.
    timeline->gotoFrameAndPlay(0, kPerfectEndFrame, false);
}

void GameLayer::addExtraScore(Vec2 position, int suit) {
    if (suit < 1 || suit > 4) return;
    const int target = scoring::pickPerfectBonusTarget(m_state, [] { return Random::next(); });
    // A negative target means no card can take the bonus, so nothing flies.
    if (target < 0) return;
    const Vec2 p = position;
    // The landing point is fixed at launch: a target card that moves during the flight is not
    // chased, and the marker made on landing is placed from the card's position at that time.
    const Vec2 t = modelPointIn(m_pTableNode, getCardModel(target), kLabelOffset);
    // Both control points lie 300 above the higher end, so the path arcs over the table. For ends
    // at y 200 and 500 they are at 800.
    const float h = std::max(p.y, t.y) + 300;
    // Builds a new action on each call, because the label and the four sprites each need an
    // instance of their own.
    auto path = [&] { return BezierTo::create(1.5f, Vec2(p.x, h), Vec2(t.x, h), t); };

    // Suits 1 … 4: spade, heart, club, diamond.
    static constexpr const char* kPictures[] = {"img/perfect_match01.png", "img/perfect_match03.png",
                                                "img/perfect_match02.png", "img/perfect_match04.png"};
    const bool black = suit == 1 || suit == 3;
    // The atlas starts at "/", the character just before "0", so its first picture stands for "/"
    // and the digits follow in order.
    RefPtr<TextAtlas> label = TextAtlas::create(
        "/10", black ? "img/black_number_perfect.png" : "img/red_number_perfect.png", 40, 52, "/");
    label->setPosition(p);
    label->setScale(0.7f);
    label->setVisible(false);
    m_pTableNode->addChild(label, kBonusZ);
    // The label waits 1.25 s and flies for 1.5 s, so the bonus enters the state about 2.75 s after
    // the pair. Until then the target card carries no points from this flight.
    label->runAction(Sequence::create(DelayTime::create(1.25f), Show::create(), path(),
                                      CallFunc::create([this, target, epoch = m_nStateEpoch] {
                                          // Not on a state an undo or a shuffle has replaced.
                                          if (epoch != m_nStateEpoch) return;
                                          // The points must be planted before showExtraScore,
                                          // which reads them from the state to decide whether to
                                          // draw a marker.
                                          scoring::plantExtraScore(m_state, target);
                                          showExtraScore(target);
                                      }),
                                      RemoveSelf::create()));

    struct Ghost {
        float scale, delay;
        uint8_t opacity;
        float turn;
    };
    // The pictures trail the label: each starts 0.06 s after the one before, smaller and fainter,
    // and they turn in alternating directions. The last starts at 1.50 s and lands at 3.0 s.
    static constexpr Ghost kSprites[] = {
        {0.6f, 1.32f, 200, 200}, {0.54f, 1.38f, 130, -180}, {0.48f, 1.44f, 110, 190}, {0.42f, 1.50f, 90, -270}};
    for (const Ghost& s : kSprites) {
        RefPtr<engine::Sprite> sprite = engine::Sprite::create(kPictures[suit - 1]);
        sprite->setPosition(p);
        sprite->setScale(s.scale);
        sprite->setOpacity(s.opacity);
        sprite->setVisible(false);
        m_pTableNode->addChild(sprite, kBonusZ);
        // Path and turn last the same 1.5 s, so the sprite is removed just as it arrives.
        sprite->runAction(Sequence::create(DelayTime::create(s.delay), Show::create(),
                                           Spawn::create(path(), RotateBy::create(1.5f, s.turn)),
                                           RemoveSelf::create()));
    }
}

// --- markers --------------------------------------------------------------------------------

void GameLayer::showExtraScore(int i) {
    // Brings the label in line with the card's state: it is removed at zero or below, rewritten if
    // present, and created otherwise. Calling it again with unchanged state is harmless.
    Sprite3D* model = getCardModel(i);
    if (!model) return;
    const int v = m_state.cards[i].extraScore;
    auto it = m_mapExtraScore.find(i);
    if (v < 1) {
        if (it != m_mapExtraScore.end()) {
            it->second->removeFromParent();
            m_mapExtraScore.erase(it);
        }
        return;
    }
    char text[16];
    // 10 points give "/10". The longest positive int needs 12 bytes with the slash and the
    // terminator, which fits the buffer.
    std::snprintf(text, sizeof text, "/%d", v);
    if (it != m_mapExtraScore.end()) {
        it->second->setString(text);
        return;
    }
    RefPtr<TextAtlas> label = TextAtlas::create(text, "img/extra_score_number.png", 30, 39, "/");
    label->setPosition(modelPointIn(m_pTableNode, model, kLabelOffset));
    m_pTableNode->addChild(label, kBonusZ);
    m_mapExtraScore.emplace(i, label);
}

void GameLayer::showExtraGold(int i) {
    Sprite3D* model = getCardModel(i);
    if (!model) return;
    auto it = m_mapExtraGold.find(i);
    if (m_state.cards[i].extraGold < 1) {
        if (it != m_mapExtraGold.end()) {
            it->second->removeFromParent();
            m_mapExtraGold.erase(it);
        }
        return;
    }
    // The coin shows no amount, so an existing one needs no update when the gold changes.
    if (it != m_mapExtraGold.end()) return;
    RefPtr<engine::Sprite> coin = engine::Sprite::create("extra_coin.png");
    coin->setPosition(modelPointIn(m_pTableNode, model, Vec2()));
    m_pTableNode->addChild(coin, kBonusZ);
    m_mapExtraGold.emplace(i, coin);
}

void GameLayer::updateExtraScorePos(float /*dt*/) {
    // Entries must belong to cards that have a model, since followModel uses the pointer
    // unchecked; the show methods add markers only for such cards.
    for (auto& [i, label] : m_mapExtraScore) followModel(label.get(), m_pTableNode, getCardModel(i), kLabelOffset);
    for (auto& [i, coin] : m_mapExtraGold) followModel(coin.get(), m_pTableNode, getCardModel(i), Vec2());
}

TextAtlas* GameLayer::getExtraScoreLabel(int i) const {
    auto it = m_mapExtraScore.find(i);
    return it == m_mapExtraScore.end() ? nullptr : it->second.get();
}

engine::Sprite* GameLayer::getExtraGoldMarker(int i) const {
    auto it = m_mapExtraGold.find(i);
    return it == m_mapExtraGold.end() ? nullptr : it->second.get();
}

// --- collecting -------------------------------------------------------------------------------

void GameLayer::useExtraScore(int f, int s) {
    // Handles the two cards of a pair in turn. Points are taken only from a card that has both a
    // label and a positive amount in the state.
    for (int i : {f, s}) {
        auto it = m_mapExtraScore.find(i);
        if (it == m_mapExtraScore.end() || m_state.cards[i].extraScore <= 0) continue;
        const int v = scoring::takeExtraScore(m_state, i);
        // The position is read before the label goes, as the HUD needs it for the starting point;
        // the erase then invalidates `it`.
        const Vec2 at = it->second->getPosition();
        it->second->removeFromParent();
        m_mapExtraScore.erase(it);
        m_pUILayer->plusExtraScore(at, v);
    }
}

void GameLayer::useExtraGold(int f, int s) {
    float delay = 0;
    for (int i : {f, s}) {
        auto it = m_mapExtraGold.find(i);
        if (it != m_mapExtraGold.end() && m_state.cards[i].extraGold > 0) {
            const int v = scoring::takeExtraGold(m_state, i);
            const Vec2 at = it->second->getPosition();
            it->second->removeFromParent();
            m_mapExtraGold.erase(it);
            m_pUILayer->plusExtraGold(at, v, delay);
        }
        // Set whether or not the first card had gold, so a coin on the second card waits 0.3 s
        // even when it is the only one.
        delay = 0.3f;
    }
}

void GameLayer::useExtraJoker(int f, int s) {
    for (int i : {f, s}) {
        if (i != m_nJokerBonusCard) continue;
        // -1 means no card carries the joker. Clearing it before the award keeps the bonus from
        // being paid twice.
        m_nJokerBonusCard = -1;
        Sprite3D* model = getCardModel(i);
        if (Mesh* mark = model->getMeshByName("a62")) mark->setVisible(false);
        // The HUD gets a world position here, while the score and gold bonuses hand it their
        // marker's position inside the table node.
        m_pUILayer->plusExtraJoker(model->convertToWorldSpace(kJokerMarkOffset));
    }
}

// --- the pile bonus ----------------------------------------------------------------------------

void GameLayer::cashInPileGroup(const std::vector<int>& group) {
    for (int i : group) {
        Sprite3D* model = getCardModel(i);
        // A card without a model is skipped entirely and earns no points.
        if (!model) continue;
        const Vec2 at = model->getPosition();
        // Moves still running would pull the card away from its exit flight.
        model->stopAllActions();
        model->runAction(MoveTo::create(0.7f, kPileBonusExit));
        // The points are added per card, so a group of three with models earns three times
        // kPileBonusPoints. The HUD call passes a combo of 0, as no pair was matched.
        m_state.score += scoring::kPileBonusPoints;
        m_pUILayer->addScore(at, scoring::kPileBonusPoints, 0, false);
    }
}
