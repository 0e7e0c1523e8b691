#pragma once
// A stand-in for a particle emitter built from a ".plist" name. The file,
// when present, is our JSON: { "duration": seconds (-1 = endless),
// "texture": "picture file" } (both optional; endless without a duration).
// A missing or malformed file gives a one-second emitter and a log line.
//
// The emitter is active from creation (or resetSystem) for `duration`
// seconds of frames, then stops; stopSystem stops it at once. With
// auto-remove on, it leaves its parent when it stops. While active it draws
// its texture, if it has one, as a sprite centred on its position.

#include "engine/ui/SpriteFrame.h"

#include "engine/core/Node.h"

#include <string>

namespace engine {

class ParticleSystem : public Node {
public:
    static RefPtr<ParticleSystem> create(const std::string& plistFile) {
        return makeRef<ParticleSystem>(plistFile);
    }
    bool init(const std::string& plistFile);

    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_active; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    const std::string& getFile() const { return m_file; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    void finish();

    std::string m_file;
    RefPtr<SpriteFrame> m_texture;
    float m_duration = -1;
    double m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemove = false;
};

} // namespace engine
