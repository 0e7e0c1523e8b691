#pragma once
// A coin burst: playCoinEffect releases m_nRate × m_fDuration coins
// (CoinEffect) from one point over the emission time, a few every 0.05 s,
// each with a random jump upward, spin and drift in depth. The coins are
// its children; 3.5 s after the last was released the emitter removes
// itself with whatever is left. One burst per emitter: a removed emitter
// is not played again (a new burst needs a new emitter).

#include "engine/core/Node.h"

class Emitter : public engine::Node {
public:
    // What playCoinEffect sets: each coin lives 3 s; 30 coins a second for
    // one second.
    static constexpr float kCoinLife = 3;
    static constexpr int kCoinRate = 30;
    static constexpr float kEmitSeconds = 1;
    // Seconds between two releases.
    static constexpr float kEmitInterval = 0.05f;
    // From the end of the emission to the emitter's removal, past the
    // coins' life.
    static constexpr float kDrainExtra = 0.5f;

    static engine::RefPtr<Emitter> create() { return engine::makeRef<Emitter>(); }
    // Idle: rate and duration 0, position (0, 0).
    bool init() override;

    // Starts the burst at `position` (in the emitter's coordinates).
    void playCoinEffect(engine::Vec2 position);
    // One emission step, dt seconds after the last: releases the coins due
    // by now, never more than the burst holds however late it comes; once
    // all are out it stops and schedules distroySelf.
    void emitCoinEffectUpdate(float dt);
    // Removes the emitter (and its coins) from its parent.
    void distroySelf(float dt);

    // The burst has started (so the emitter is spent once it has run).
    bool hasPlayed() const { return m_bPlayed; }
    int getEmitted() const { return m_nEmitted; }

private:
    float m_fLife = 0;
    int m_nRate = 0;
    float m_fDuration = 0;
    engine::Vec2 m_pos;
    int m_nEmitted = 0;
    float m_fElapsed = 0;
    bool m_bPlayed = false;
};
