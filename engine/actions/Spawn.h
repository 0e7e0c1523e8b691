#pragma once
// Runs actions together, all started at once; it lasts as long as the longest
// and each one ends at its own duration. Null entries are skipped; an empty
// spawn ends at its first step.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <FiniteTimeActionLike... Actions>
    static RefPtr<Spawn> create(const Actions&... actions) {
        return create(makeFiniteTimeActions(actions...));
    }
    static RefPtr<Spawn> create(FiniteTimeActions actions) { return makeRef<Spawn>(std::move(actions)); }
    bool init(FiniteTimeActions actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    FiniteTimeActions m_actions;
    std::vector<char> m_running; // per action: started and not yet ended
};

} // namespace engine
