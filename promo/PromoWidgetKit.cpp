/*
 * Names, counts, draws and moves promoted games' widgets through free functions that keep no state
 * of their own. The file name taken from a game's iconUrl leads to its counters, its tapped flag
 * and its cached picture, so a game whose icon is renamed starts again with fresh marks. Pictures
 * are requested through requestPromoPicture or looked up by cachedPromoPicture, then placed by
 * putPicture. A widget retained by promoInstance moves between scenes with takeOverPromoWidget and
 * ends in releasePromoNode.
 */
#include "promo/PromoWidgetKit.h"

#include "promo/ImageDownloader.h"
#include "promo/PictureCache.h"

#include "app/common/LoadSkeleton.h"
#include "app/common/Settings.h"
#include "app/common/SettingsRegistry.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/Sprite.h"
#include "host/HostBridge.h"

#include <climits>

namespace {

constexpr const char* kBadgeFolder = "spine/ad_free/";
constexpr const char* kBadgeJson = "free.json";
constexpr const char* kBadgeAtlas = "free.atlas";
constexpr float kBadgeTimeScale = 0.9f;
constexpr float kMaskAlphaThreshold = 0.5f;

// For the file name "abc.v2.png", an empty prefix and the suffix "_touch_times", the key is
// "abc_touch_times". Icons that differ only after the first dot share a counter.
std::string counterKey(const std::string& prefix, const GameInfo& info, const std::string& suffix) {
    return prefix + promoGameKey(info) + suffix;
}

// The settings key of the tapped flag; empty when the game has none.
std::string tappedKey(const GameInfo& info) {
    std::string name = promoFileName(info.iconUrl);
    if (name.empty() || SettingsRegistry::find(name)) return {};
    return name;
}

std::string pictureName(const GameInfo& info) {
    return PictureCache::cacheName(promoFileName(info.iconUrl), info.iconUrl);
}

} // namespace

std::string promoGameKey(const GameInfo& info) {
    const std::string name = promoFileName(info.iconUrl);
    // Without a dot, find gives npos and substr takes the whole name; a name that starts with a
    // dot has an empty key.
    return name.substr(0, name.find('.'));
}

// capacity limits the records looked at, not those returned: with 10 records, a capacity of 4 and
// the skipped name once among the first four, 3 come back. skipped must not be null, as it is
// compared with a std::string.
std::vector<GameInfo> promoCandidates(const std::vector<GameInfo>& feed, size_t capacity, const char* skipped) {
    std::vector<GameInfo> out;
    for (size_t i = 0; i < feed.size() && i < capacity; ++i)
        if (promoFileName(feed[i].iconUrl) != skipped) out.push_back(feed[i]);
    return out;
}

int getPromoCounter(const std::string& prefix, const GameInfo& info, const std::string& suffix) {
    return getDefaultInt(counterKey(prefix, info, suffix).c_str(), 0);
}

void raisePromoCounter(const std::string& prefix, const GameInfo& info, const std::string& suffix) {
    const std::string key = counterKey(prefix, info, suffix);
    const int count = getDefaultInt(key.c_str(), 0);
    // A negative stored value restarts at 1, so -5 becomes 1 while 7 becomes 8. At INT_MAX nothing
    // is written, which avoids signed overflow.
    if (count < INT_MAX) setDefaultInt(key.c_str(), count < 0 ? 1 : count + 1);
}

bool isPromoTapped(const GameInfo& info) {
    const std::string key = tappedKey(info);
    return !key.empty() && getDefaultBool(key.c_str(), 0);
}

void markPromoTapped(const GameInfo& info) {
    const std::string key = tappedKey(info);
    if (!key.empty()) setDefaultBool(key.c_str(), true);
}

void requestPromoPicture(engine::Ref* target, ImageCallback callback, const GameInfo& info, engine::Node* node) {
    ImageDownloader::create()->SendHttpRequest(target, std::move(callback), info.iconUrl, node,
                                               promoFileName(info.iconUrl));
}

engine::RefPtr<engine::SpriteFrame> cachedPromoPicture(const GameInfo& info) {
    return ImageNotificationCenter::getSpriteFromWriteablePath(pictureName(info));
}

void fitToSize(engine::Node* node, engine::Size size) {
    if (!node) return;
    const engine::Size own = node->getContentSize();
    // Keeps the division below from a zero size; the node's scale stays as it was.
    if (own.width <= 0 || own.height <= 0) return;
    // Each axis is scaled by itself, so proportions may change: a 206 × 430 picture fitted to 412
    // × 430 gets the scales 2 and 1.
    node->setScale(size.width / own.width, size.height / own.height);
}

void putPicture(engine::Sprite* sprite, engine::SpriteFrame* frame, engine::Size size) {
    if (!sprite || !frame) return;
    // The frame goes on first because fitToSize works from the sprite's content size, which
    // follows the frame.
    sprite->setSpriteFrame(frame);
    fitToSize(sprite, size);
}

bool putCachedPicture(engine::Sprite* sprite, const GameInfo& info, engine::Size size) {
    engine::RefPtr<engine::SpriteFrame> frame = cachedPromoPicture(info);
    if (!frame) return false;
    putPicture(sprite, frame.get(), size);
    return true;
}

engine::RefPtr<engine::ClippingNode> createPictureClip(const std::string& mask, engine::Vec2 position,
                                                       engine::Sprite** picture) {
    engine::RefPtr<engine::ClippingNode> clip = engine::ClippingNode::create(engine::Sprite::create(mask).get());
    clip->setInverted(false);
    clip->setAlphaThreshold(kMaskAlphaThreshold);
    clip->setPosition(position);
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(mask);
    clip->addChild(sprite);
    // A plain pointer without a reference of its own: it is good only while the clip, or another
    // owner, holds the sprite.
    if (picture) *picture = sprite.get();
    return clip;
}

engine::RefPtr<engine::SkeletonAnimation> createPromoBadge(engine::Vec2 position, float scale) {
    engine::RefPtr<engine::SkeletonAnimation> badge = engine::SkeletonAnimation::createWithData(
        LoadSkeleton::getInstance()->GetSkeletonData(kBadgeFolder, kBadgeJson, kBadgeAtlas));
    badge->setAnchorPoint({0.5f, 0.5f});
    badge->setPosition(position);
    badge->setScale(scale);
    badge->setTimeScale(kBadgeTimeScale);
    badge->setVisible(false);
    return badge;
}

void restartPromoBadge(engine::SkeletonAnimation* badge, const char* animation) {
    if (!badge) return;
    // Clearing first stops whatever is playing on the other tracks too, as setAnimation replaces
    // track 0 alone.
    badge->clearTracks();
    badge->setAnimation(0, animation, true);
}

void openPromoGame(const GameInfo& info, const char* statistic) {
    sendStatistics(statistic);
    openURL(info.linkUrl.c_str());
}

void takeOverPromoWidget(engine::Node* widget, engine::Node* parent, int z) {
    if (!widget || !parent) return;
    // Already in place: only the z order changes, so the widget does not leave and re-enter the
    // scene.
    if (widget->getParent() == parent) {
        widget->setLocalZOrder(z);
        return;
    }
    // Holds the widget across the move, since the old parent's reference may be the last one.
    engine::RefPtr<engine::Node> keep = widget;
    // false leaves out the cleanup that would stop the widget's actions and schedules.
    if (widget->getParent()) widget->removeFromParentAndCleanup(false);
    parent->addChild(widget, z);
}

// The final release pairs with the retain in promoInstance, so this may run only once for each
// retain. That reference also keeps the node alive while it leaves its parent, which is why
// release comes last.
void releasePromoNode(engine::Node* node) {
    if (!node) return;
    engine::NotificationCenter::getInstance()->removeAllObservers(node);
    node->unscheduleAllCallbacks();
    node->stopAllActions();
    node->removeFromParent();
    node->release();
}
