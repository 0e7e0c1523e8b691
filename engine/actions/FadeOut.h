#pragma once
// Fades the node's own opacity down to 0 (transparent).

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration) { return makeRef<FadeOut>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 0); }
    RefPtr<Action> clone() const override { return create(getDuration()); }
};

} // namespace engine
