// The game's skeletal figures as shipped: each loads without a log line,
// finds its atlas picture, has every animation the game plays on it, and
// draws in each of them.

#include "app/common/LoadSkeleton.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of the test table: where a figure lies and which animations must play.
struct Figure {
    const char* folder;
    // Given apart from the folder because the two can differ: "fox1" lies in spine/main_menu/,
    // "free" in spine/ad_free/.
    const char* name; // of the json and atlas files
    std::vector<std::string> animations;
};

// The animation names are looked up exactly as written here, so their spelling has to follow the
// skeleton data, not the dictionary.
const Figure kFigures[] = {
    {"spine/in_the_game/", "in_the_game", {"stanby", "happy", "win", "lose", "boring", "poor"}},
    {"spine/main_menu/", "fox1", {"1_start", "2_and"}},
    {"spine/level_icon/", "level_icon", {"stanby"}},
    {"spine/mup_flower/", "mup_flower", {"animation"}},
    {"spine/mup_Scarecrow/", "mup_Scarecrow", {"animation"}},
    {"spine/mup_pig/", "mup_pig", {"animation"}},
    {"spine/mup_watermelon/", "mup_watermelon", {"2_saidow", "1_watermelon"}},
    {"spine/mup_pumpkin/", "mup_pumpkin", {"2_shadow", "1_pumpkin"}},
    {"spine/bee/", "bee", {"bee1_animation"}},
    {"spine/sheep/", "sheep", {"sheep3", "sheep2"}},
    {"spine/dog/", "dog", {"idle", "shout"}},
    {"spine/butterfly/", "butterfly", {"animation", "animation2"}},
    {"spine/mole/", "mole", {"mole up", "mole down", "idle"}},
    {"spine/piggybank/", "piggybank", {"animation", "animation1", "animation2", "standy"}},
    {"spine/treasure_box_blue/", "treasure_box_blue", {"standby", "whereabouts", "oppen1", "oppen2"}},
    {"spine/ad_free/", "free", {"free", "new"}},
    {"spine/red_dot2/", "red_dot2", {"animation"}},
    {"spine/icon/", "icon", {"animation"}},
};

TEST(FiguresTest, EveryFigureLoadsCleanlyAndDrawsEachAnimation) {
    engine::FileUtils::getInstance()->reset();
    // The folders in the table start at spine/, so they are looked up below res.
    engine::FileUtils::getInstance()->addSearchPath("res");
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    // Frames run through a renderer object without a window; the test judges drawing by the
    // attachments the node reports.
    engine::NullRenderer renderer;
    director->setRenderer(&renderer);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    director->runWithScene(scene.get());
    std::vector<std::string> logs;
    // Set after the scene is running, so that the list collects what is logged while the figures
    // load and play.
    engine::setLogSink([&](const std::string& line) { logs.push_back(line); });

    for (const Figure& figure : kFigures) {
        // Adds the figure's path to a failure message, as the same checks run for the whole table.
        SCOPED_TRACE(std::string(figure.folder) + figure.name);
        const std::string name = figure.name;
        engine::SkeletonData* data = LoadSkeleton::getInstance()->GetSkeletonData(figure.folder, name + ".json",
                                                                                  name + ".atlas");
        // The data is dereferenced right below, so a null has to end the test here.
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(data->getPicture())) << data->getPicture();
        for (const std::string& animation : figure.animations) {
            SCOPED_TRACE(animation);
            // A fresh node per animation, so the attachment count cannot come from the animation
            // before.
            engine::RefPtr<engine::SkeletonAnimation> node = engine::SkeletonAnimation::createWithData(data);
            scene->addChild(node);
            // Looped, so that an animation shorter than the 20 frames below is still playing when
            // the count is read.
            ASSERT_NE(node->setAnimation(0, animation, true), nullptr);
            for (int frame = 0; frame < 20; ++frame) director->mainLoop();
            EXPECT_GT(node->getDrawnAttachments(), 0);
            // Leaves the scene empty for the next animation.
            node->removeFromParent();
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(logs.empty()) << logs.front();
    engine::setLogSink({});
    director->setRenderer(nullptr);
    director->reset();
    engine::FileUtils::getInstance()->reset();
}

} // namespace
