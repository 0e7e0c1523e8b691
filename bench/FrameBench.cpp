// One headless frame (Director::mainLoop with a NullRenderer) of a scene with
// 300 nodes and 200 running actions, and the same scene idle. The counter
// "allocs" is the number of heap allocations per frame.

#include "bench/AllocationCounter.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kGroups = 30;        // 30 parents with 9 children each: 300 nodes
constexpr int kChildrenPerGroup = 9;

// A realistic mix for 200 actions: bobbing moves, pulsing fades, eased
// Bézier flights with calls, scale bounces and repeat-forever rotations.
RefPtr<Action> actionFor(int i) {
    switch (i % 5) {
    case 0:
        return RepeatForever::create(RotateBy::create(6, 360.0f));
    case 1:
        return RepeatForever::create(Sequence::create(EaseSineIn::create(MoveBy::create(0.5f, Vec2(0, -20))),
                                                      EaseSineOut::create(MoveBy::create(0.5f, Vec2(0, 20)))));
    case 2:
        return RepeatForever::create(Sequence::create(FadeTo::create(0.8f, 120), FadeTo::create(0.8f, 255)));
    case 3:
        return RepeatForever::create(Sequence::create(
            EaseSineOut::create(BezierBy::create(1.3f, Vec2(-150, 15), Vec2(150, 200), Vec2(0, 0))),
            CallFunc::create([] {}), DelayTime::create(0.1f)));
    default:
        return RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.2f, 0.9f),
                                                      ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.1f, 1.0f)));
    }
}

void runFrames(benchmark::State& state, int actions) {
    Director* director = Director::getInstance();
    director->reset();
    NullRenderer renderer;
    director->setRenderer(&renderer);
    auto scene = Scene::create();
    std::vector<Node*> nodes;
    for (int g = 0; g < kGroups; ++g) {
        auto group = Node::create();
        group->setPosition(24.0f * g, 40.0f * g);
        group->setContentSize({100, 140});
        scene->addChild(group, g % 3);
        nodes.push_back(group);
        for (int c = 0; c < kChildrenPerGroup; ++c) {
            auto child = Node::create();
            child->setContentSize({80, 110});
            child->setAnchorPoint({0.5f, 0.5f});
            child->setPosition(10.0f * c, 5.0f * c);
            child->setRotation3D({0, c % 2 ? 180.0f : 0, 15.0f * c});
            group->addChild(child, c);
            nodes.push_back(child);
        }
    }
    for (int i = 0; i < actions; ++i) nodes[(i * 3) % nodes.size()]->runAction(actionFor(i));
    director->runWithScene(scene);
    for (int i = 0; i < 120; ++i) director->mainLoop(); // warm: vectors reach their size

    const long before = allocationCount();
    for (auto _ : state) director->mainLoop();
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before) / state.iterations());
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());

    director->setRenderer(nullptr);
    director->reset();
}

void BM_FrameWith200Actions(benchmark::State& state) { runFrames(state, 200); }
void BM_IdleFrame(benchmark::State& state) { runFrames(state, 0); }

} // namespace

BENCHMARK(BM_FrameWith200Actions);
BENCHMARK(BM_IdleFrame);
