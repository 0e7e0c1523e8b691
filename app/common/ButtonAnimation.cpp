/*
 * Starts a timeline loop from a delayed action on the node, so one stop call covers both.
 */
#include "app/common/ButtonAnimation.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"
#include "engine/ui/ActionTimeline.h"

void showButtonAni(engine::Node* node, engine::ActionTimeline* timeline, int from, int to) {
    if (!node || !timeline) return;
    // The callback fires after this call has returned, so it keeps its own counted reference to
    // the timeline.
    engine::RefPtr<engine::ActionTimeline> held(timeline);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(from / 60.0f),
                                             engine::CallFunc::create([held, from, to] {
                                                 held->gotoFrameAndPlay(from, to, true);
                                             })));
}

void stopButtonAni(engine::Node* node) {
    if (node) node->stopAllActions();
}
