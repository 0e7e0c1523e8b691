// Whole frames of the level map with all 220 levels starred: at rest, and
// while it scrolls (the content moves every frame, so the 28-button pool is
// re-placed and, at every new slot, re-labelled). Reports the heap
// allocations per frame beside the time.

#include "bench/AllocationCounter.h"
#include "app/common/Settings.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "map/LevelLayer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

LevelLayer* openMap() {
    Director::getInstance()->reset();
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->addSearchPath("res");
    UserDefault::useInMemoryStore();
    Random::seed(7);
    setLogSink([](const std::string&) {});
    for (int level = 1; level <= LevelLayer::kLevelCount; ++level) setDefaultInt(settingKey("lv%dsn", level).c_str(), 2);
    LevelLayer::isinitlsn = false;
    RefPtr<Scene> scene = LevelLayer::createScene(0, true, false);
    Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 2 * 60; ++i) Director::getInstance()->mainLoop();
    return static_cast<LevelLayer*>(scene->getChildren().front().get());
}

void runFrames(benchmark::State& state, LevelLayer* map, float pointsPerFrame) {
    ScrollView* view = map->getMapView();
    const float bottom = view->getInnerContainerPosition().y;
    const float top = view->getContentSize().height - view->getInnerContainerSize().height;
    float y = bottom;
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        if (pointsPerFrame > 0) {
            y -= pointsPerFrame;
            if (y < top) y = bottom;
            view->setInnerContainerPosition({0, y});
        }
        const long before = allocationCount();
        Director::getInstance()->mainLoop();
        allocations += allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(frames));
}

void BM_MapIdleFrame(benchmark::State& state) {
    runFrames(state, openMap(), 0);
    Director::getInstance()->reset();
}
BENCHMARK(BM_MapIdleFrame);

// A brisk fling: 40 points a frame, a new slot every two or three frames.
void BM_MapScrollingFrame(benchmark::State& state) {
    runFrames(state, openMap(), 40);
    Director::getInstance()->reset();
}
BENCHMARK(BM_MapScrollingFrame);

} // namespace
