/*
 * Moves one coin by per-frame integration: init places the model and asks for frame updates, and
 * coinupdate then advances it until its life is spent, when it detaches itself.
 */
#include "map/CoinEffect.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/ui/Sprite3D.h"

engine::Vec3 CoinEffect::gravity{0, -700, 0};

namespace {

// Coins are drawn over the flat interface.
constexpr float kCoinGlobalZ = 1;
// Scale by depth: z × 0.01 + 4.
constexpr float kScalePerDepth = 0.01f, kScaleAtDepth0 = 4;

} // namespace

bool CoinEffect::init(engine::Vec2 position, engine::Vec3 velocity, engine::Vec3 rotation, engine::Vec3 spin,
                      float life) {
    engine::RefPtr<engine::Sprite3D> model = engine::Sprite3D::create(kModelFile);
    if (!model) return false;
    m_pModel = model.get();
    addChild(model);
    m_velocity = velocity;
    m_fLife = life;
    m_pModel->setGlobalZOrder(kCoinGlobalZ);
    m_pModel->setPosition3D({position.x, position.y, kStartDepth});
    m_pModel->setRotation3D(rotation);
    m_pModel->setScale(kStartScale);
    m_pModel->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, spin)));
    scheduleUpdate();
    return true;
}

void CoinEffect::coinupdate(float dt) {
    m_fLife -= dt;
    // Removal can drop the last reference to this coin, so the branch returns without touching a
    // member afterwards.
    if (m_fLife <= 0) {
        unscheduleUpdate();
        removeFromParent();
        return;
    }
    const engine::Vec3 at = m_pModel->getPosition3D() + m_velocity * dt;
    m_pModel->setPosition3D(at);
    // The start depth 100 gives 100 × 0.01 + 4 = 5, which equals kStartScale, so the first step
    // causes no jump in size.
    m_pModel->setScale(at.z * kScalePerDepth + kScaleAtDepth0);
    m_velocity = m_velocity + gravity * dt;
}
