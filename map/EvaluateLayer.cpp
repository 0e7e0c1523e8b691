/*
 * Asks the player for a rating and turns each of three buttons into a way of closing the dialog.
 * init binds the layout, the listeners and the language observer; show starts the opening frames.
 * Every button handler ends in hide, which plays the closing frames and schedules the removal.
 * That removal arrives at requestRemoval, where the owner lets go of the layer.
 */
#include "map/EvaluateLayer.h"

#include "app/common/ButtonAnimation.h"
#include "app/common/LayoutWidget.h"
#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "i18n/I18N.h"
#include "map/LevelLayer.h"

using engine::Widget;

namespace {

// Frames 0 to 65 open the dialog, 65 to 125 animate the close button while it waits, and 190 to
// 210 close it.
constexpr int kOpenEndFrame = 65, kLoopEndFrame = 125, kCloseStartFrame = 190, kCloseEndFrame = 210;

struct Caption {
    const char* name;
    int id;
    bool title;
};
constexpr Caption kCaptions[] = {{"text_title", 72, true}, {"text_title1", 73, true}, {"text_des1", 74, false},
                                 {"text_des2", 75, false}, {"text_how", 76, false}};
constexpr int kTextLow = 77, kTextHigh = 78;

// A missing label is skipped, so a layout without one still works. The font is set before the
// text, so that the text is fitted in the font of the current language.
void setCaption(engine::Node* parent, const char* name, int id, bool title) {
    auto* label = findLayoutWidget<engine::Text>(parent, name, EvaluateLayer::kLayoutName);
    if (!label) return;
    label->setFontName(title ? I18N::getTitleFont(I18N::LanguageId) : I18N::getBodyFont(I18N::LanguageId));
    setTextStringAndScale(label, id);
}

} // namespace

bool EvaluateLayer::init(LevelLayer* owner) {
    if (!Layer::init() || owner == nullptr) return false;
    setName("EvaluateLayer");
    m_pOwner = owner;
    const char* L = kLayoutName;
    engine::Node* root = loadDialogLayout(L);
    m_pActionNode = findLayoutWidget<engine::Node>(root, "acion_node", L);
    m_pBtnLow = findLayoutWidget<engine::Button>(m_pActionNode, "btn_1_4_star", L);
    m_pBtnHigh = findLayoutWidget<engine::Button>(m_pActionNode, "bnt_5star", L);
    m_pBtnClose = findLayoutWidget<engine::Button>(m_pActionNode, "btn_close", L);
    engine::Node* background = findLayoutWidget<engine::Node>(m_pActionNode, "reneging_bg", L);
    engine::Node* holder = findLayoutWidget<engine::Node>(background, "node_ani_pos", L);
    // Only the widgets that init and the handlers depend on are required; captions are left out
    // because setCaption tolerates their absence.
    if (!m_pBtnLow || !m_pBtnHigh || !m_pBtnClose || !holder) return false;
    // The character is decoration: without its data the dialog opens with an empty holder.
    if (engine::SkeletonData* data =
            LoadSkeleton::getInstance()->GetSkeletonData("spine/in_the_game/", "in_the_game.json", "in_the_game.atlas")) {
        engine::RefPtr<engine::SkeletonAnimation> character = engine::SkeletonAnimation::createWithData(data);
        character->setAnimation(0, "win", true);
        holder->addChild(character);
    }
    m_pBtnLow->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnLowTouch(s, t); });
    m_pBtnHigh->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnHighTouch(s, t); });
    m_pBtnClose->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { onBtnCloseTouch(s, t); });
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange, [this] { loadText(); });
    return true;
}

void EvaluateLayer::loadText() {
    for (const Caption& caption : kCaptions) setCaption(m_pActionNode, caption.name, caption.id, caption.title);
    // Both buttons hold a label named "text", so each search starts at its own button.
    setCaption(m_pBtnLow, "text", kTextLow, false);
    setCaption(m_pBtnHigh, "text", kTextHigh, false);
}

void EvaluateLayer::show() {
    for (int code : {kMsgPlacement3Hide, kMsgPlacement2Hide, kMsgPlacement1Show}) sendMesseageToAndroid(code);
    openDialog(0, kOpenEndFrame);
    showButtonAni(m_pBtnClose, getTimeline(), kOpenEndFrame, kLoopEndFrame);
}

// The guard keeps a call on a closed dialog from sending the host messages or scheduling a removal
// again.
void EvaluateLayer::hide() {
    if (!isShown()) return;
    for (int code : {kMsgPlacement3Hide, kMsgPlacement2Hide, kMsgPlacement1Hide}) sendMesseageToAndroid(code);
    stopButtonAni(m_pBtnClose);
    closeDialog(kCloseStartFrame, kCloseEndFrame);
    scheduleRemoval();
}

// The removal comes last because it may destroy this layer; observers are told while it still
// exists.
void EvaluateLayer::requestRemoval() {
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kTheEndOfEva);
    m_pOwner->removeEvaluateLayer();
}

void EvaluateLayer::onBtnHighTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    // The choice is recorded before the host is asked, so it does not depend on what the player
    // does on the rating page.
    setDefaultBool("rateclick", true);
    sendMesseageToAndroid(kMsgRatePrompt);
    hide();
}

// Sets the same flag as the high button, but sends the host no rating request.
void EvaluateLayer::onBtnLowTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    setDefaultBool("rateclick", true);
    hide();
}

// Leaves "rateclick" as it was, which is what allows a later prompt.
void EvaluateLayer::onBtnCloseTouch(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
}
