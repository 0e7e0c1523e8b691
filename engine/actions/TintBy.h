#pragma once
// Tints the node's own colour by signed steps per channel, from its colour
// when the action starts; each channel stops at 0 and 255. TintTo builds on
// it.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class TintBy : public ActionInterval {
public:
    static RefPtr<TintBy> create(float duration, int dr, int dg, int db) {
        return makeRef<TintBy>(duration, dr, dg, db);
    }
    bool init(float duration, int dr, int dg, int db);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override { return create(getDuration(), m_dr, m_dg, m_db); }

protected:
    // The colour the steps are added to, given the node's at the start:
    // that colour. TintTo adds them to black.
    virtual Color3B measuredFrom(Color3B start) const { return start; }

    int m_dr = 0, m_dg = 0, m_db = 0; // as given

private:
    Color3B m_from, m_to;
};

} // namespace engine
