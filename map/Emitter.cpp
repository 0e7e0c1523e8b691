/*
 * Turns elapsed time into a number of coins due and creates the difference at each step.
 * playCoinEffect resets the counters and starts the repeating step; the step that finds the burst
 * complete swaps itself for a one-shot timer that removes the node.
 */
#include "map/Emitter.h"

#include "engine/services/Random.h"
#include "map/CoinEffect.h"

#include <algorithm>

namespace {

constexpr const char* kEmitKey = "emitCoinEffectUpdate";
constexpr const char* kRemoveKey = "distroySelf";

// A draw r mod n, shifted: a whole number in from … from + n − 1.
float randomWhole(int n, int from) { return static_cast<float>(engine::Random::next() % n + from); }

} // namespace

bool Emitter::init() { return Node::init(); }

void Emitter::playCoinEffect(engine::Vec2 position) {
    m_fLife = kCoinLife;
    m_nRate = kCoinRate;
    m_fDuration = kEmitSeconds;
    m_pos = position;
    m_nEmitted = 0;
    m_fElapsed = 0;
    m_bPlayed = true;
    schedule([this](float dt) { emitCoinEffectUpdate(dt); }, kEmitInterval, kEmitKey);
}

void Emitter::emitCoinEffectUpdate(float dt) {
    const float total = m_fDuration * static_cast<float>(m_nRate);
    if (total <= static_cast<float>(m_nEmitted)) {
        unschedule(kEmitKey);
        scheduleOnce([this](float t) { distroySelf(t); }, m_fLife + kDrainExtra, kRemoveKey);
        return;
    }
    m_fElapsed += dt;
    // Counting from total time keeps the rate when steps are late: at 30 a second, 0.05 s gives 1
    // coin, 0.1 s gives 3, and 2 s gives 60, cut to 30.
    const int due = std::min(static_cast<int>(m_fElapsed * static_cast<float>(m_nRate)), static_cast<int>(total));
    for (; m_nEmitted < due; ++m_nEmitted) {
        // The draws, in this order: velocity x, y, z, rotation z, spin x, y.
        const engine::Vec3 velocity{randomWhole(601, -300), randomWhole(301, 300), randomWhole(201, -100)};
        const float turn = randomWhole(360, 0);
        const float spinX = randomWhole(361, 180);
        const float spinY = randomWhole(91, -45);
        // A coin that cannot be created still counts as emitted, so the burst ends regardless.
        if (engine::RefPtr<CoinEffect> coin =
                CoinEffect::create(m_pos, velocity, {90, 0, turn}, {spinX, spinY, 0}, m_fLife))
            addChild(coin);
    }
}

void Emitter::distroySelf(float /*dt*/) { removeFromParent(); }
