#pragma once
// Fades the node's own opacity up to 255 (opaque).

#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration) { return makeRef<FadeIn>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 255); }
    RefPtr<Action> clone() const override { return create(getDuration()); }
};

} // namespace engine
