// GameUILayer: the combo panel, score popups with their trails and combo
// words, and the extra-score, coin and joker flights.

#include "table/hud/GameUILayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "table/GameLayer.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

// Popups and flights sit above the table's cards, below the HUD's layout.
constexpr int kFlightZ = 2;

// Picture of a character atlas and the size of one cell in it, in the order TextAtlas::create
// takes them.
struct GlyphSheet {
    const char* file;
    float width, height;
};

// `first` is the character in the sheet's first cell; later cells follow in character order. A
// sheet starting at "0" fits plain numbers, and one starting at "/" has one extra cell before the
// digits, because "/" comes directly before "0".
RefPtr<TextAtlas> makeLabel(const char* text, const GlyphSheet& sheet, const char* first, Vec2 at, uint8_t opacity) {
    RefPtr<TextAtlas> label = TextAtlas::create(text, sheet.file, sheet.width, sheet.height, first);
    label->setPosition(at);
    label->setOpacity(opacity);
    return label;
}

// The joker's hop to the joker button, turning and shrinking to `endScale`.
RefPtr<Spawn> jokerFlight(float endScale) {
    // The three parts last 1.2 s each, so the hop, the turn of one and a half rounds and the
    // shrinking end together. A call builds a new action, since a running action belongs to one
    // sprite.
    return Spawn::create(JumpTo::create(1.2f, GameUILayer::kJokerTarget, 400, 1), RotateBy::create(1.2f, 540.0f),
                         ScaleTo::create(1.2f, endScale));
}

} // namespace

// --- combo panel and score target ----------------------------------------------------

void GameUILayer::showGameScore(int score, int combo) {
    // kComboIgnored leaves the combo panel as it is and just passes the score on. Otherwise the
    // sign picks the colour and the size gives the number: -3 shows the black widgets with a 3.
    if (combo != kComboIgnored) {
        if (combo != 0) {
            const bool red = combo > 0;
            for (Node* n : m_pComboRed) setShown(n, red);
            for (Node* n : m_pComboBlack) setShown(n, !red);
            setShown(m_pNumRed, red);
            setShown(m_pNumBlack, !red);
            setNumber(red ? m_pNumRed : m_pNumBlack, "%d", std::abs(combo));
            // An open panel plays its change frames; a closed one plays its opening frames.
            if (m_bComboShown)
                m_pSceneTimeline->gotoFrameAndPlay(90, 120, false);
            else
                m_pSceneTimeline->gotoFrameAndPlay(40, 75, false);
            m_bComboShown = true;
        } else if (m_bComboShown) {
            // Reached just when the panel is open, so a second zero in a row doesn't play the
            // closing again.
            m_pSceneTimeline->gotoFrameAndPlay(135, 165, false);
            m_bComboShown = false;
        }
    }
    // This hands over the goal alone; the bar and its number move in later calls of
    // ScoreBar::step.
    m_bar.setTarget(score);
}

// --- score popups -----------------------------------------------------------------------

void GameUILayer::addScore(Vec2 position, int points, int combo, bool identical) {
    static constexpr GlyphSheet kRedTail{"img/red_number_tail.png", 47, 56};
    static constexpr GlyphSheet kRedMain{"img/red_number_normal.png", 40, 52};
    static constexpr GlyphSheet kBlackTail{"img/black_number_tail.png", 47, 56};
    static constexpr GlyphSheet kBlackMain{"img/black_number_normal.png", 40, 52};
    static constexpr GlyphSheet kNeutralTail{"img/black_red_tail.png", 41, 53};
    // Combo 0 has a trail of its own but shares the black sheet for the front number.
    const GlyphSheet& tail = combo >= 1 ? kRedTail : combo <= -1 ? kBlackTail : kNeutralTail;
    const GlyphSheet& main = combo >= 1 ? kRedMain : kBlackMain;

    const float x = position.x, y = position.y;
    char text[16];
    std::snprintf(text, sizeof text, "%d", points);
    // `rise` and `fly` build new actions per call, because the number and its five copies each
    // need their own. Both are called before this method returns, so capturing x and y by
    // reference holds.
    auto rise = [&] { return EaseSineIn::create(MoveTo::create(0.6f, Vec2(x, y + 15))); };
    auto fly = [&] {
        // The curve swings out 150 to the left first, and its second control point lies at the
        // target's height, so the number comes in level.
        return EaseSineOut::create(Spawn::create(
            BezierTo::create(1.3f, Vec2(x - 150, y + 15), Vec2(525, kScoreTarget.y), kScoreTarget),
            ScaleTo::create(1.3f, 0.6f)));
    };

    RefPtr<TextAtlas> label = makeLabel(text, main, "0", position, 255);
    addChild(label, kFlightZ);
    // The panel and bar change when the front number lands, 0.6 + 0.4 + 1.3 = 2.3 s after the
    // call. The callback reads the state at that moment instead of adding `points`, so popups that
    // overlap can't count a score twice or bring back an older one.
    label->runAction(Sequence::create(rise(), DelayTime::create(0.4f), fly(), CallFunc::create([this] {
                                          const rules::StageState& state = m_pGameLayer->getState();
                                          showGameScore(state.score, state.combo);
                                      }),
                                      FadeOut::create(0.05f), RemoveSelf::create()));

    // Copies start 0.03 s apart and get 15 fainter one by one. They follow the same path as the
    // front number but carry no callback.
    static constexpr uint8_t kTrailOpacity[] = {140, 125, 110, 95, 80};
    static constexpr float kTrailDelay[] = {0.04f, 0.07f, 0.10f, 0.13f, 0.16f};
    for (int j = 0; j < 5; ++j) {
        RefPtr<TextAtlas> trail = makeLabel(text, tail, "0", position, kTrailOpacity[j]);
        addChild(trail, kFlightZ);
        trail->runAction(Sequence::create(DelayTime::create(kTrailDelay[j]), rise(), DelayTime::create(0.4f), fly(),
                                          FadeOut::create(0.05f), RemoveSelf::create()));
    }

    // The number flies in every case; the word is left out for combo 0 and when the caller passes
    // `identical`.
    if (identical || combo == 0) return;
    struct Word {
        // `wait` is the pause after the rise and `fade` the time to vanish, in seconds. A first
        // red or black word lasts 0.6 + 1.2 = 1.8 s, a repeated one 0.6 + 0.8 = 1.4 s.
        const char* picture;
        float wait, fade;
    };
    static constexpr Word kRed{"img/red.png", 0.5f, 0.7f}, kRedAgain{"img/red_again.png", 0.3f, 0.5f},
        kBlack{"img/black.png", 0.6f, 0.6f}, kBlackAgain{"img/black_again.png", 0.3f, 0.5f};
    // Zero has returned above, so the last case covers -2 and below.
    const Word& word = combo >= 2 ? kRedAgain : combo == 1 ? kRed : combo == -1 ? kBlack : kBlackAgain;
    RefPtr<Sprite> sprite = Sprite::create(word.picture);
    // The word starts 38 above the number and rises by the same 15 in the same 0.6 s, which keeps
    // the gap while both move up.
    sprite->setPosition(x, y + 38);
    addChild(sprite, kFlightZ);
    sprite->runAction(Sequence::create(EaseSineIn::create(MoveTo::create(0.6f, Vec2(x, y + 53))),
                                       DelayTime::create(word.wait), FadeOut::create(word.fade), RemoveSelf::create()));
}

// --- bonus flights ----------------------------------------------------------------------

void GameUILayer::plusExtraScore(Vec2 position, int points) {
    static constexpr GlyphSheet kSheet{"img/extra_score_number.png", 30, 39};
    static constexpr uint8_t kOpacity[] = {255, 140, 110, 80};
    static constexpr float kDelay[] = {0.1f, 0.14f, 0.17f, 0.20f};
    const float x = position.x, y = position.y;
    char text[16];
    // The slash selects the first cell of this sheet, so that picture stands before the digits.
    std::snprintf(text, sizeof text, "/%d", points);
    for (int j = 0; j < 4; ++j) {
        RefPtr<TextAtlas> label = makeLabel(text, kSheet, "/", position, kOpacity[j]);
        addChild(label, kFlightZ);
        RefPtr<CallFunc> landed;
        // The opaque copy alone reports the landing, after 0.1 + 1.4 = 1.5 s. It moves the score
        // bar and leaves the combo panel untouched, unlike addScore.
        if (j == 0) landed = CallFunc::create([this] { m_bar.setTarget(m_pGameLayer->getState().score); });
        label->runAction(Sequence::create(
            DelayTime::create(kDelay[j]),
            EaseSineInOut::create(
                BezierTo::create(1.4f, Vec2(x - 50, y + 22), Vec2(475, kScoreTarget.y), kScoreTarget)),
            landed, FadeOut::create(0.2f), RemoveSelf::create()));
    }
}

void GameUILayer::plusExtraGold(Vec2 position, int coins, float delay) {
    const float x = position.x, y = position.y;
    RefPtr<Sprite> coin = Sprite::create("jinbi04.png");
    coin->setPosition(position);
    // The coin starts in proportion to the cards but ends at a fixed 0.28, whatever the card
    // scale.
    coin->setScale(m_fCardScale / 4);
    addChild(coin, kFlightZ);
    coin->runAction(Sequence::create(
        DelayTime::create(delay + 0.1f),
        Spawn::create(ScaleTo::create(0.8f, 0.28f),
                      EaseSineOut::create(BezierTo::create(0.8f, Vec2(x + 150, y), Vec2(528, kGoldTarget.y), kGoldTarget))),
        CallFunc::create([this, coins] {
            // Runs on landing, delay + 0.9 s after the call. Coins sent with different delays are
            // therefore counted one after another.
            playSoundEffect("add_coin");
            easeAddGold(coins);
        }),
        RemoveSelf::create()));
}

void GameUILayer::plusExtraJoker(Vec2 position) {
    const int back = m_pGameLayer->getCardBackType();
    // Card backs 3 and 2 have their own joker picture; other values share the third.
    const char* picture = back == 3 ? "img/a54.png" : back == 2 ? "img/c54.png" : "img/joker3.png";
    const float s = m_fCardScale;

    // Ghosts: smaller and fainter the further they trail.
    static constexpr float kGhostScale[] = {0.49f, 0.56f, 0.63f, 0.7f};
    static constexpr uint8_t kGhostOpacity[] = {90, 120, 150, 180};
    // The callback below copies this array, so it holds its own references to the ghosts when it
    // starts them.
    std::array<RefPtr<Sprite>, 4> ghosts;
    for (int k = 0; k < 4; ++k) {
        ghosts[k] = Sprite::create(picture);
        ghosts[k]->setPosition(position);
        ghosts[k]->setScale(kGhostScale[k] * s);
        ghosts[k]->setOpacity(kGhostOpacity[k]);
        // Hidden until each ghost's own start; otherwise they would lie under the waiting joker.
        ghosts[k]->setVisible(false);
        addChild(ghosts[k], kFlightZ);
    }

    RefPtr<Sprite> joker = Sprite::create(picture);
    joker->setPosition(position);
    joker->setScale(s);
    // One layer above the ghosts, so they can't cover the joker.
    addChild(joker, kFlightZ + 1);
    joker->runAction(Sequence::create(
        CallFunc::create([ghosts, s] {
            playSoundEffect("ButtonShow");
            // The largest and clearest ghost, k = 3, leaves 0.03 s after the joker, and the
            // faintest, k = 0, leaves 0.12 s after it.
            for (int k = 0; k < 4; ++k)
                ghosts[k]->runAction(Sequence::create(DelayTime::create(0.03f * (4 - k)), Show::create(),
                                                      jokerFlight(kGhostScale[k] * s / 4), RemoveSelf::create()));
        }),
        jokerFlight(s / 4), CallFunc::create([this] {
            // The joker is counted on landing. The new count is stored before the notification
            // goes out, so an observer that reads it again gets the new value.
            setDefaultInt("jokerprop", getDefaultInt("jokerprop") + 1);
            NotificationCenter::getInstance()->postNotification(Notifications::kPropFlush);
            playSoundEffect("buy_items");
            bounceJokerButton();
        }),
        RemoveSelf::create()));
}

void GameUILayer::bounceJokerButton() {
    if (!m_joker.button) return;
    // A bounce still running is dropped first, so two can't pull at the scale together. The scales
    // are absolute and end at 1.0, so a broken-off bounce leaves no wrong size behind.
    m_joker.button->stopAllActions();
    m_joker.button->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.2f, 0.9f),
                                               ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.1f, 1.0f)));
}
