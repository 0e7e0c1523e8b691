#pragma once
// One animation playing (or queued) on a track of a SkeletonAnimation.

#include <string>

namespace engine {

class TrackEntry {
public:
    TrackEntry(int track, std::string name, bool loop, float duration, float delay)
        : m_track(track), m_name(std::move(name)), m_loop(loop), m_duration(duration), m_delay(delay) {}

    int getTrackIndex() const { return m_track; }
    const std::string& getAnimationName() const { return m_name; }
    bool getLoop() const { return m_loop; }
    float getDuration() const { return m_duration; }
    // Seconds played (time scale applied); negative while a queued entry waits.
    float getTrackTime() const { return static_cast<float>(m_time); }
    // Seconds after the start of the previous entry at which this one starts.
    float getDelay() const { return m_delay; }

private:
    friend class SkeletonAnimation;
    int m_track;
    std::string m_name;
    bool m_loop;
    float m_duration;
    float m_delay;
    double m_time = 0; // a sum of frame times: double, see Action::kTimeEpsilon
};

} // namespace engine
