#pragma once
// Fades the node's own opacity to a value (0 transparent … 255 opaque).

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity) { return makeRef<FadeTo>(duration, opacity); }
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

protected:
    uint8_t m_to = 255;

private:
    uint8_t m_from = 255;
};

} // namespace engine
