/*
 * Turns the node's visibility off in a single update, which the base class calls at the first
 * step.
 */
#pragma once
// Makes the node invisible.

#include "engine/actions/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create() { return makeRef<Hide>(); }
    bool init() { return true; }
    // Progress is ignored: the first call hides the node whatever t is.
    void update(double /*t*/) override { m_target->setVisible(false); }
    RefPtr<Action> clone() const override { return create(); }
};

} // namespace engine
