#pragma once
// The keyframes of one layout timeline, as read from the layout file;
// shared, unchanged, by every ActionTimeline made from that file.

#include <string>
#include <vector>

namespace engine {

struct TimelineData {
    enum class Property { POSITION, SCALE, ROTATION, OPACITY, VISIBLE };

    // One keyframe: `a` (and `b` for the two-value properties position and
    // scale) at `frame`.
    struct Key {
        int frame = 0;
        float a = 0;
        float b = 0;
    };
    // Keys of one property of one node, sorted by frame. `node` is a name
    // found depth-first from the root, a path of child names joined by '/',
    // or "" for the root itself.
    struct Track {
        std::string node;
        Property property = Property::POSITION;
        std::vector<Key> keys;
    };
    // A named event at a frame, sorted by frame.
    struct Event {
        int frame = 0;
        std::string name;
    };

    int duration = 0; // last frame
    std::vector<Track> tracks;
    std::vector<Event> events;
};

} // namespace engine
