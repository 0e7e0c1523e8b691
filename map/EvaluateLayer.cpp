#include "map/EvaluateLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "map/LevelLayer.h"

bool EvaluateLayer::init(LevelLayer* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("EvaluateLayer");
    m_pOwner = owner;
    return true;
}

void EvaluateLayer::show() {
    engine::log("rating prompt: not built yet");
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f),
                                       engine::CallFunc::create([this] { m_pOwner->removeEvaluateLayer(); })));
}
