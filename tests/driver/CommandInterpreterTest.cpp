// Driver sessions run in-process: scripts of commands and their answers.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/services/Clock.h"
#include "engine/services/System.h"
#include "host/HostBridge.h"
#include "i18n/I18N.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

// Session and interpreter live for one whole test, so a later run continues where the earlier
// script stopped: after run("launch\n") the game stays launched.
class CommandInterpreterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The clock, the language code, the bridge and LanguageId belong to the process and not to
        // the session, so they are put back for the next test.
        engine::Clock::useSystem();
        engine::System::setLanguageCode("");
        resetHostBridge();
        I18N::LanguageId = I18N::English;
    }

    // Every answer line of the script.
    std::vector<std::string> run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        interpreter.run(in, out);
        std::vector<std::string> lines;
        std::istringstream answers(out.str());
        // A final newline adds no empty line, so a script whose commands answer nothing gives an
        // empty vector.
        for (std::string line; std::getline(answers, line);) lines.push_back(line);
        return lines;
    }

    // Fixes the language, so the answers do not depend on the machine's own. Static, because it
    // runs while the fixture's members are still being built.
    static DriverSession::Options englishSession() {
        DriverSession::Options options;
        options.language = "en";
        return options;
    }

    // Declared before the interpreter, which is constructed from it; members are built in the
    // order of their declaration.
    DriverSession session{englishSession()};
    CommandInterpreter interpreter{session};
};

TEST_F(CommandInterpreterTest, LaunchesReadsAndWritesSettings) {
    // Nine commands give six answers, as launch and the set commands say nothing when they
    // succeed. The last argument of a get command is the default for an unset key: enter_times
    // reads 1 instead of 0 and hasRun true, so the game has stored them. Switching the music
    // setting off does not by itself stop the music.
    EXPECT_EQ(run("launch\nscene\nget-int enter_times 0\nset-int gold 120\nget-int gold 0\n"
                  "set-bool music false\nget-bool music true\nget-bool hasRun true\nsounds\n"),
              (std::vector<std::string>{R"({"scene":"title","gameType":0})", R"({"key":"enter_times","value":1})",
                                        R"({"key":"gold","value":120})", R"({"key":"music","value":false})",
                                        R"({"key":"hasRun","value":true})",
                                        R"({"effects":[],"music":"playing"})"}));
}

TEST_F(CommandInterpreterTest, BadCommandsAnswerAnErrorAndTheScriptGoesOn) {
    // Unknown names, missing or surplus arguments, words in place of numbers and values out of
    // range. 3000000000 is one of the last kind, being above the largest 32-bit int, 2147483647.
    const char* bad[] = {"frobnicate",       "frames",         "frames -1",         "frames 1.5",
                         "wait soon",        "clock +x",       "seed",              "touch 1",
                         "touch a b",        "drag 0 0 1 1 0", "tap",               "key home",
                         "get-int gold x",   "set-int gold 3000000000", "get-bool music maybe",
                         "set-bool music 2", "post nothing",   "host",              "host teleport",
                         "host bought",      "host video-watched 1",    "launch now", "node",
                         "text",             "text 135",       "text -1",           "text 1 11",
                         "text 1 x",         "lang 1"};
    for (const char* command : bad) {
        // The second command proves that the script goes on. As gold still reads its default of 7,
        // the refused set-int has stored nothing either.
        std::vector<std::string> answers = run(std::string(command) + "\nget-int gold 7\n");
        ASSERT_EQ(answers.size(), 2u) << command;
        EXPECT_TRUE(answers[0].starts_with(R"({"error":")")) << command << " → " << answers[0];
        EXPECT_EQ(answers[1], R"({"key":"gold","value":7})") << command;
    }
}

TEST_F(CommandInterpreterTest, ScreenCommandsNeedALaunchedGame) {
    for (const char* command : {"touch 1 1", "tap title", "node title", "key back", "background"}) {
        // The literal needs the delimiter j, because the text itself contains )" after "use
        // launch", which would end a plain raw string.
        EXPECT_EQ(run(command), std::vector<std::string>{R"j({"error":"the game is not launched (use launch)"})j"})
            << command;
    }
    // The first launch succeeds without an answer, so the one line comes from the second.
    EXPECT_EQ(run("launch\nlaunch\n"), std::vector<std::string>{R"({"error":"already launched"})"});
}

TEST_F(CommandInterpreterTest, TextsShowInTheCurrentLanguageOrTheOneGiven) {
    run("launch\n");
    I18N::LanguageId = I18N::German; // as the language dialog's Done leaves it
    // Without a language number, text uses the current one, here 6. Text 98 comes back with its %d
    // unfilled, and text 129, which is empty in German, answers an empty string and not an error.
    EXPECT_EQ(run("lang\ntext 69\ntext 68 10\ntext 98 0\ntext 129\n"),
              (std::vector<std::string>{R"({"lang":6})", R"({"id":69,"lang":6,"text":"Fertig"})",
                                        R"({"id":68,"lang":10,"text":"Языки"})",
                                        R"({"id":98,"lang":0,"text":"You only have %d card left"})",
                                        R"({"id":129,"lang":6,"text":""})"}));
}

TEST_F(CommandInterpreterTest, HostLogShowsWhatPassedTheBridgeSinceTheLastCall) {
    // Six codes are sent, 8, 22, 3, 3, 3 and 51, and three arrive: 22 and two of the three 3s are
    // held back, with lv1sn and noads changed in between. Reading the log empties it, so the
    // second host-log has nothing to show.
    EXPECT_EQ(run("launch\nsend-message 8\nsend-message 22\nsend-message 3\nset-int lv1sn 1\n"
                  "send-message 3\nset-bool noads true\nsend-message 3\nsend-message 51\nhost-log\nhost-log\n"),
              (std::vector<std::string>{R"({"codes":[8,3,51],"statistics":[],"urls":[]})",
                                        R"({"codes":[],"statistics":[],"urls":[]})"}));
}

TEST_F(CommandInterpreterTest, HostCallbacksFillTheSlots) {
    // Each slot keeps its value until a callback changes it. Video status 1 sets videoReady and 2
    // clears it, while videoWatched stays true throughout. An offerwall reward uses the same
    // boughtItem slot as a purchase, so 9 replaces 3; the purchase is also stored under
    // game_bought_item.
    EXPECT_EQ(run("bridge\nhost video-status 1\nhost video-watched\nhost bought 3\nhost big-ad\nbridge\n"
                  "get-int game_bought_item 0\nhost video-status 2\nhost offerwall 9\nbridge\n"),
              (std::vector<std::string>{
                  R"({"videoReady":false,"videoWatched":false,"boughtItem":-1,"showOurBigAd":0})",
                  R"({"videoReady":true,"videoWatched":true,"boughtItem":3,"showOurBigAd":1})",
                  R"({"key":"game_bought_item","value":3})",
                  R"({"videoReady":false,"videoWatched":true,"boughtItem":9,"showOurBigAd":1})"}));
}

TEST_F(CommandInterpreterTest, WaitRunsWholeFramesRoundedUp) {
    run("launch\n");
    auto* director = engine::Director::getInstance();
    // At 60 frames a second 0.1 is exactly 6 frames and must not become 7, while 0.0167 is 1.002
    // frames and takes 2.
    for (auto [command, frames] : {std::pair{"wait 0.1", 6}, {"wait 0.0167", 2}, {"wait 0", 0}, {"wait 1", 60},
                                   {"frames 3", 3}}) {
        // The launched game has already counted frames, so the difference is compared and not the
        // total.
        uint64_t before = director->getTotalFrames();
        run(command);
        EXPECT_EQ(director->getTotalFrames() - before, static_cast<uint64_t>(frames)) << command;
    }
}

TEST_F(CommandInterpreterTest, SkeletonsListWhatEachPlaysAndDraws) {
    run("launch\n");
    // The title's fox waits hidden for the menu to enter (the promotion
    // widgets' badges are skeletons of the title too).
    auto byFile = [](const nlohmann::json& list, const std::string& file) {
        for (const auto& skeleton : list)
            if (skeleton["file"] == file) return skeleton;
        // A null value when the file is not listed; the check of "file" that follows then fails
        // instead of throwing.
        return nlohmann::json();
    };
    const auto atTitle = nlohmann::json::parse(run("skeletons\n").at(0))["skeletons"];
    auto fox = byFile(atTitle, "spine/main_menu/fox1.json");
    EXPECT_EQ(fox["file"], "spine/main_menu/fox1.json");
    EXPECT_EQ(fox["visible"], false);
    // A hidden skeleton counts no drawn attachments.
    EXPECT_EQ(fox["attachments"], 0);

    // A flipped mole rising from its hill, next to it.
    EXPECT_TRUE(run("show-skeleton spine/mole/mole.json 300 400 -1.5 mole up\n").empty());
    // A frame runs before the listing, so the new skeleton has been updated and drawn once when
    // its attachments are counted.
    auto list = nlohmann::json::parse(run("frames 1\nskeletons\n").at(0))["skeletons"];
    // Exactly one more than at the title: show-skeleton adds to the scene and replaces nothing.
    ASSERT_EQ(list.size(), atTitle.size() + 1);
    auto mole = byFile(list, "spine/mole/mole.json");
    // The animation name may contain a space: both words after the scale form one name.
    EXPECT_EQ(mole["animations"], nlohmann::json::array({"mole up"}));
    EXPECT_GT(mole["attachments"].get<int>(), 0);
    EXPECT_EQ(mole["visible"], true);

    // In turn: a file that is not a skeleton, one that does not exist, an unknown animation, a
    // letter for a coordinate, and a scale of 0. Negative scales are allowed, as they flip the
    // figure.
    for (const char* bad : {"show-skeleton spine/mole/mole.atlas 1 1 1 idle", "show-skeleton spine/none.json 1 1 1 idle",
                            "show-skeleton spine/mole/mole.json 1 1 1 fly", "show-skeleton spine/mole/mole.json 1 y 1 idle",
                            "show-skeleton spine/mole/mole.json 1 1 0 idle"})
        EXPECT_NE(run(bad).at(0).find("\"error\""), std::string::npos) << bad;
}

TEST_F(CommandInterpreterTest, ClockSetsAndAdvancesTheWallClockWithoutFrames) {
    run("launch\n");
    uint64_t frames = engine::Director::getInstance()->getTotalFrames();
    // A plain number sets the clock and a leading plus moves it on, so the two commands end at
    // 1700000000 + 900.
    run("clock 1700000000\nclock +900\n");
    EXPECT_EQ(engine::Clock::nowSeconds(), 1'700'000'900);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), frames);
}

TEST_F(CommandInterpreterTest, BackgroundStopsFrames) {
    run("launch\nbackground\n");
    auto* director = engine::Director::getInstance();
    uint64_t frames = director->getTotalFrames();
    run("frames 10\nsounds\n");
    EXPECT_EQ(director->getTotalFrames(), frames);
    // The music is playing again once the game is back in the foreground.
    EXPECT_EQ(run("foreground\nframes 2\nsounds\n"), std::vector<std::string>{R"({"effects":[],"music":"playing"})"});
    // The ten frames asked for in the background are dropped, not made up for later.
    EXPECT_EQ(director->getTotalFrames(), frames + 2);
}

// A scene with two overlapping nodes named "button" (the later drawn on top)
// and a hidden third; each records the touches it receives.
class TapTest : public CommandInterpreterTest {
protected:
    void SetUp() override {
        // The game is launched first for its running director; the title scene then gives way to
        // the test's own.
        run("launch\n");
        scene = engine::Scene::create();
        for (int i = 0; i < 3; ++i) {
            engine::RefPtr<engine::Node> node = engine::Node::create();
            node->setName("button");
            node->setContentSize({100, 40});
            // The position is the lower left corner, so the nodes start at x 200, 210 and 220 and
            // overlap over most of their width.
            node->setPosition(200 + 10 * i, 300);
            node->setVisible(i != 2);
            auto listener = engine::EventListenerTouchOneByOne::create();
            listener->setSwallowTouches(true);
            listener->onTouchBegan = [this, i](engine::Touch* touch, engine::Event*) {
                hits.push_back({i, touch->getLocation()});
                // True claims the touch. Together with swallowing, this keeps it from the nodes
                // underneath, so one touch gives one hit.
                return true;
            };
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                         node);
            scene->addChild(node);
        }
        engine::Director::getInstance()->replaceScene(scene);
        // The new scene takes over with the next frame; without it the first command would still
        // meet the title.
        run("frames 1\n");
    }

    engine::RefPtr<engine::Scene> scene;
    // The index of the node and the point at which the touch began, in order of arrival.
    std::vector<std::pair<int, engine::Vec2>> hits;
};

TEST_F(TapTest, TapTouchesTheCentreOfTheTopmostVisibleNode) {
    EXPECT_EQ(run("tap button\n"), std::vector<std::string>{});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, 1);
    // Node 1 starts at (210, 300) and measures 100 × 40, so its centre is (260, 320). All three
    // nodes cover that point, yet neither the hidden one above nor node 0 below gets the touch.
    EXPECT_EQ(hits[0].second, engine::Vec2(260, 320));
    EXPECT_EQ(run("tap nobody\n"), std::vector<std::string>{R"({"error":"tap: no visible node named nobody"})"});
}

TEST_F(TapTest, NodeReportsItsWorldPose) {
    scene->setPosition(5, 7);
    scene->getChildren()[1]->setScale(0.5f);
    scene->getChildren()[1]->setOpacity(128);
    // The name picks node 1, the topmost visible one. Its position includes the scene's offset:
    // 210 + 5 = 215 and 300 + 7 = 307. The text is null, as a plain node has none.
    EXPECT_EQ(run("node button\n"),
              std::vector<std::string>{
                  R"({"name":"button","visible":true,"x":215.0,"y":307.0,"scale":0.5,"opacity":128,"text":null})"});
}

TEST_F(TapTest, TouchAndDragDeliverDesignPoints) {
    run("touch 250 310\ndrag 205 305 215 315 2\n");
    // A drag begins one touch however many moves follow, and hits records beginnings alone. The
    // drag starts at x 205, where node 0 is alone, since node 1 begins at 210.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].second, engine::Vec2(250, 310));
    EXPECT_EQ(hits[1].second, engine::Vec2(205, 305));
}

} // namespace
