#pragma once
// Waits: does nothing for its duration.

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration) { return makeRef<DelayTime>(duration); }
    bool init(float duration) {
        setDuration(duration);
        return true;
    }
    void update(double /*t*/) override {}
    RefPtr<Action> clone() const override { return create(getDuration()); }
};

} // namespace engine
