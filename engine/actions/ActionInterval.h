#pragma once
// The base of timed actions. Run on a node, it advances by the frame time
// each frame and is done once d seconds have passed: started between frames,
// it takes its last step in the frame that completes d seconds of frame time,
// and that step sets the exact end values.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    // Seconds run since the start.
    double getElapsed() const { return m_elapsed; }

protected:
    // Negative durations count as 0 (done at the first step).
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    double m_elapsed = 0;
    bool m_done = false;
};

} // namespace engine
