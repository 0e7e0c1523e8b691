#include "map/FreeGift.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "map/LevelLayer.h"

bool FreeGift::init(LevelLayer* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("FreeGift");
    m_pOwner = owner;
    return true;
}

void FreeGift::show() {
    engine::log("free gift: not built yet");
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f / 3.0f),
                                       engine::CallFunc::create([this] { m_pOwner->removeFreeGift(); })));
}
