// Forty of the game's skeletal figures animating in one headless frame
// (Director::mainLoop): posed and drawn through a NullRenderer, and posed
// alone without a renderer. Reports heap allocations and attachments drawn
// per frame beside the time.

#include "bench/AllocationCounter.h"
#include "app/common/LoadSkeleton.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/SkeletonAnimation.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

struct Figure {
    const char* name; // folder, json and atlas under spine/
    const char* animation;
};

// What a busy screen shows: the map's animals, the marker, the character.
constexpr Figure kFigures[] = {
    {"in_the_game", "win"}, {"mup_flower", "animation"}, {"mup_Scarecrow", "animation"}, {"mup_pig", "animation"},
    {"sheep", "sheep3"},    {"dog", "idle"},             {"bee", "bee1_animation"},      {"butterfly", "animation"},
    {"mole", "idle"},       {"level_icon", "stanby"},
};
constexpr int kSkeletons = 40;

// A scene of 40 figures, each started at its own moment so that keys are
// looked up all over the timelines.
std::vector<SkeletonAnimation*> buildScene() {
    Director::getInstance()->reset();
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->addSearchPath("res");
    setLogSink([](const std::string&) {});
    RefPtr<Scene> scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<SkeletonAnimation*> figures;
    for (int i = 0; i < kSkeletons; ++i) {
        const Figure& f = kFigures[i % std::size(kFigures)];
        const std::string name = f.name;
        RefPtr<SkeletonAnimation> figure = SkeletonAnimation::createWithData(
            LoadSkeleton::getInstance()->GetSkeletonData("spine/" + name + "/", name + ".json", name + ".atlas"));
        figure->setPosition(60.0f + 150 * (i % 5), 100.0f + 140 * (i / 5));
        figure->setFlippedX(i % 3 == 0);
        figure->setAnimation(0, f.animation, true);
        scene->addChild(figure);
        figures.push_back(figure.get());
        Director::getInstance()->mainLoop();
    }
    for (int i = 0; i < 60; ++i) Director::getInstance()->mainLoop();
    return figures;
}

void runFrames(benchmark::State& state, bool draw) {
    NullRenderer renderer;
    std::vector<SkeletonAnimation*> figures = buildScene();
    if (draw) Director::getInstance()->setRenderer(&renderer);
    Director::getInstance()->mainLoop();
    long allocations = 0, frames = 0, attachments = 0;
    for (auto _ : state) {
        const long before = allocationCount();
        Director::getInstance()->mainLoop();
        allocations += allocationCount() - before;
        ++frames;
        for (const SkeletonAnimation* figure : figures) attachments += figure->getDrawnAttachments();
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(frames));
    state.counters["attachments/frame"] = benchmark::Counter(double(attachments) / double(frames));
    Director::getInstance()->setRenderer(nullptr);
    Director::getInstance()->reset();
}

void BM_FortySkeletonsFrame(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_FortySkeletonsFrame);

void BM_FortySkeletonsPosedOnly(benchmark::State& state) { runFrames(state, false); }
BENCHMARK(BM_FortySkeletonsPosedOnly);

} // namespace
