#pragma once
// Tints the node's own colour to a colour: a TintBy whose steps are added
// to black.

#include "engine/actions/TintBy.h"

namespace engine {

class TintTo : public TintBy {
public:
    static RefPtr<TintTo> create(float duration, Color3B color) { return makeRef<TintTo>(duration, color); }
    static RefPtr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b) {
        return makeRef<TintTo>(duration, Color3B{r, g, b});
    }
    bool init(float duration, Color3B color) { return TintBy::init(duration, color.r, color.g, color.b); }

    RefPtr<Action> clone() const override;

protected:
    Color3B measuredFrom(Color3B /*start*/) const override { return Color3B::black(); }
};

} // namespace engine
