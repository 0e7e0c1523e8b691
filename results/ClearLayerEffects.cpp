// The win screen's effects: the stars coming in, their coins flying into
// the piggy bank, the piggy figure, and the share reward.

#include "results/ClearLayer.h"

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "app/common/Sound.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "host/HostBridge.h"
#include "host/MessageCode.h"
#include "map/PiggyBank.h"
#include "app/common/LayoutWidget.h"

#include <climits>
#include <string>

using engine::Vec2;
using engine::Vec3;

namespace {

// A star grows in from this scale to its resting one.
constexpr float kStarStartScale = 4;
constexpr float kStarEndScale = 1.1f;
constexpr float kStarRevealSeconds = 0.5f;

// Star coins fly from the star into the piggy bank along a curve.
constexpr Vec2 kPiggyCoinTarget{348, 706};
constexpr Vec2 kPiggyCoinControl{348, 806};
constexpr float kCoinFlightSeconds = 0.8f;
constexpr float kCoinSpinSeconds = 0.8f;
constexpr float kCoinSpinDegrees = 720;
constexpr float kCoinScale = 5;
constexpr float kEffectGlobalZ = 2;
constexpr int kCoinSpinTag = 1;
// A coin the full piggy bank refuses bounces off and falls away.
constexpr Vec2 kRefusedControl1{420, 780};
constexpr Vec2 kRefusedControl2{295, 550};
constexpr Vec2 kRefusedEnd{240, 240};
// The coins label rises over the star before it follows the coin.
constexpr float kLabelRise = 100;
constexpr float kLabelRiseSeconds = 0.5f;
constexpr float kLabelWaitSeconds = 0.2f;

// Piggy figure timing, seconds.
constexpr float kPiggyFirstNewStarWait = 1.5f;
constexpr float kPiggyNoNewStarWait = 1.2f;
constexpr float kPiggyNewStarInterval = 1;

// The share reward coin's flight to the coin counter.
constexpr Vec2 kShareCoinStart{254.25f, 402.57f};
constexpr Vec2 kShareCoinEnd{482, 1226};
constexpr Vec2 kShareCoinControl1{254.25f, 102.57f};
constexpr Vec2 kShareCoinControl2{482, 1126};
constexpr float kShareCoinFadeSeconds = 0.2f;

engine::RefPtr<engine::CallFunc> call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }

} // namespace

// --- stars ----------------------------------------------------------------------

void ClearLayer::runStarReveals() {
    // One sequence on the layer times the whole show: counting starts at 0.5 s and the stars
    // appear at 1.5, 2.5 and 3.5 s. With fewer stars it simply ends earlier.
    engine::FiniteTimeActions steps;
    steps.push_back(engine::DelayTime::create(kScoreCountDelay));
    steps.push_back(call([this] { m_bScoreCounting = true; }));
    for (int i = 0; i < m_nStars; ++i) {
        steps.push_back(engine::DelayTime::create(kStarInterval));
        steps.push_back(call([this, i] { revealStar(i); }));
    }
    runAction(engine::Sequence::create(std::move(steps)));
}

void ClearLayer::revealStar(int i) {
    engine::Node* star = m_apStars[i];
    star->setVisible(true);
    star->setScale(kStarStartScale);
    star->runAction(engine::Sequence::create(engine::ScaleTo::create(kStarRevealSeconds, kStarEndScale),
                                             call([this, i] { onStarLanded(i); })));
}

void ClearLayer::onStarLanded(int i) {
    engine::Node* star = m_apStars[i];
    playSoundEffect(("stars_" + std::to_string(i + 1)).c_str());
    for (auto [file, seconds] : {std::pair{"particle/p_winstar3.plist", 0.5f}, std::pair{"particle/won_light.plist", 3.0f}}) {
        engine::RefPtr<engine::ParticleSystem> particles = engine::ParticleSystem::create(file);
        particles->setDuration(seconds);
        particles->setAutoRemoveOnFinish(true);
        // The particles go into the star's parent because the star's position is given in that
        // parent's space.
        particles->setPosition(star->getPosition());
        star->getParent()->addChild(particles);
    }
    // Stars count from 0, so those below the old count were already earned. With 1 old star and 3
    // now, coins fly for the second and third star only.
    if (i >= m_nOldStars && m_bPiggyOpen) flyStarCoin(i);
}

void ClearLayer::flyStarCoin(int i) {
    engine::Node* star = m_apStars[i];
    const Vec2 from = convertToNodeSpace(star->getParent()->convertToWorldSpace(star->getPosition()));
    const Vec2 control(from.x, from.y + 300);

    engine::Node* coin = m_apStarCoinModels[i];
    coin->setPosition3D(Vec3(from.x, from.y, 0));
    coin->setRotation3D(Vec3(90, 0, 0));
    coin->setScale(kCoinScale);
    coin->setGlobalZOrder(kEffectGlobalZ);
    coin->setVisible(true);
    engine::RefPtr<engine::RepeatForever> spin =
        engine::RepeatForever::create(engine::RotateBy::create(kCoinSpinSeconds, Vec3(kCoinSpinDegrees, 0, 0)));
    spin->setTag(kCoinSpinTag);
    coin->runAction(spin);
    coin->runAction(engine::Sequence::create(
        engine::BezierTo::create(kCoinFlightSeconds, control, kPiggyCoinControl, kPiggyCoinTarget),
        call([this, i] { onStarCoinArrived(i); })));

    const int coins = m_anStarCoins[i];
    engine::RefPtr<engine::TextAtlas> label =
        engine::TextAtlas::create("/" + std::to_string(coins), "img/number02.png", 36, 46, "/");
    label->setPosition(from);
    label->setGlobalZOrder(kEffectGlobalZ);
    label->setVisible(!m_aPiggyPours[i].refused);
    addChild(label);
    label->runAction(engine::Sequence::create(
        engine::MoveTo::create(kLabelRiseSeconds, Vec2(from.x, from.y + kLabelRise)),
        engine::DelayTime::create(kLabelWaitSeconds),
        engine::BezierTo::create(kCoinFlightSeconds, control, kPiggyCoinControl, kPiggyCoinTarget),
        engine::RemoveSelf::create()));
}

void ClearLayer::onStarCoinArrived(int i) {
    engine::Node* coin = m_apStarCoinModels[i];
    playSoundEffect("add_coin");
    coin->setVisible(false);
    engine::NotificationCenter::getInstance()->postNotification(Notifications::kEaseShowMoney);
    const PiggyPour& pour = m_aPiggyPours[i];
    if (pour.refused) {
        coin->setVisible(true);
        coin->runAction(engine::Sequence::create(
            engine::BezierTo::create(kCoinFlightSeconds, kRefusedControl1, kRefusedControl2, kRefusedEnd),
            engine::Hide::create(), call([coin] { coin->stopActionByTag(kCoinSpinTag); })));
    } else {
        coin->stopActionByTag(kCoinSpinTag);
    }
    showPiggyGold(pour.after);
    for (int n = 0; n < pour.notices; ++n)
        engine::NotificationCenter::getInstance()->postNotification(Notifications::kShowPiggyBankFull);
}

void ClearLayer::showPiggyGold(int gold) { setLabelString(m_pPiggyGold, std::to_string(gold)); }

// --- the piggy figure -------------------------------------------------------------

void ClearLayer::runBiggyBankAni(float delay, int newStars) {
    engine::SkeletonAnimation* piggy = m_pPiggyFigure;
    engine::FiniteTimeActions steps;
    // With a delay of 0.6 s and 3 new stars, "animation1" starts at 0.6 s, "animation2" at 2.1,
    // 3.1 and 4.1 s, each about 0.1 s after a star lands, and "standy" at 5.1 s. Without new stars
    // the wait is shorter and "standy" starts at 1.8 s.
    steps.push_back(engine::DelayTime::create(delay));
    steps.push_back(call([piggy] {
        piggy->setVisible(true);
        piggy->setAnimation(0, "animation1", false);
    }));
    steps.push_back(engine::DelayTime::create(newStars > 0 ? kPiggyFirstNewStarWait : kPiggyNoNewStarWait));
    for (int n = 0; n < newStars; ++n) {
        steps.push_back(call([piggy] { piggy->setAnimation(0, "animation2", false); }));
        steps.push_back(engine::DelayTime::create(kPiggyNewStarInterval));
    }
    steps.push_back(call([piggy] { piggy->setAnimation(0, "standy", true); }));
    piggy->runAction(engine::Sequence::create(std::move(steps)));
}

// --- sharing --------------------------------------------------------------------

void ClearLayer::onBtnShareTouch(engine::Ref* /*sender*/, engine::Widget::TouchEventType type) {
    if (!canAct(type)) return;
    playSoundEffect("ButtonShow");
    sendMesseageToAndroid(kMsgShareGame);
    // The share message goes out on every accepted tap, but the reward hangs on the badge. Hiding
    // the badge before the 2.2 s wait makes a second tap stop here, so only one payment is
    // scheduled.
    if (!m_pSpriteCoin->isVisible()) return;
    m_pSpriteCoin->setVisible(false);
    if (getDefaultInt("share_coin") == kShareCoins) return;
    runAction(engine::Sequence::create(engine::DelayTime::create(kShareRewardDelay), call([this] { addShareCoins(); })));
}

void ClearLayer::addShareCoins() {
    if (getDefaultInt("share_coin") == kShareCoins) return;
    {
        // Paid with its mark, in one transaction, before the flight: leaving
        // or the program ending loses nothing and pays nothing twice.
        engine::UserDefault::Transaction reward;
        setDefaultInt("share_coin", kShareCoins);
        const int gold = getDefaultInt("gold");
        setDefaultInt("gold", gold > INT_MAX - kShareCoins ? INT_MAX : gold + kShareCoins);
        reward.commit();
    }

    engine::RefPtr<engine::Sprite> coin = engine::Sprite::create("images/img_common/coins.png");
    coin->setPosition(kShareCoinStart);
    addChild(coin);
    const float seconds = kShareCoinStart.distance(kShareCoinEnd) / 1000;
    coin->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(
            engine::BezierTo::create(seconds, kShareCoinControl1, kShareCoinControl2, kShareCoinEnd)),
        engine::FadeOut::create(kShareCoinFadeSeconds), call([] {
            engine::NotificationCenter::getInstance()->postNotification(Notifications::kEaseShowMoney);
        }),
        engine::RemoveSelf::create()));
}
