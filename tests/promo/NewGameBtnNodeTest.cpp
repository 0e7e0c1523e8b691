// NewGameBtnNode against the test server: its modes and "noads", the
// candidates of a draw, the show counter, taps and badges across runs, and
// the refresh once a minute.

#include "tests/promo/WidgetFixture.h"

#include "engine/ui/Button.h"
#include "promo/NewGameBtnNode.h"

#include <algorithm>
#include <set>

namespace {

// Builds the new-game button in a scene layer against a served feed and checks what it draws,
// shows, counts and opens. A test registers the feed and its pictures first, then calls build() or
// rebuild(), because building already fetches them and their arrival can show the button.
// rebuild() destroys the widget but keeps the stored settings, so counters and badges carry over
// as they would into a later run. Slot 0 is the single icon and slots 1 to 4 are the list; the
// static bShowPass selects which form appears.
class NewGameBtnNodeTest : public WidgetFixture {
protected:
    // The button built in the scene (which asks for feed 1), its pictures
    // waited for; then its refresh starts.
    NewGameBtnNode* build() {
        NewGameBtnNode* button = NewGameBtnNode::getInstance();
        takeOverPromoWidget(button, layer(), 0);
        pumpAll();
        // Started only after the pictures are in, so no tick can draw new games while pumpAll() is
        // waiting for the old ones.
        button->startRefresh();
        return button;
    }
    // A new process with the same settings, its scenes asking for `mode`.
    NewGameBtnNode* rebuild(int mode = -1) {
        destroyPromoWidgets();
        // Set before build(), because the arriving pictures show the button in whatever mode is
        // current by then. The default of -1 keeps it hidden.
        NewGameBtnNode::bShowPass = mode;
        return build();
    }
    static std::string nameOf(const GameInfo& game) { return promoFileName(game.iconUrl); }
    // Collects the visible backgrounds as digits: only the second gives 2, the first and third
    // together give 13. A comparison with one digit thus also fails when two are visible at once.
    static int background(NewGameBtnNode* button) {
        int shown = 0;
        for (int b = 1; b <= 3; ++b)
            if (button->findDescendant("image_bg_" + std::to_string(b))->isVisible()) shown = shown * 10 + b;
        return shown;
    }
};

TEST_F(NewGameBtnNodeTest, ModesPickTheFormAndNoadsKeepsItHidden) {
    serveGames({"a.png", "b.png", "c.png", "d.png", "e.png"});
    servePictures({"a.png", "b.png", "c.png", "d.png", "e.png"});
    struct Case {
        int mode;
        bool noads;
        bool shown;
        const char* form; // "icon", "list" or "" (not shown)
        int background;   // the one of image_bg_1 … 3 shown, 0 none
    };
    // Modes 2 and 3 share the second background, and mode 4 takes the third. With "noads" set,
    // even the modes that otherwise show something stay hidden.
    const Case cases[] = {
        {-1, false, false, "", 0}, {0, false, true, "icon", 0}, {1, false, true, "list", 1},
        {2, false, true, "list", 2}, {3, false, true, "list", 2}, {4, false, true, "list", 3},
        {-1, true, false, "", 0},  {0, true, false, "", 0},     {2, true, false, "", 0},
        {4, true, false, "", 0},
    };
    for (const Case& c : cases) {
        // Written before the rebuild, so the setting already holds when the pictures arrive and
        // try to show the button.
        setDefaultBool("noads", c.noads);
        NewGameBtnNode* button = rebuild(c.mode); // the pictures' arrival shows it
        ASSERT_TRUE(button->newGameIsRead()) << c.mode;
        button->show(); // and so does a scene
        const std::string form = button->isListShown() ? "list" : button->isIconShown() ? "icon" : "";
        EXPECT_EQ(button->isVisible(), c.shown) << "mode " << c.mode << " noads " << c.noads;
        EXPECT_EQ(form, c.form) << "mode " << c.mode << " noads " << c.noads;
        if (c.shown) {
            EXPECT_EQ(background(button), c.background) << "mode " << c.mode;
        }
    }
}

TEST_F(NewGameBtnNodeTest, ADrawTakesTheCandidatesWithoutThe32Picture) {
    struct Case {
        std::vector<std::string> feed;
        std::vector<std::string> candidates;
    };
    const Case cases[] = {
        {{"a.png"}, {"a.png"}},
        {{"a.png", "32.png", "b.png", "c.png"}, {"a.png", "b.png", "c.png"}},
        {{"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"}, {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"}},
    };
    for (const Case& c : cases) {
        server().reset();
        serveGames(c.feed);
        for (const std::string& name : c.feed) servePicture(name);
        // Built in mode -1, so nothing appears on screen; games are drawn and become ready all the
        // same.
        NewGameBtnNode* button = rebuild();
        ASSERT_TRUE(button->newGameIsRead()) << c.feed.size();
        const std::vector<std::string>& candidates = c.candidates;
        const size_t j = candidates.size();
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), nameOf(button->getGame(0))), candidates.end());
        // The list: j − 1 distinct candidates other than the first, then the first.
        std::set<std::string> drawn;
        // With the three candidates a, b and c, slots 1 and 2 hold b and c in some order, and
        // slots 3 and 4 repeat a. With one candidate all four slots hold it; with six, the four
        // are distinct and a is absent.
        for (size_t k = 0; k < NewGameBtnNode::kListSize; ++k) {
            const std::string name = nameOf(button->getGame(static_cast<int>(k) + 1));
            if (k < j - 1) {
                EXPECT_NE(name, candidates[0]) << "slot " << k + 1;
                EXPECT_TRUE(drawn.insert(name).second) << name << " twice";
                EXPECT_NE(std::find(candidates.begin(), candidates.end(), name), candidates.end()) << name;
            } else {
                EXPECT_EQ(name, candidates[0]) << "slot " << k + 1;
            }
        }
    }

    // Only "32.png": nothing to draw, the button never becomes ready.
    server().reset();
    serveGames({"32.png", "32.png"});
    servePicture("32.png");
    // Mode 2 would show the list, so the button staying hidden is due to the empty draw and not to
    // the mode.
    NewGameBtnNode* button = rebuild(2);
    EXPECT_FALSE(button->newGameIsRead());
    EXPECT_TRUE(button->getGame(0).iconUrl.empty());
    button->show();
    EXPECT_FALSE(button->isVisible());
}

TEST_F(NewGameBtnNodeTest, TheSingleIconCountsOneShowingPerRunUpToFour) {
    serveGames({"a.png", "b.png"});
    servePictures({"a.png", "b.png"});
    NewGameBtnNode::bShowPass = 0;
    NewGameBtnNode* button = build();
    button->show();
    button->show();
    // The button was shown three times in this run, once by the arriving pictures and twice by
    // show(). The statistics record each showing, but the counter goes up once per run.
    EXPECT_EQ(getDefaultInt("bShowNewGameTimes"), 1);
    EXPECT_EQ(hostCalls().statistics, (std::vector<std::string>{"mew_game_taped", "mew_game_taped", "mew_game_taped"}));
    // Each rebuild stands for a new run, and the arriving pictures alone make it count. The value
    // climbs from 1 to 4 and then stays.
    for (int expected : {2, 3, 4, 4, 4}) {
        rebuild(0);
        EXPECT_EQ(getDefaultInt("bShowNewGameTimes"), expected);
    }
    // The list does not count.
    setDefaultInt("bShowNewGameTimes", 0);
    rebuild(2)->show();
    EXPECT_EQ(getDefaultInt("bShowNewGameTimes"), 0);
}

TEST_F(NewGameBtnNodeTest, ATapOpensTheGameAndItsBadgeStaysGoneInLaterRuns) {
    serveGames({"a.png", "b.png", "c.png", "d.png", "e.png"});
    servePictures({"a.png", "b.png", "c.png", "d.png", "e.png"});
    NewGameBtnNode::bShowPass = 2;
    NewGameBtnNode* button = build();
    for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(button->isBadgeShown(slot)) << slot;
    // Reading the recorded calls also empties them, so the checks after the tap see only what the
    // tap caused.
    hostCalls();
    effects();

    // A copy, since the rebuilds below destroy the button this game came from.
    const GameInfo tapped = button->getGame(2);
    tap(button->getSlotButton(2));
    RecordingHost::Calls calls = hostCalls();
    EXPECT_EQ(calls.urls, std::vector<std::string>{tapped.linkUrl});
    EXPECT_EQ(calls.statistics, std::vector<std::string>{"_ad_icon_taped"});
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/Button.ogg"});
    EXPECT_EQ(getPromoCounter("newGameTouchTimes_", tapped), 1);
    EXPECT_FALSE(button->isBadgeShown(2));
    tap(button->getSlotButton(2));
    EXPECT_EQ(getPromoCounter("newGameTouchTimes_", tapped), 2);

    // Later runs draw anew; a slot shows its badge exactly when its game was never tapped.
    for (int run = 0; run < 3; ++run) {
        button = rebuild(2);
        // With five candidates and four slots the tapped game may be missing from a draw; then all
        // four badges are expected.
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(button->isBadgeShown(slot), nameOf(button->getGame(slot)) != nameOf(tapped)) << slot;
    }
    // The mode is changed without a rebuild: show() reads it again, and the single icon follows
    // the same badge rule.
    NewGameBtnNode::bShowPass = 0;
    button->show();
    EXPECT_EQ(button->isBadgeShown(0), nameOf(button->getGame(0)) != nameOf(tapped));
}

TEST_F(NewGameBtnNodeTest, ATapBeforeThePicturesArrivedOnlySounds) {
    ASSERT_TRUE(server().fault("/img/b.png", "404"));
    serveGames({"a.png", "b.png"});
    servePicture("a.png");
    NewGameBtnNode* button = build();
    ASSERT_FALSE(button->newGameIsRead());
    hostCalls();
    effects();
    // Calling the handler directly reaches the icon and the four list slots whatever is on screen.
    // Each gives its sound, but nothing is opened, reported or counted while a picture is missing.
    for (int slot = 0; slot <= 4; ++slot)
        button->onBtnNewGameTouch(button->getSlotButton(slot), engine::Widget::TouchEventType::ENDED);
    RecordingHost::Calls calls = hostCalls();
    EXPECT_TRUE(calls.urls.empty());
    EXPECT_TRUE(calls.statistics.empty());
    EXPECT_EQ(effects().size(), 5u);
    EXPECT_EQ(getPromoCounter("newGameTouchTimes_", button->getGame(0)), 0);
}

// The refresh draws anew at the 59th second and every 60 after; a picture
// that failed blocks readiness only until then.
TEST_F(NewGameBtnNodeTest, AMissingPictureBlocksReadinessUntilTheNextMinute) {
    ASSERT_TRUE(server().fault("/img/b.png", "404"));
    serveGames({"a.png", "b.png"});
    servePicture("a.png");
    NewGameBtnNode::bShowPass = 2;
    NewGameBtnNode* button = build();
    EXPECT_FALSE(button->newGameIsRead());
    EXPECT_FALSE(button->isVisible());

    servePicture("b.png");
    ImageNotificationCenter* pictures = ImageNotificationCenter::sharedImageNotificationCenter();
    // The observer counter grows by one for each picture asked for, so its difference shows
    // whether a draw took place.
    const int asked = pictures->getCount();
    // 58.5 seconds stop short of the 59th tick, and one more second passes it.
    seconds(58.5f);
    EXPECT_EQ(pictures->getCount(), asked) << "no draw before the 59th tick";
    seconds(1);
    // One picture for the icon and four for the list: each slot asks for its own, even though the
    // feed holds only two games.
    EXPECT_EQ(pictures->getCount(), asked + 5) << "a draw asks for five pictures";
    button->stopRefresh(); // no ticks while the pictures come in
    pumpAll();
    EXPECT_TRUE(button->newGameIsRead());
    EXPECT_TRUE(button->isListShown());
    button->startRefresh();
    seconds(58.5f);
    EXPECT_EQ(pictures->getCount(), asked + 5);
    // 60.5 seconds since the restart in all, enough to pass the next draw but not a second one.
    seconds(2);
    EXPECT_EQ(pictures->getCount(), asked + 10) << "and again a minute later";
}

} // namespace
