#pragma once
// The timeline of a layout file, run as an action on the layout's root:
//   auto root = CSLoader::createNode("layer_win.csb");
//   auto timeline = CSLoader::createTimeline("layer_win.csb");
//   root->runAction(timeline);
//   timeline->gotoFrameAndPause(0);
//
// Frames run at 60 per second (times the time speed and the director's
// animation speed). Between keyframes, positions, scales, rotations and
// opacities are interpolated linearly; visibility holds the last keyframe's
// value; before the first and after the last keyframe the nearest one holds.
// The pose is applied when the frame changes and at once by the goto calls
// (or, before the timeline runs on a node, when it starts there).
//
// Exact timing: a range played from frame s reaches frame s + k on the k-th
// frame after the frame of the play call (a play call between frames counts
// as made in the frame before). Playing 0 → 65 therefore shows frame 65 on
// the 65th frame. A looping range start … end shows start again in place of
// end, so one pass lasts end − start frames.
//
// Callbacks, each called once when its frame is reached, in frame order
// (for one frame: the file's events, then the frame callbacks in the order
// they were added): those of the start frame with the first frame processed
// after the play call, the others on the frame the timeline reaches them; in
// a loop the end frame's and then the start frame's callbacks fire at each
// wrap. The last-frame callback runs when a non-looping range reaches its
// end, after that frame's callbacks. Callbacks may play, pause or remove the
// timeline; the rest of that frame's work is then dropped.
//
// The action never finishes by itself; it goes with its node (cleanup or
// stopAllActions).

#include "engine/core/Action.h"
#include "engine/ui/TimelineData.h"

#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class ActionTimeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60;

    // A named event of the layout file as it is reached.
    struct FrameEvent {
        int frame;
        const std::string& name;
    };
    using FrameEventCallback = std::function<void(const FrameEvent& event)>;

    // Null data makes an empty timeline (duration 0).
    static RefPtr<ActionTimeline> create(std::shared_ptr<const TimelineData> data) {
        return makeRef<ActionTimeline>(std::move(data));
    }
    bool init(std::shared_ptr<const TimelineData> data);

    // Shows `frame` and stops there.
    void gotoFrameAndPause(int frame);
    // Plays start … end (end below start is taken as start), once or looping.
    void gotoFrameAndPlay(int start, int end, bool loop);
    // Plays start … the last frame of the file.
    void gotoFrameAndPlay(int start, bool loop) { gotoFrameAndPlay(start, getDuration(), loop); }
    void play(int start, int end, bool loop) { gotoFrameAndPlay(start, end, loop); }
    void pause();
    // Continues a paused range; a finished non-looping range stays finished.
    void resume();
    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_loop; }

    int getCurrentFrame() const;
    int getStartFrame() const { return m_start; }
    int getEndFrame() const { return m_end; }
    // The file's last frame.
    int getDuration() const { return m_data ? m_data->duration : 0; }

    // 1 = 60 frames per second; negative values count as 0.
    void setTimeSpeed(float speed) { m_speed = speed < 0 ? 0 : speed; }
    float getTimeSpeed() const { return m_speed; }

    void setFrameEventCallFunc(FrameEventCallback callback) { m_onEvent = std::move(callback); }
    void clearFrameEventCallFunc() { m_onEvent = nullptr; }
    // A callback at `frame`; the same frame and key replaces the earlier one.
    void addFrameEndCallFunc(int frame, const std::string& key, std::function<void()> callback);
    void removeFrameEndCallFunc(int frame, const std::string& key);
    void clearFrameEndCallFuncs() { m_frameCallbacks.clear(); }
    void setLastFrameCallFunc(std::function<void()> callback) { m_onLastFrame = std::move(callback); }
    void clearLastFrameCallFunc() { m_onLastFrame = nullptr; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RefPtr<Action> clone() const override;

private:
    struct FrameCallback {
        int frame;
        std::string key;
        std::function<void()> callback;
    };
    using FrameCallbackPtr = std::shared_ptr<const FrameCallback>;
    void applyPose(double frame);
    // Fires the callbacks of frames first … last; false when a callback
    // changed the playback (the caller then stops).
    bool fireFrames(int first, int last);

    std::shared_ptr<const TimelineData> m_data;
    std::vector<RefPtr<Node>> m_bound; // per track; null when not found
    double m_position = 0;
    int m_start = 0;
    int m_end = 0;
    bool m_loop = false;
    bool m_playing = false;
    bool m_startPending = false; // the start frame's callbacks are due
    uint64_t m_playFrame = 0;    // director frame of the last play call
    unsigned m_generation = 0;   // bumped by every playback change
    float m_speed = 1;
    FrameEventCallback m_onEvent;
    std::vector<FrameCallbackPtr> m_frameCallbacks;
    std::vector<FrameCallbackPtr> m_firing; // the callbacks of the frame being fired
    std::function<void()> m_onLastFrame;
};

} // namespace engine
