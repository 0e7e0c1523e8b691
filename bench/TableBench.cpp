// The card table headless: a whole play of level 10 (deal, every move, the
// end), reported as frames of game time simulated per second; and the two
// rule passes that run after every move, on the largest level.

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Random.h"
#include "engine/services/UserDefault.h"
#include "levels/DeckRecipe.h"
#include "levels/MatchData.h"
#include "levels/StageData.h"
#include "table/GameLayer.h"
#include "table/rules/Cover.h"
#include "table/rules/Deal.h"
#include "table/rules/PairSearch.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Puts the singletons back to a known start, so that nothing left by an earlier benchmark in the
// same process reaches this one. Settings stay in memory and log lines are dropped, which keeps
// file and console output out of the timings.
void setUpEngine() {
    Director::getInstance()->reset();
    FileUtils::getInstance()->reset();
    FileUtils::getInstance()->addSearchPath("res");
    UserDefault::useInMemoryStore();
    setLogSink([](const std::string&) {});
}

// Both tests must pass: no running animation on the table, and no card that reports itself busy.
// The card loop runs only once the animations are over.
bool settled(const GameLayer* table) {
    if (table->hasRunningAnimations()) return false;
    for (size_t i = 0; i < table->getState().cards.size(); ++i)
        if (table->isCardBusy(static_cast<int>(i))) return false;
    return true;
}

// A press lasts one frame, run here and not through the frame counter of playLevel. Callers that
// count frames add one for each touch themselves.
void touch(Vec2 p) {
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchTouch(TouchPhase::Began, 0, p);
    Director::getInstance()->mainLoop();
    events->dispatchTouch(TouchPhase::Ended, 0, p);
}

// The model's position is relative to its parent, so the parent converts it to the world point
// that the touch needs.
void touchCard(const GameLayer* table, int i) {
    Sprite3D* model = table->getCardModel(i);
    touch(model->getParent()->convertToWorldSpace(model->getPosition()));
}

// Plays one attempt at the level through touches; answers the frames run.
long playLevel(int level) {
    long frames = 0;
    auto frame = [&] {
        Director::getInstance()->mainLoop();
        ++frames;
    };
    RefPtr<Scene> scene = GameLayer::createScene(level, false, false, false, false);
    Director::getInstance()->runWithScene(scene);
    auto* table = static_cast<GameLayer*>(scene->getChildren().front().get());
    auto settle = [&] {
        while (!settled(table)) frame();
    };
    // One frame runs unconditionally, since settle runs none when the table already counts as
    // settled.
    frame();
    settle();
    // The cap of 500 moves ends an attempt that would otherwise go on turning the stock.
    for (int move = 0; table->isInPlay() && !table->isOutOfMovesShown() && move < 500; ++move) {
        const rules::StageState& s = table->getState();
        const rules::FoundPair pair = rules::findPair(s, move, move);
        if (pair.found) {
            touchCard(table, pair.a);
            touchCard(table, pair.b);
            // One frame for each of the two touches, which ran outside the counting lambda.
            frames += 2;
        } else if (s.count(rules::kPlaceStock) > 0 || (s.passesLeft > 0 && rules::openPileCards(s) > 0)) {
            touch(table->getStockPos());
            ++frames;
        } else {
            // No pair, nothing in the stock and no pass that could refill it: the attempt is stuck
            // and ends here.
            break;
        }
        settle();
    }
    Director::getInstance()->reset();
    return frames;
}

void BM_PlayLevel10(benchmark::State& state) {
    setUpEngine();
    long frames = 0;
    long seed = 1;
    for (auto _ : state) {
        // Plays use seeds 1, 2, 3 and so on, so each iteration gets its own seed and a rerun
        // repeats the same sequence.
        Random::seed(seed++);
        frames += playLevel(10);
    }
    // The same total is reported twice: kIsRate divides it by the elapsed time, kAvgIterations by
    // the number of plays.
    state.counters["game_frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_play"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayLevel10)->Unit(benchmark::kMillisecond);

// The level with the most positions.
int largestLevel() {
    // The strict comparison keeps the lowest level when several tie.
    int largest = 1;
    for (int level = 2; level <= StageData::kLevelCount; ++level)
        if (StageData::positionCount(level) > StageData::positionCount(largest)) largest = level;
    return largest;
}

// Its table state as dealt.
rules::StageState largestLevelDeal() {
    const int largest = largestLevel();
    rules::DealSetup setup;
    setup.level = largest;
    // Levels count from 1 and the data rows from 0, hence the index of largest - 1 here and below.
    setup.passes = MatchData::Mstage[largest - 1][MatchData::kPasses];
    setup.recipeDeck = recipeDeck(deckRecipe(largest));
    // The fixed seed, set just before dealing, gives both rule benchmarks the same deal.
    Random::seed(3);
    return rules::initStatus(StageData::LevelData[largest - 1], setup, [] { return Random::next(); }).state;
}

void BM_UncoverPassLargestLevel(benchmark::State& state) {
    const rules::StageState dealt = largestLevelDeal();
    const float scale = StageData::levelCardScale(largestLevel());
    for (auto _ : state) {
        // The pass changes the state it is given, so each iteration starts from a new copy. The
        // copy is part of the measured time.
        rules::StageState s = dealt; // every card face down: the pass tests them all
        benchmark::DoNotOptimize(rules::updateCardFlipData(s, scale));
    }
    state.counters["table_cards"] = dealt.count(rules::kPlaceTable);
}
BENCHMARK(BM_UncoverPassLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_PairSearchLargestLevel(benchmark::State& state) {
    rules::StageState s = largestLevelDeal();
    // Uncovering runs once before the timing, so the search sees the cards as they stand after a
    // pass.
    rules::updateCardFlipData(s, StageData::levelCardScale(largestLevel()));
    long g = 0;
    for (auto _ : state) {
        // The two numbers change with every iteration, so the search is not timed for one fixed
        // pair of arguments: the third call, with g at 2, passes 2 and 14.
        benchmark::DoNotOptimize(rules::findPair(s, g, g * 7));
        ++g;
    }
    state.counters["entries"] = static_cast<double>(s.cards.size());
}
BENCHMARK(BM_PairSearchLargestLevel)->Unit(benchmark::kMicrosecond);

} // namespace
