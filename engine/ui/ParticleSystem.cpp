/*
 * Runs a timer that counts frame time up to a duration and draws one centred picture while active.
 * init reads the settings and schedules update; both update and stopSystem end in finish.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/core/Action.h"
#include "engine/core/Renderer.h"
#include "engine/ui/JsonReader.h"

namespace engine {

namespace {
constexpr float kMissingFileDuration = 1.0f;
}

bool ParticleSystem::init(const std::string& plistFile) {
    m_file = plistFile;
    std::optional<nlohmann::json> data = JsonReader::loadFile(plistFile, "particle file");
    if (data) {
        JsonReader fields(*data, plistFile);
        m_duration = fields.getFloat("duration", -1);
        const std::string texture = fields.getString("texture");
        if (!texture.empty()) m_texture = SpriteFrame::resolve(texture);
    } else {
        // init still succeeds, so a missing file yields an emitter that ends by itself.
        m_duration = kMissingFileDuration;
    }
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
}

void ParticleSystem::stopSystem() {
    if (m_active) finish();
}

void ParticleSystem::update(float dt) {
    // A negative duration never runs out; only stopSystem ends it.
    if (!m_active || m_duration < 0) return;
    m_elapsed += dt;
    if (m_elapsed + Action::kTimeEpsilon >= m_duration) finish();
}

void ParticleSystem::finish() {
    m_active = false;
    if (m_autoRemove) {
        // The parent may hold the last reference, so this one keeps the object alive until removal
        // has returned.
        RefPtr<ParticleSystem> keep = this;
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) {
    if (!m_active || !m_texture) return;
    const Size size = m_texture->getOriginalSize();
    renderer.drawImage(m_texture->getTextureFilename(), m_texture->getRect(),
                       world * Mat4::translation(-size.width / 2, -size.height / 2, 0), size,
                       {color.r, color.g, color.b, opacity});
}

} // namespace engine
