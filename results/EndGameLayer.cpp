/*
 * Runs the dialog that asks whether to quit a level. The init method builds the widgets from the
 * layout and connects both buttons to the two touch handlers. Both handlers do nothing unless the
 * dialog is shown and both close it, but giving up also queues a notification, while declining
 * talks directly to the owning GameLayer. Captions are set once at build and again through the
 * language observer, over the same label pointers.
 */
#include "results/EndGameLayer.h"

#include "app/common/LoadSkeleton.h"
#include "app/common/Notifications.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "i18n/I18N.h"
#include "app/common/LayoutWidget.h"
#include "table/GameLayer.h"

using engine::Widget;

namespace {

// Text ids.
constexpr int kTextTitle = 44;       // "Quit Level?"
constexpr int kTextDescription = 45; // "you will lose one try!"
constexpr int kTextYes = 46;
constexpr int kTextNo = 47;

// Character states of the table.
constexpr int kCharacterIdle = 1;
constexpr int kCharacterWorried = 4;

} // namespace

bool EndGameLayer::init(GameLayer* owner) {
    // The owner is kept as a plain pointer and used without a null check when the player declines,
    // so a dialog with no owner is refused here.
    if (!Layer::init() || owner == nullptr) return false;
    setName("EndGameLayer");
    m_pGameLayer = owner;

    engine::Node* root = loadDialogLayout(kLayout);

    auto* screen = findLayoutWidget<engine::Node>(root, "action_node", kLayout);
    if (!screen) return false;
    m_pBtnYes = findLayoutWidget<engine::Button>(screen, "btn_yes", kLayout);
    m_pBtnNo = findLayoutWidget<engine::Button>(screen, "btn_no", kLayout);
    m_pTitle = findLayoutWidget<engine::Text>(screen, "text_title", kLayout);
    m_pDescription = findLayoutWidget<engine::Text>(screen, "text_des", kLayout);
    engine::Node* poseHolder = findLayoutWidget<engine::Node>(screen, "lose_pose", kLayout);
    // The two captions are looked up inside the buttons, so the buttons must be known to exist
    // before the search goes on. A layout that lacks any of these widgets makes init fail before a
    // listener or observer is registered.
    if (!m_pBtnYes || !m_pBtnNo || !m_pTitle || !m_pDescription || !poseHolder) return false;
    m_pYesText = findLayoutWidget<engine::Text>(m_pBtnYes, "text", kLayout);
    m_pNoText = findLayoutWidget<engine::Text>(m_pBtnNo, "text", kLayout);
    if (!m_pYesText || !m_pNoText) return false;

    engine::RefPtr<engine::SkeletonAnimation> pose = engine::SkeletonAnimation::createWithData(
        LoadSkeleton::getInstance()->GetSkeletonData("spine/in_the_game/", "in_the_game.json", "in_the_game.atlas"));
    pose->setPosition({0, 0});
    // Loops the pose on track 0 for as long as the node runs, whether the dialog is open or not,
    // since neither show nor hide touches it.
    pose->setAnimation(0, "poor", true);
    poseHolder->addChild(pose);
    // The local reference ends with init. From then on this plain pointer relies on the holder,
    // which received the pose as its child.
    m_pPose = pose.get();

    m_pBtnYes->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnGiveUpTouch(sender, type); });
    m_pBtnNo->addTouchEventListener(
        [this](engine::Ref* sender, Widget::TouchEventType type) { onBtnPlayTouch(sender, type); });

    // Writes to all four labels without checking them, so it has to come after the null checks
    // above.
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, Notifications::kLanguageChange,
                                                            [this] { onChangeLanguage(); });
    return true;
}

void EndGameLayer::show() {
    openDialog(0, kOpenEndFrame);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowNewGameBtnNode);
}

void EndGameLayer::hide() { closeDialog(kCloseStartFrame, kCloseEndFrame); }

void EndGameLayer::onBtnGiveUpTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    hide();
    // The notification waits kGiveUpDelay after the closing animation has been started, so the two
    // overlap instead of the result replacing the dialog at once. The callback captures nothing
    // and so needs none of the dialog's members when it fires.
    runAction(engine::Sequence::create(engine::DelayTime::create(kGiveUpDelay), engine::CallFunc::create([] {
                                           engine::NotificationCenter::getInstance()->postNotification(
                                               Notifications::kShowClearLayer);
                                       })));
}

void EndGameLayer::onBtnPlayTouch(engine::Ref* /*sender*/, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED || !isShown()) return;
    playSoundEffect("Button");
    // The mood is read at the moment of the tap, not remembered from when the dialog opened: a
    // worried table gives state 4, any other gives state 1.
    m_pGameLayer->showInTheGameSkeletonState(m_pGameLayer->isWorried() ? kCharacterWorried : kCharacterIdle);
    hide();
}

void EndGameLayer::loadText() {
    const char* body = I18N::getBodyFont(I18N::LanguageId);
    m_pTitle->setFontName(I18N::getTitleFont(I18N::LanguageId));
    // The description and both button captions share the body font; only the title has its own.
    for (engine::Text* label : {m_pDescription, m_pYesText, m_pNoText}) label->setFontName(body);
    setTextStringAndScale(m_pTitle, kTextTitle);
    setTextStringAndScale(m_pDescription, kTextDescription);
    setTextStringAndScale(m_pYesText, kTextYes);
    setTextStringAndScale(m_pNoText, kTextNo);
}
