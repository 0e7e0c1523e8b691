#pragma once
// One animation playing (or queued) on a track of a SkeletonAnimation.

#include "engine/ui/SkeletonData.h"

#include <cmath>
#include <string>

namespace engine {

class TrackEntry {
public:
    // `animation` belongs to the skeleton data and must outlive the entry.
    TrackEntry(int track, std::string name, const SkeletonData::Animation& animation, bool loop, float delay)
        : m_track(track), m_name(std::move(name)), m_animation(&animation), m_loop(loop),
          m_duration(animation.duration), m_delay(delay) {}

    int getTrackIndex() const { return m_track; }
    const std::string& getAnimationName() const { return m_name; }
    bool getLoop() const { return m_loop; }
    float getDuration() const { return m_duration; }
    // Seconds played (time scale applied); negative while a queued entry waits.
    float getTrackTime() const { return static_cast<float>(m_time); }
    // Seconds after the start of the previous entry at which this one starts.
    float getDelay() const { return m_delay; }
    // Where in the animation the pose is: the track time wrapped into the
    // duration when looping, else held at the duration once played.
    float getAnimationTime() const {
        if (m_time <= 0) return 0;
        return static_cast<float>(m_loop ? std::fmod(m_time, static_cast<double>(m_duration))
                                         : std::min(m_time, static_cast<double>(m_duration)));
    }
    const SkeletonData::Animation& getAnimation() const { return *m_animation; }

private:
    friend class SkeletonAnimation;
    int m_track;
    std::string m_name;
    const SkeletonData::Animation* m_animation;
    bool m_loop;
    float m_duration;
    float m_delay;
    double m_time = 0; // a sum of frame times: double, see Action::kTimeEpsilon
};

} // namespace engine
