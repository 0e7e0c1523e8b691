#pragma once
// One coin of a coin burst: a spinning 3D coin ("jinbi01.c3b") that flies
// from where it was released, falls under CoinEffect::gravity, looms larger
// as it comes nearer (its scale follows its depth) and removes itself when
// its life has run out. Emitter releases them.

#include "engine/core/Node.h"

namespace engine {
class Sprite3D;
}

class CoinEffect : public engine::Node {
public:
    static constexpr const char* kModelFile = "jinbi01.c3b";
    // Depth every coin starts at, and its scale there.
    static constexpr float kStartDepth = 100;
    static constexpr float kStartScale = 5;
    // Pull on every coin, units per second²: (0, −700, 0).
    static engine::Vec3 gravity;

    // A coin at `position` (depth 100) moving at `velocity` (units per
    // second), turned by `rotation` and spinning by `spin` (degrees per
    // second about x, y, z), gone after `life` seconds. Null when the model
    // cannot be read (logged).
    static engine::RefPtr<CoinEffect> create(engine::Vec2 position, engine::Vec3 velocity, engine::Vec3 rotation,
                                             engine::Vec3 spin, float life) {
        return engine::makeRef<CoinEffect>(position, velocity, rotation, spin, life);
    }
    virtual bool init(engine::Vec2 position, engine::Vec3 velocity, engine::Vec3 rotation, engine::Vec3 spin,
                      float life);

    // One frame of dt seconds: the life runs down (the coin removes itself
    // at 0), the coin moves by the velocity it had, its scale becomes
    // depth × 0.01 + 4, then gravity changes the velocity.
    void coinupdate(float dt);
    void update(float dt) override { coinupdate(dt); }

    engine::Sprite3D* getModel() const { return m_pModel; }
    engine::Vec3 getVelocity() const { return m_velocity; }
    float getLife() const { return m_fLife; }

private:
    engine::Sprite3D* m_pModel = nullptr;
    engine::Vec3 m_velocity;
    float m_fLife = 0;
};
