#pragma once
// A skeletal animation: a node that plays animations of a SkeletonData on
// tracks and draws the skeleton's attachments in its slots' order.
//
// setAnimation replaces what a track plays and drops its queue. addAnimation
// queues an animation after the track's last entry: it starts `delay`
// seconds after that entry's start, or, with delay <= 0, when that entry's
// first run ends plus delay; on an empty track it starts after `delay`
// seconds. Time advances each frame by dt × time scale. A non-looping
// animation that has played its duration holds its last pose and stays
// the track's current entry until something replaces it; a looping one runs
// until replaced. The complete listener hears every end of a run (each loop
// of a looping animation) and the start listener every start, in frame
// order. Unknown animation names are refused with a log line.
//
// Each frame the pose is rebuilt from the setup pose with every track's
// current animation applied, lower tracks first (see SkeletonPose); a
// cleared node shows the setup pose. The skeleton's origin is the node's
// position (its content size is zero, so the anchor has no effect); a
// horizontal flip mirrors it about that origin. Node opacity and colour
// multiply the slots' colours. Poses advance with or without a renderer.

#include "engine/core/Node.h"
#include "engine/ui/SkeletonData.h"
#include "engine/ui/TrackEntry.h"
#include "engine/ui/skeleton/SkeletonPose.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SkeletonAnimation : public Node {
public:
    using Listener = std::function<void(TrackEntry* entry)>;
    static constexpr int kMaxTracks = 16;

    // Null data: a node that knows no animations, draws nothing and refuses
    // every animation silently (the failed load was logged).
    static RefPtr<SkeletonAnimation> createWithData(SkeletonData* data) {
        return makeRef<SkeletonAnimation>(data);
    }
    // Loads the data itself; a missing file gives a node that knows no
    // animations (and a log line).
    static RefPtr<SkeletonAnimation> createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile);
    bool init(SkeletonData* data);

    // Entries returned stay valid until they are replaced or cleared (the
    // node reuses them for later entries afterwards).
    // Null when the name is unknown or the track index is outside
    // 0 … kMaxTracks − 1 (the track is left as it is).
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // What the track plays now; null when it is empty or only waiting.
    TrackEntry* getCurrent(int track = 0) const;
    // "" when the track plays nothing.
    std::string getCurrentAnimationName(int track = 0) const;
    // Entries waiting on the track.
    size_t getQueuedCount(int track = 0) const;
    // Tracks in use: one past the highest track ever set or queued since
    // the last clearTracks.
    int getTrackCount() const { return static_cast<int>(m_tracks.size()); }
    void clearTrack(int track = 0);
    void clearTracks();
    // Shows the setup pose at once, until the tracks apply again next frame.
    void setToSetupPose();

    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }
    void setFlippedX(bool on) { m_flipX = on; }
    bool isFlippedX() const { return m_flipX; }

    void setCompleteListener(Listener listener) { m_onComplete = std::move(listener); }
    void setStartListener(Listener listener) { m_onStart = std::move(listener); }

    SkeletonData* getSkeletonData() const { return m_data.get(); }
    // The pose the node shows now (brought up to date first).
    const SkeletonPose& getPose();
    // Attachments drawn in the last frame; 0 when the node was not drawn.
    int getDrawnAttachments() const { return m_drawnAttachments; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& world, uint8_t opacity, Color3B color) override;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue; // a vector: its room stays for the next entries
        bool started = false; // the current entry's start was announced
    };
    // Null for an index outside 0 … kMaxTracks − 1.
    Track* track(int index);
    // A new entry, made from a spare one when there is one, so that a node
    // that keeps changing animations stops allocating.
    std::unique_ptr<TrackEntry> makeEntry(int track, const std::string& name, bool loop, float delay);
    void recycle(std::unique_ptr<TrackEntry> entry);
    // Recycles the track's entries; it then plays and queues nothing.
    void emptyTrack(Track& t);
    void advance(int index, float dt);
    // Rebuilds the pose from the tracks' current entries.
    void refreshPose();

    RefPtr<SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_spareEntries;
    float m_timeScale = 1;
    bool m_flipX = false;
    Listener m_onComplete, m_onStart;
    unsigned m_generation = 0; // bumped by every set, add and clear
    SkeletonPose m_pose;
    bool m_poseDirty = true; // the tracks changed since the pose was built
    int m_drawnAttachments = 0;
};

} // namespace engine
