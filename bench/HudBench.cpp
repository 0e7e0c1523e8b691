// Whole frames of a level 10 table after the deal, as the HUD sees them: an
// idle frame (every card has its shadow, one card its pulsing selection
// outline and one or two cards their bonus labels, all followed every
// frame) and a busy one (the score bar easing and 20 markers fading out).
// Reports the heap allocations per frame beside the time: an idle frame
// must make none.

#include "bench/AllocationCounter.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "table/GameLayer.h"
#include "table/hud/GameUILayer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// A level 10 table at rest after its deal.
GameLayer* openTable() {
    Director::getInstance()->reset();
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->addSearchPath("res");
    UserDefault::useInMemoryStore();
    Random::seed(7);
    setLogSink([](const std::string&) {});
    RefPtr<Scene> scene = GameLayer::createScene(10, false, false, false, false);
    Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 20 * 60; ++i) Director::getInstance()->mainLoop();
    return static_cast<GameLayer*>(scene->getChildren().front().get());
}

void runFrames(benchmark::State& state, GameLayer* table, bool refill) {
    GameUILayer* hud = table->getUILayer();
    long allocations = 0, frames = 0;
    int round = 0;
    for (auto _ : state) {
        if (refill && frames % 60 == 0) {
            state.PauseTiming();
            // Twenty markers start fading and the score target moves.
            for (int i = 0; i < 20; ++i) {
                hud->showTiptoSp3D(table->getCardModel(i), 0);
                hud->hideTiptoSp3D(table->getCardModel(i), 1.0f);
            }
            hud->showGameScore(++round % 2 ? 60 : 10, 0);
            state.ResumeTiming();
        }
        const long before = allocationCount();
        Director::getInstance()->mainLoop();
        allocations += allocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(frames));
}

void BM_HudIdleFrame(benchmark::State& state) {
    GameLayer* table = openTable();
    table->getUILayer()->showCLtoSp3D(table->getCardModel(0), 0);
    // Two perfect bonuses land on face-up cards (their flights take 2.75 s).
    table->addExtraScore({360, 640}, 1);
    table->addExtraScore({360, 640}, 2);
    for (int i = 0; i < 4 * 60; ++i) Director::getInstance()->mainLoop();
    runFrames(state, table, false);
    Director::getInstance()->reset();
}
BENCHMARK(BM_HudIdleFrame);

void BM_HudBusyFrame(benchmark::State& state) {
    GameLayer* table = openTable();
    runFrames(state, table, true);
    Director::getInstance()->reset();
}
BENCHMARK(BM_HudBusyFrame);

} // namespace
