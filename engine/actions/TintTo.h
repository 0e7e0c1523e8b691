#pragma once
// Tints the node's own colour to a colour.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Math.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, Color3B color) { return makeRef<TintTo>(duration, color); }
    static RefPtr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return makeRef<TintTo>(duration, Color3B{r, g, b});
    }
    bool init(float duration, Color3B color);

    void startWithTarget(Node* target) override;
    void update(double t) override;
    RefPtr<Action> clone() const override;

private:
    Color3B m_from, m_to;
};

} // namespace engine
