#pragma once
// Removes the node from its parent, dropping its actions and schedules (the
// action that runs this one included).

#include "engine/actions/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create() { return makeRef<RemoveSelf>(); }
    bool init() { return true; }
    void update(double /*t*/) override { m_target->removeFromParent(); }
    RefPtr<Action> clone() const override { return create(); }
};

} // namespace engine
