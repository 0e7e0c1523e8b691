#pragma once
// What the four promotion widgets (NewGameBtnNode, NodeSettingMoresGame,
// NodeBigMoresGame, NodeMoresGame) share: how a promoted game is named and
// counted, how its picture is asked for and shown, its badge, what a tap
// does, and how a scene takes a widget over.
//
// Names: a game's file name is the part of its iconUrl after the last "/";
// its key is the file name up to its first ".". Counters are ints of the
// settings store under a prefix or suffix and the key; tapped flags are
// bools under the whole file name.

#include "promo/GameInfo.h"
#include "promo/ImageNotificationCenter.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {
class ClippingNode;
class SkeletonAnimation;
class Sprite;
} // namespace engine

// --- names and the persisted marks ----------------------------------------------

// The key of a game: its file name up to, not including, its first ".".
std::string promoGameKey(const GameInfo& info);
// The records of `feed` (at most `capacity`, in feed order) whose file name
// is not `skipped`.
std::vector<GameInfo> promoCandidates(const std::vector<GameInfo>& feed, size_t capacity, const char* skipped);

// A tap counter (prefix + key + suffix, default 0).
int getPromoCounter(const std::string& prefix, const GameInfo& info, const std::string& suffix = {});
// Raises that counter by one (it only grows; it stops at the int's largest value).
void raisePromoCounter(const std::string& prefix, const GameInfo& info, const std::string& suffix = {});

// The tapped flag of the more-games panel, kept under the game's whole file
// name. A file name that is empty or is one of the game's own settings
// (a registered key or pattern: "noads", "gold", "lv3sn" ...) has no flag:
// the game reads as untapped and marking it changes nothing, so a feed
// cannot write the game's settings.
bool isPromoTapped(const GameInfo& info);
void markPromoTapped(const GameInfo& info);

// --- pictures ------------------------------------------------------------------------

// Asks the picture cache for the game's picture into `node` (see
// ImageDownloader); the callback may run before this returns.
void requestPromoPicture(engine::Ref* target, ImageCallback callback, const GameInfo& info, engine::Node* node);
// The game's cached picture; null when the cache has none.
engine::RefPtr<engine::SpriteFrame> cachedPromoPicture(const GameInfo& info);
// Scales the node so that its content fills `size` (nothing for a node
// without a size).
void fitToSize(engine::Node* node, engine::Size size);
// Puts `frame` on the sprite, fitted to `size`.
void putPicture(engine::Sprite* sprite, engine::SpriteFrame* frame, engine::Size size);
// The game's cached picture put on the sprite; false (the sprite keeps what
// it shows) when the cache has none.
bool putCachedPicture(engine::Sprite* sprite, const GameInfo& info, engine::Size size);

// A clipping node at `position` whose stencil is the picture `mask` (not
// inverted, alpha threshold 0.5), holding a picture sprite that starts as
// the mask itself; *picture receives that sprite.
engine::RefPtr<engine::ClippingNode> createPictureClip(const std::string& mask, engine::Vec2 position,
                                                       engine::Sprite** picture);

// --- badges ------------------------------------------------------------------------

// The badge of a game never tapped: the skeleton "spine/ad_free/" (free.json,
// free.atlas) from LoadSkeleton, anchored in its middle at `position`, at
// `scale`, time scale 0.9, hidden.
engine::RefPtr<engine::SkeletonAnimation> createPromoBadge(engine::Vec2 position, float scale);
// Plays `animation` ("free" or "new") from its start, looping.
void restartPromoBadge(engine::SkeletonAnimation* badge, const char* animation);

// --- the widgets' single instances ---------------------------------------------------------

// The widget in `instance`, built (W::create) and retained on first use.
template <class W>
W* promoInstance(W*& instance) {
    if (!instance) {
        engine::RefPtr<W> made = W::create();
        instance = made.get();
        instance->retain(); // kept for the process
    }
    return instance;
}
// Lets a widget go: its observers, schedules and actions stop, it leaves
// its parent and is released. Nothing for null.
void releasePromoNode(engine::Node* node);
// Lets the widget in `instance` go (tests, the driver's sessions);
// `instance` is null afterwards, so the next use builds a new one.
template <class W>
void releasePromoInstance(W*& instance) {
    engine::Node* node = instance;
    instance = nullptr;
    releasePromoNode(node);
}

// --- taps and scenes -----------------------------------------------------------------

// Sends the statistics event, then hands the game's link to the host.
void openPromoGame(const GameInfo& info, const char* statistic);

// A scene takes a widget over: the widget leaves its old parent (its
// actions and schedules are kept) and joins `parent` at z order `z`.
void takeOverPromoWidget(engine::Node* widget, engine::Node* parent, int z);
