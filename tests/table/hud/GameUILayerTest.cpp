// The HUD on a headless table: its widgets, counters over frames, popups,
// markers, buttons with their guards, the settings dot and the Back key.

#include "tests/table/TableFixture.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/AudioEngine.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/TextAtlas.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "shop/ShopLayer.h"
#include "frontend/SettingLayer.h"
#include "table/hud/GameUILayer.h"

#include <algorithm>

using namespace engine;

namespace {

// A level without tutorial guides, so HUD buttons work once the deal ends.
constexpr int kPlainLevel = 5;

// Drives the HUD as a player would, with real touches sent at the widgets' places, and reads the
// result back from the widget tree by name. The static helpers take only the HUD, so one test can
// work with two tables, as the undo price test does.
class HudTest : public TableTest {
protected:
    // A table whose deal has ended.
    GameLayer* openPlaying(int level) {
        // Ends the deal in two steps, first 60 frames and then settle(). The check is an EXPECT
        // because gtest's ASSERT macros need a function that returns void, so after a failure here
        // the caller still gets its table and runs on.
        GameLayer* table = open(level);
        frames(60);
        EXPECT_TRUE(settle(table));
        return table;
    }

    static GameUILayer* hudOf(const GameLayer* table) { return table->getUILayer(); }

    static std::string textOf(const GameUILayer* hud, const char* name) {
        // A label may be a Text or a TextAtlas, so both casts are tried. A missing widget is null,
        // fails both casts and ends in the marker string, so a comparison fails with the widget's
        // name in its output instead of crashing.
        Node* node = hud->getWidget(name);
        if (auto* t = dynamic_cast<Text*>(node)) return t->getString();
        if (auto* a = dynamic_cast<TextAtlas*>(node)) return a->getString();
        return "<no label " + std::string(name) + ">";
    }
    static std::string textIn(const GameUILayer* hud, const char* parent, const char* name) {
        // Looks the name up below a named parent because short names repeat in the layout: "num"
        // is read under btn_setting, node_shuffle, node_joker and undo_node, and a lookup by "num"
        // alone could not tell them apart.
        Node* node = hud->getWidget(parent);
        node = node ? node->findDescendant(name) : nullptr;
        if (auto* t = dynamic_cast<Text*>(node)) return t->getString();
        if (auto* a = dynamic_cast<TextAtlas*>(node)) return a->getString();
        return "<no label>";
    }
    static bool shownIn(const GameUILayer* hud, const char* parent, const char* name) {
        // Answers false for a hidden node and for a missing one alike, so an EXPECT_FALSE on it
        // also holds when the name does not exist. Pair it with a check that sees the same node
        // shown, as the booster and settings dot tests do.
        Node* node = hud->getWidget(parent);
        node = node ? node->findDescendant(name) : nullptr;
        return node && node->isVisible();
    }
    static bool shown(const GameUILayer* hud, const char* name) {
        Node* node = hud->getWidget(name);
        return node && node->isVisible();
    }

    // A full press of a HUD button.
    static void press(const GameUILayer* hud, const char* name) {
        // A node's position is given in its parent's space, so it is the parent that converts it
        // to the world point to touch. The ASSERT leaves only this helper when the button is
        // missing; the calling test goes on.
        Node* button = hud->getWidget(name);
        ASSERT_NE(button, nullptr) << name;
        touch(button->getParent()->convertToWorldSpace(button->getPosition()));
        frames(1);
    }

    size_t countLogs(const std::string& prefix) const {
        // rfind with start position 0 can match only at the front of the line, which makes this a
        // "starts with" test. Text that follows the prefix in a log line does not matter.
        return std::count_if(logs.begin(), logs.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

} // namespace

// The checks before the first frames() call read the HUD exactly as open() leaves it, so the
// level, the score, the star places and the empty bar must all be set during the build and not by
// a later update.
TEST_F(HudTest, BuildShowsTheLevelAndPlacesTheStarsOnTheBar) {
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(textOf(hud, "num_level"), "1");
    // The score is padded with zeros to four digits, so 0 reads "0000" here and 40 reads "0040" in
    // the counting test. The level number is not padded.
    EXPECT_EQ(textOf(hud, "num_score"), "0000");
    EXPECT_TRUE(shown(hud, "game_all_1"));
    EXPECT_FALSE(shown(hud, "game_all_2"));
    EXPECT_FALSE(shownIn(hud, "btn_setting", "hint"));
    EXPECT_FALSE(shown(hud, "sprite_right2")) << "level 1 draws one card";
    EXPECT_TRUE(shown(hud, "btn_add_extra"));
    EXPECT_FLOAT_EQ(static_cast<LoadingBar*>(hud->getWidget("loadingbar"))->getPercent(), 0);

    // Level 1's thresholds are 20, 35, 50.
    const float F = 50 / 0.95f;
    // The bar is 219 wide and starts at x = -302.62. With F = 52.63 the first star sits at 20 /
    // 52.63 * 219 - 302.62 = -219.40 and the second at -156.99. The third is at 95 % of the width:
    // 208.05 - 302.62 = -94.57.
    const float x[] = {20 / F * 219 - 302.62f, 35 / F * 219 - 302.62f, -94.57f};
    for (int i = 1; i <= 3; ++i)
        for (const char* pattern : {"end_star_top_p%d", "end_star_top_u%d", "game_level_star%d"}) {
            // Three widgets belong to each star and must share its x, so a change of the
            // thresholds has to move all nine. The checks run on local positions, which is why y
            // is 0.
            char name[32];
            std::snprintf(name, sizeof name, pattern, i);
            Node* star = hud->getWidget(name);
            ASSERT_NE(star, nullptr) << name;
            EXPECT_NEAR(star->getPositionX(), x[i - 1], 1e-3f) << name;
            EXPECT_FLOAT_EQ(star->getPositionY(), 0) << name;
        }
    EXPECT_FALSE(shown(hud, "end_star_top_u1"));

    // The opening: paused at frame 0, then frames 0 … 30 after 0.5 s.
    ActionTimeline* timeline = hud->getSceneTimeline();
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    frames(30 + 30);
    EXPECT_EQ(timeline->getCurrentFrame(), 30);

    // Level 2 is the opposite case for both widgets, which shows that they depend on the level and
    // are not simply fixed in the layout.
    GameLayer* two = open(2);
    EXPECT_TRUE(shown(hudOf(two), "sprite_right2"));
    EXPECT_FALSE(shown(hudOf(two), "btn_add_extra"));
}

TEST_F(HudTest, BoosterCountsFollowTheStore) {
    // The counts are stored before open() because the HUD is checked right after it is built. A
    // count of 0 hides the number and its "bottom" plate. Undo differs: with no boosters it shows
    // the coin and the price of 20 instead.
    setDefaultInt("shuffleprop", 0);
    setDefaultInt("jokerprop", 3);
    setDefaultInt("undoprop", 0);
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    EXPECT_FALSE(shownIn(hud, "node_shuffle", "bottom"));
    EXPECT_FALSE(shownIn(hud, "node_shuffle", "num"));
    EXPECT_TRUE(shownIn(hud, "node_joker", "num"));
    EXPECT_EQ(textIn(hud, "node_joker", "num"), "3");
    EXPECT_FALSE(shownIn(hud, "undo_node", "num"));
    EXPECT_TRUE(shownIn(hud, "undo_node", "sprite_coins"));
    EXPECT_EQ(textIn(hud, "undo_node", "num_undo"), "20");

    // New counts are stored first and the notification posted second, since the refresh happens
    // inside the post: the checks follow without a single frame. The undo count carries an "x" in
    // front, the shuffle count does not.
    setDefaultInt("shuffleprop", 2);
    setDefaultInt("undoprop", 4);
    NotificationCenter::getInstance()->postNotification(Notifications::kPropFlush);
    EXPECT_EQ(textIn(hud, "node_shuffle", "num"), "2");
    EXPECT_TRUE(shownIn(hud, "node_shuffle", "bottom"));
    EXPECT_EQ(textIn(hud, "undo_node", "num"), "x4");
    EXPECT_FALSE(shownIn(hud, "undo_node", "sprite_coins"));
    EXPECT_FALSE(shownIn(hud, "undo_node", "num_undo"));
}

// The bar, the number and the stars ease over frames, forwards and back.
TEST_F(HudTest, ScoreCountsUpLightsStarsAndGoesDarkAfterADrop) {
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    // The score is handed straight to the HUD, so the table's own state plays no part. 40 points
    // take 1.5 s, or 90 frames; after 30 of them the number stands near a third of the way, about
    // 13, and the 90 frames that follow leave room to finish.
    hud->showGameScore(40, 0);
    frames(30);
    const int midway = hud->getShownScore();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 40);
    frames(90);
    EXPECT_EQ(hud->getShownScore(), 40);
    EXPECT_EQ(textOf(hud, "num_score"), "0040");
    // 40 has passed the thresholds 20 and 35 but not 50, hence two stars.
    EXPECT_EQ(hud->getLitStars(), 2);
    EXPECT_TRUE(shown(hud, "end_star_top_u1"));
    EXPECT_TRUE(shown(hud, "end_star_top_u2"));
    EXPECT_FALSE(shown(hud, "end_star_top_u3"));
    auto* bar = static_cast<LoadingBar*>(hud->getWidget("loadingbar"));
    EXPECT_FLOAT_EQ(bar->getPercent(), hud->getBarPercent());
    // The particle rides on the end of the fill. At 40 points the bar is 76 % full, which puts it
    // at 0.76 * 219 = 166.44.
    EXPECT_NEAR(hud->getWidget("particle")->getPositionX(), bar->getPercent() * 219 / 100, 1e-3f);

    // Going down runs ten times faster, so the 30 points need about 9 frames and 30 are plenty. 10
    // lies below the first threshold of 20, so both lit stars must go dark again.
    hud->showGameScore(10, 0);
    frames(30);
    EXPECT_EQ(textOf(hud, "num_score"), "0010");
    EXPECT_EQ(hud->getLitStars(), 0);
    EXPECT_FALSE(shown(hud, "end_star_top_u1"));

    // Reaching the third threshold fills the bar to 100 %, although the third star's marker sits
    // at 95 %.
    hud->showGameScore(50, 0);
    frames(120);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(hud->getLitStars(), 3);
}

TEST_F(HudTest, ComboPanelSlidesInBumpsAndLeaves) {
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    // The opening uses the same timeline, with 30 frames of waiting and 30 of playing. Starting a
    // combo before it ends would mix the two, and the start and end frames read below would not
    // tell which animation was asked for.
    frames(70); // past the opening
    ActionTimeline* timeline = hud->getSceneTimeline();

    // The sign of the combo picks the colour and its size gives the number: 2 shows the heart and
    // diamond sprite with num_red, -3 shows the spade and club side with num_black reading 3. The
    // frame range tells the animation: 40 to 75 slides in, 90 to 120 bumps, 135 to 165 leaves.
    hud->showGameScore(10, 2);
    EXPECT_TRUE(hud->isComboShown());
    EXPECT_EQ(timeline->getStartFrame(), 40);
    EXPECT_EQ(timeline->getEndFrame(), 75);
    EXPECT_TRUE(shown(hud, "sprite_heart_diamond"));
    EXPECT_TRUE(shown(hud, "num_red"));
    EXPECT_FALSE(shown(hud, "sprite_spade_club"));
    EXPECT_FALSE(shown(hud, "num_black"));
    EXPECT_EQ(textOf(hud, "num_red"), "2");

    // The panel is already in, so it bumps instead of sliding in again, even though the colour
    // changes.
    hud->showGameScore(20, -3);
    EXPECT_EQ(timeline->getStartFrame(), 90);
    EXPECT_EQ(timeline->getEndFrame(), 120);
    EXPECT_TRUE(shown(hud, "sprite_spade_clubx"));
    EXPECT_FALSE(shown(hud, "sprite_heart_diamond_x"));
    EXPECT_EQ(textOf(hud, "num_black"), "3");

    hud->showGameScore(20, GameUILayer::kComboIgnored);
    EXPECT_EQ(timeline->getStartFrame(), 90) << "777 leaves the panel alone";
    // A combo of 0 sends the panel out once. The second call with 0 finds it gone and must leave
    // the timeline where it is.
    hud->showGameScore(25, 0);
    EXPECT_FALSE(hud->isComboShown());
    EXPECT_EQ(timeline->getStartFrame(), 135);
    EXPECT_EQ(timeline->getEndFrame(), 165);
    hud->showGameScore(25, 0);
    EXPECT_EQ(timeline->getStartFrame(), 135) << "already in: nothing plays";
    // No frame ran between the calls above, so the bar goes straight for the last score it was
    // given, 25, and arrives within 90 frames.
    frames(120);
    EXPECT_EQ(hud->getShownScore(), 25);
}

// The display takes the table's score only when a popup lands; two in a row
// land one after the other.
TEST_F(HudTest, PopupsUpdateTheScoreWhenTheyLand) {
    GameLayer* table = openPlaying(1);
    GameUILayer* hud = hudOf(table);
    // The popups are counted as children of the HUD, relative to this number because the HUD has
    // children of its own. Each popup adds a label and five trails, and the combo word is a
    // seventh: 7, then 7 + 6 = 13, then 13 + 6 = 19.
    const size_t before = hud->getChildrenCount();
    hud->addScore({300, 600}, 20, 2, false);
    EXPECT_EQ(hud->getChildrenCount(), before + 7) << "main label, five trails and the combo word";
    hud->addScore({300, 600}, 10, 0, false);
    EXPECT_EQ(hud->getChildrenCount(), before + 13) << "no combo word at 0";
    hud->addScore({300, 600}, 50, -2, true);
    EXPECT_EQ(hud->getChildrenCount(), before + 19) << "no combo word for a perfect pair";
    frames(60);
    EXPECT_EQ(hud->getScoreBar().target(), 0) << "still flying";
    frames(2 * 60);
    EXPECT_EQ(hud->getScoreBar().target(), table->getState().score);
    frames(60);
    // By now 240 frames, or 4 s, have passed since the popups were added. The count must return to
    // where it began, or each match would leave nodes behind in the HUD.
    EXPECT_EQ(hud->getChildrenCount(), before) << "every popup is gone";
}

TEST_F(HudTest, CoinsEaseInStepsAndTheCoinFlightPays) {
    setDefaultInt("gold", 100);
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    EXPECT_EQ(textOf(hud, "num_gold"), "100");

    // The stored amount changes at once and only the number on screen eases. The first step is 48,
    // so 100 becomes 148 after one frame. The whole 1000 takes 106 steps, well within the 200
    // frames below.
    hud->easeAddGold(1000);
    EXPECT_EQ(getDefaultInt("gold"), 1100) << "stored at once";
    frames(1);
    EXPECT_EQ(hud->getShownGold(), 148);
    frames(200);
    EXPECT_EQ(hud->getShownGold(), 1100);
    EXPECT_EQ(textOf(hud, "num_gold"), "1100");

    // Here the coins are stored when the flight lands, not when it starts. Wait and flight add up
    // to 1.2 s, or 72 frames, so the checks at 60 and 80 frames stand on either side of the
    // landing. The 8 coins then ease in steps of 2, which needs 4 frames.
    hud->plusExtraGold({300, 500}, 8, 0.3f);
    frames(60);
    EXPECT_EQ(getDefaultInt("gold"), 1100) << "0.3 + 0.1 s wait, then a 0.8 s flight";
    frames(20);
    EXPECT_EQ(getDefaultInt("gold"), 1108);
    frames(10);
    EXPECT_EQ(textOf(hud, "num_gold"), "1108");

    // This notification makes the number jump to the stored amount. No frame is run before the
    // checks, so easing down from 1108 would fail here.
    setDefaultInt("gold", 50);
    NotificationCenter::getInstance()->postNotification(Notifications::kShowMoney);
    EXPECT_EQ(textOf(hud, "num_gold"), "50");
    EXPECT_EQ(hud->getShownGold(), 50);
}

TEST_F(HudTest, TheFlyingJokerAddsABooster) {
    setDefaultInt("jokerprop", 0);
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    // The booster is stored when the joker lands, between frame 60 and frame 80. A game left
    // during the flight would not have it yet.
    hud->plusExtraJoker({200, 700});
    frames(60);
    EXPECT_EQ(getDefaultInt("jokerprop"), 0);
    frames(20);
    EXPECT_EQ(getDefaultInt("jokerprop"), 1);
    EXPECT_EQ(textIn(hud, "node_joker", "num"), "1") << "propflush refreshed the count";
    EXPECT_TRUE(shownIn(hud, "node_joker", "bottom"));
}

TEST_F(HudTest, UndoPriceRisesToFiftyWithoutBoosters) {
    setDefaultInt("undoprop", 0);
    setDefaultInt("gold", 1000); // enough for every undo
    GameLayer* table = open(kPlainLevel);
    GameUILayer* hud = hudOf(table);
    // Pressed while the deal is still running, which must not raise the price. The same press
    // counts once the table has settled below.
    press(hud, "btn_undo");
    EXPECT_EQ(hud->getUndoPrice(), 20) << "ignored while the table takes no touches";

    frames(60);
    ASSERT_TRUE(settle(table));
    std::vector<int> prices;
    for (int i = 0; i < 5; ++i) {
        press(hud, "btn_undo");
        prices.push_back(hud->getUndoPrice());
    }
    EXPECT_EQ(prices, (std::vector<int>{30, 40, 50, 50, 50}));
    EXPECT_EQ(textIn(hud, "undo_node", "num_undo"), "50");

    setDefaultInt("undoprop", 2);
    // A new table begins at 20 again even though the last one had climbed to 50, so the price
    // belongs to the HUD and is not stored. The boosters are set before it opens.
    GameLayer* held = openPlaying(kPlainLevel);
    press(hudOf(held), "btn_undo");
    EXPECT_EQ(hudOf(held)->getUndoPrice(), 20) << "boosters held: the price stays";
}

TEST_F(HudTest, ButtonsWaitForTheTableAndTheCoinButtonOpensTheShop) {
    GameLayer* table = open(kPlainLevel);
    GameUILayer* hud = hudOf(table);
    int shops = 0;
    // The observer counts how often the shop is asked for and is registered under the HUD. Its
    // lambda holds a reference to the local counter, so it is removed at the end of the test,
    // before the counter goes out of scope.
    NotificationCenter::getInstance()->addObserver(hud, Notifications::kShowGoldShop, [&] { ++shops; });
    press(hud, "btn_add");
    press(hud, "btn_setting");
    EXPECT_EQ(shops, 0) << "refused while the table takes no touches";
    EXPECT_FALSE(table->isMenuOpen());

    frames(60);
    ASSERT_TRUE(settle(table));
    press(hud, "btn_add");
    EXPECT_EQ(shops, 1);
    ASSERT_TRUE(table->getShopLayer()->isCoinsOpen()) << "the coin page takes every touch until it closes";
    table->getShopLayer()->hideCoins();
    // Gives the coin page time to go away; while it is up it would swallow the press on
    // btn_setting.
    frames(20);
    press(hud, "btn_setting");
    EXPECT_TRUE(table->isMenuOpen());
    press(hud, "btn_add");
    EXPECT_EQ(shops, 1) << "the open settings panel takes every touch";
    NotificationCenter::getInstance()->removeAllObservers(hud);
}

TEST_F(HudTest, SelectionOutlineFollowsPulsesAndFadesOut) {
    GameLayer* table = openPlaying(1);
    GameUILayer* hud = hudOf(table);
    Sprite3D* card = table->getCardModel(0);
    hud->showCLtoSp3D(card, 0.5f);
    Sprite* mark = hud->getMarkers().selectMarkOf(card);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getOpacity(), 0);
    frames(30);
    EXPECT_EQ(mark->getOpacity(), 255);
    frames(30);
    EXPECT_NE(mark->getColor(), Color3B::white()) << "pulsing";

    // The card is moved, turned and scaled directly, and one frame later the outline has to match.
    // The marker copies the card's transform during the frame update, not when the card changes.
    card->setPosition(Vec2(123, 456));
    card->setRotation3D(Vec3(0, 0, 30));
    card->setScale(0.9f);
    frames(1);
    EXPECT_EQ(mark->getPosition(), Vec2(123, 456));
    EXPECT_EQ(mark->getRotation3D(), Vec3(0, 0, 30));
    EXPECT_FLOAT_EQ(mark->getScaleX(), 0.9f);

    // Holds a reference of its own, because the marker is removed from the scene when its fade
    // ends and a plain pointer could then be dangling when its parent is read.
    RefPtr<Sprite> held = mark;
    hud->hideCLtoSp3D(card, 0.2f);
    // Hiding takes the marker off the card's books at once and moves it to the fading ones, so the
    // card counts as unmarked while the sprite is still visible. The 0.2 s fade is 12 frames:
    // after 6 it still runs, after 16 it is over.
    EXPECT_FALSE(hud->hasSelectMark(card));
    EXPECT_EQ(hud->getMarkers().fadingCount(), 1);
    card->setPosition(Vec2(200, 300));
    frames(6);
    EXPECT_EQ(held->getPosition(), Vec2(200, 300)) << "a fading marker still follows its card";
    frames(10);
    EXPECT_EQ(hud->getMarkers().fadingCount(), 0);
    EXPECT_EQ(held->getParent(), nullptr);

    // The card has no outline left and never had a tip, so each call only logs a line and returns.
    // A count of exactly 1 also shows that the successful hide above logged nothing.
    hud->hideCLtoSp3D(card, 0.2f);
    hud->hideTiptoSp3D(card, 0.2f);
    EXPECT_EQ(countLogs("exception not find cl in sp3d"), 1u);
    EXPECT_EQ(countLogs("exception not find tip in sp3d"), 1u);
}

// With every fading slot busy, the oldest fading marker finishes at once.
TEST_F(HudTest, TwentyFadingSlotsTheOldestGivesWay) {
    GameLayer* table = openPlaying(10);
    GameUILayer* hud = hudOf(table);
    ASSERT_GE(table->getState().cards.size(), 21u);
    std::vector<RefPtr<Sprite>> marks;
    for (int i = 0; i < 21; ++i) {
        Sprite3D* card = table->getCardModel(i);
        hud->showTiptoSp3D(card, 0);
        marks.push_back(hud->getMarkers().tipMarkOf(card));
        // The fade of 5 s and the absence of frames in this loop keep every marker fading, so only
        // the limit can end one. The 21st hide finds all 20 slots taken and finishes marks[0].
        hud->hideTiptoSp3D(card, 5);
    }
    EXPECT_EQ(hud->getMarkers().fadingCount(), 20);
    EXPECT_EQ(marks[0]->getParent(), nullptr) << "the oldest was finished";
    for (int i = 1; i < 21; ++i) EXPECT_NE(marks[i]->getParent(), nullptr) << i;

    for (int i = 0; i < 3; ++i) hud->showTiptoSp3D(table->getCardModel(30 + i), 0.1f);
    // The slots are full already, so three more tips leave the count at 20 and not at 23, while
    // their cards must lose their marks at once.
    hud->removeAllTips();
    EXPECT_EQ(hud->getMarkers().fadingCount(), 20);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(hud->hasTipMark(table->getCardModel(30 + i)));
    // 5 s are 300 frames; the two extra absorb rounding in the summed frame times.
    frames(5 * 60 + 2);
    EXPECT_EQ(hud->getMarkers().fadingCount(), 0);
}

TEST_F(HudTest, ShadowsShowOnlyUnderLiftedCards) {
    GameLayer* table = openPlaying(1);
    GameUILayer* hud = hudOf(table);
    Sprite3D* card = table->getCardModel(0);
    Sprite3D* shadow = hud->getMarkers().shadowOf(card);
    ASSERT_NE(shadow, nullptr) << "the deal gives every card a shadow";
    EXPECT_EQ(shadow->getModelFile(), "card_shadow.c3b");
    const float b = table->getCardScale();

    card->setScale(b);
    frames(1);
    EXPECT_FALSE(shadow->isVisible()) << "a card at its rest scale casts none";

    // A card counts as lifted by how far its scale exceeds the rest scale b. For b = 1 and s =
    // 1.06 the shadow drops 650 * 0.06 = 39 below the card, its y scale is 2.75 * 0.06 + 0.99 =
    // 1.155 and its x scale 1.05 times that, about 1.213. In depth it stays 5 behind the card, 40
    // - 5 = 35.
    const float s = 1.06f * b;
    card->setScale(s);
    card->setPosition3D(Vec3(300, 500, 40));
    card->setRotation3D(Vec3(0, 0, 15));
    frames(1);
    ASSERT_TRUE(shadow->isVisible());
    const Vec3 at = shadow->getPosition3D();
    EXPECT_NEAR(at.x, 300, 1e-3f);
    EXPECT_NEAR(at.y, 500 - 650 * (s - b), 1e-3f);
    EXPECT_NEAR(at.z, 35, 1e-3f);
    EXPECT_NEAR(shadow->getScaleY(), 2.75f * (s - b) + 0.99f * b, 1e-5f);
    EXPECT_NEAR(shadow->getScaleX(), 1.05f * shadow->getScaleY(), 1e-5f);
    EXPECT_EQ(shadow->getRotation3D(), Vec3(0, 0, 15));

    // The usual distance of 5 would put the shadow at 895.05, but for a card this high it is held
    // at 800.
    card->setPositionZ(900.05f);
    frames(1);
    EXPECT_FLOAT_EQ(shadow->getPositionZ(), 800) << "a card in flight";

    // A rive card's shadow follows its overlay.
    if (Mesh* rive = card->getMeshByName("a54")) rive->setVisible(true);
    hud->changeShadowSp(card);
    // The shadow is looked up again instead of reusing the earlier pointer, since the model file
    // has changed and the sprite may be another one.
    ASSERT_NE(hud->getMarkers().shadowOf(card), nullptr);
    EXPECT_EQ(hud->getMarkers().shadowOf(card)->getModelFile(), "card_shadow2.c3b");
    hud->deleteShadowtoSp3D(card);
    EXPECT_EQ(hud->getMarkers().shadowOf(card), nullptr);
}

TEST_F(HudTest, StockHintFadesInAndOut) {
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    Node* hint = hud->getWidget("sprite_card_hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getPosition(), Vec2(231, 255));
    // The hint is there from the start and is hidden by its opacity, so the test reads opacity and
    // not visibility. It must be fully in within 31 frames and fully out within 13; slower fades
    // would fail here.
    EXPECT_EQ(hint->getOpacity(), 0);
    hud->setDisplayRefreshTip(true);
    frames(31);
    EXPECT_EQ(hint->getOpacity(), 255);
    hud->setDisplayRefreshTip(false);
    frames(13);
    EXPECT_EQ(hint->getOpacity(), 0);
}

TEST_F(HudTest, SettingsDotAndStockCounters) {
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    hud->updateRedDotNum(3);
    EXPECT_TRUE(shownIn(hud, "btn_setting", "hint"));
    EXPECT_EQ(textIn(hud, "btn_setting", "num"), "3");
    hud->updateRedDotNum(0);
    EXPECT_FALSE(shownIn(hud, "btn_setting", "hint"));
    // The dot was just hidden by a count of 0. The notification alone has to bring back both the
    // dot and its number.
    NotificationCenter::getInstance()->postNotification(Notifications::kHasCompleteAchievement);
    EXPECT_TRUE(shownIn(hud, "btn_setting", "hint"));
    EXPECT_TRUE(shownIn(hud, "btn_setting", "num"));

    hud->showDeckNum(7);
    EXPECT_EQ(textOf(hud, "num_left_cards"), "7");
    hud->changeRefreshNum(2);
    EXPECT_EQ(textOf(hud, "num_left_turn"), "2");
    EXPECT_TRUE(shown(hud, "sprite_return"));
    EXPECT_FALSE(shown(hud, "sprite_add"));
    EXPECT_FALSE(shown(hud, "sprite_upleft_x"));
}

TEST_F(HudTest, CaptionsComeFromTheTextTableInTheLanguagesFont) {
    // The language is a global that other tests read too, so its value is kept here and put back
    // as the last step.
    const int saved = I18N::LanguageId;
    GameLayer* table = open(1);
    GameUILayer* hud = hudOf(table);
    EXPECT_EQ(textOf(hud, "text_score"), I18N::getText(7, I18N::LanguageId));
    EXPECT_EQ(textIn(hud, "node_shuffle", "text"), I18N::getText(9, I18N::LanguageId));
    // Setting the id does not by itself touch captions already built; the notification makes the
    // HUD read its texts again. The font has to change along with the string.
    I18N::LanguageId = I18N::Japanese;
    NotificationCenter::getInstance()->postNotification(Notifications::kLanguageChange);
    auto* caption = dynamic_cast<Text*>(hud->getWidget("text_level"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), I18N::getText(8, I18N::Japanese));
    EXPECT_EQ(caption->getFontName(), "Arial");
    I18N::LanguageId = saved;
}

// The Back key toggles the menu, one slide at a time, and stays away while
// a window is open or the table refuses HUD buttons.
TEST_F(HudTest, BackKeyOpensAndClosesTheMenuOneSlideAtATime) {
    setDefaultInt("lv1sn", 1); // the interstitial is asked for once level 1 is won
    GameLayer* table = open(kPlainLevel);
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    // A full key stroke is a press followed by a release, so every call stands for one tap of the
    // key.
    auto back = [&] {
        dispatcher->dispatchKey(KeyCode::Back, true);
        dispatcher->dispatchKey(KeyCode::Back, false);
    };
    back();
    EXPECT_FALSE(table->isMenuOpen()) << "the table takes no touches yet";

    frames(60);
    ASSERT_TRUE(settle(table));
    // Drops the codes the host has gathered so far, so that the check below sees only what opening
    // the menu sends: exactly one interstitial request.
    host.take();
    back();
    EXPECT_TRUE(table->isMenuOpen());
    EXPECT_TRUE(table->getBSettingBack());
    EXPECT_EQ(host.calls().codes, (std::vector<int>{kMsgInterstitial}));
    // One slide may be reversed once. The second press turns the opening around, and the third is
    // refused until the 30 frames have run and getBSettingBack() is false. The second half of the
    // test proves the same rule starting from a closing slide: reopening works, closing again has
    // to wait.
    back();
    EXPECT_FALSE(table->isMenuOpen()) << "closing is allowed while the panel slides in";
    back();
    EXPECT_FALSE(table->isMenuOpen()) << "opening again waits for the first slide to end";
    frames(30);
    EXPECT_FALSE(table->getBSettingBack());
    back();
    EXPECT_TRUE(table->isMenuOpen());
    frames(30);
    back();
    EXPECT_FALSE(table->isMenuOpen());
    back();
    EXPECT_TRUE(table->isMenuOpen()) << "reopening is allowed while the panel slides out";
    back();
    EXPECT_TRUE(table->isMenuOpen()) << "closing again waits for the closing slide";
    frames(30);
    EXPECT_FALSE(table->getBSettingBack());
    back();
    EXPECT_FALSE(table->isMenuOpen());
    frames(30);

    // The menu button opens the panel, which then takes every touch: its
    // own back button closes it.
    press(table->getUILayer(), "btn_setting");
    EXPECT_TRUE(table->isMenuOpen());
    frames(30);
    // The button lives in the settings panel and not among the HUD's widgets, so press() cannot
    // find it. The touch goes to the middle of its content box, converted by the button itself,
    // which holds for whatever anchor it has.
    Node* backButton = SettingLayer::getInstance()->findDescendant("btn_back_to_game");
    ASSERT_NE(backButton, nullptr);
    touch(backButton->convertToWorldSpace(
        {backButton->getContentSize().width / 2, backButton->getContentSize().height / 2}));
    EXPECT_FALSE(table->isMenuOpen());
    frames(30);

    // Nothing but the open window stands in the way now: the menu is closed and its slide has
    // ended, so a refusal can only come from the window.
    table->showLanguageLayer();
    ASSERT_TRUE(table->isWindowOpen());
    back();
    EXPECT_FALSE(table->isMenuOpen()) << "a window is open";
    table->removeLanguageLayer();
    EXPECT_FALSE(table->isWindowOpen());
}

// The layouts the HUD and the table's bonuses build: every name the code
// looks up, and timelines long enough for the frame ranges they play.
TEST_F(HudTest, LayoutsCarryTheirNamesAndFrameRanges) {
    // lastFrame is the highest frame that has to exist; for scene_game.csb it is 165, where the
    // combo panel's leaving range ends. A longer timeline is fine. Layouts with no names are
    // checked only for loading without a log line and for their length.
    struct Layout {
        const char* file;
        int lastFrame;
        std::vector<const char*> names;
    };
    const std::vector<Layout> layouts = {
        {"scene_game.csb",
         165,
         {"game_all_1", "game_all_2", "node_ui", "sprite_plate", "game_bottom", "game_plate_bottom", "status_bar",
          "node_combo", "sprite_card_select", "sprite_card_hint", "text_level", "btn_setting", "node_shuffle",
          "btn_shuffle", "node_joker", "btn_joker", "undo_node", "btn_undo", "sprite_coins", "num_undo", "btn_ads",
          "sprite_left", "sprite_return", "sprite_unturn", "sprite_add", "num_left_cards", "text_cards",
          "sprite_right1", "sprite_right2", "btn_add_extra", "sprite_upleft_x", "num_left_turn",
          "sprite_upleft_circle", "bg", "num_level", "text_score", "num_score", "loadingbar", "particle",
          "end_star_top_p1", "end_star_top_u3", "game_level_star2", "num_gold", "btn_add", "sprite_heart_diamond",
          "sprite_heart_diamond_x", "sprite_spade_club", "sprite_spade_clubx", "num_red", "num_black"}},
        {"layer_claim_tip.csb", 180, {"action_node", "text"}},
        {"node_pefect_spade.csb", 140, {}},
        {"node_pefect_heart.csb", 140, {}},
        {"node_pefect_club.csb", 140, {}},
        {"node_pefect_diamand.csb", 140, {}},
        {"node_level_item_light.csb", 130, {}},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.file);
        // Cleared for each layout, so that a line logged while loading is blamed on the right
        // file. The node and the timeline are kept in RefPtrs because no scene holds them.
        logs.clear();
        RefPtr<Node> root = CSLoader::createNode(l.file);
        RefPtr<ActionTimeline> timeline = CSLoader::createTimeline(l.file);
        EXPECT_TRUE(logs.empty()) << ::testing::PrintToString(logs);
        EXPECT_GE(timeline->getDuration(), l.lastFrame);
        for (const char* name : l.names) EXPECT_NE(root->findDescendant(name), nullptr) << name;
    }
}
