/*
 * Shows the target on any update, ignoring the progress value; it must be started first, since
 * m_target is null until then.
 */
#pragma once
// Makes the node visible.

#include "engine/actions/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

class Show : public ActionInstant {
public:
    static RefPtr<Show> create() { return makeRef<Show>(); }
    bool init() { return true; }
    void update(double /*t*/) override { m_target->setVisible(true); }
    RefPtr<Action> clone() const override { return create(); }
};

} // namespace engine
