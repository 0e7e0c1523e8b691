#pragma once
// The game's side of the host bridge: free functions in both directions and
// the slots through which the host's answers come back.
//
// Outgoing requests go to the installed Host (none installed: they do
// nothing). Incoming answers never touch a screen: they store a value in a
// slot, and the screens poll the slots from their frame updates and consume
// them. Slots are atomics; the functions marked "any thread" may be called
// by a host thread, everything else belongs to the game thread.

#include "host/Host.h"

// --- installation -----------------------------------------------------------

// Installs the host that receives outgoing requests (not owned; null = none).
void setHost(Host* host);
Host* getHost();

// --- outgoing ---------------------------------------------------------------

// Sends a message code (MessageCode.h) to the host, except that the
// placement codes 20 … 25 are dropped and the interstitial (3) is sent only
// once level 1 has been won ("lv1sn" > 0) and while "noads" is false.
void sendMesseageToAndroid(int code);
// A statistics event name; a null name is dropped.
void sendStatistics(const char* event);
// A link of a promoted game, handed to the host unchanged; null is dropped.
void openURL(const char* url);
// Four integers passed through to the host.
void sendGameMesseageToAndroid(int a, int b, int c, int d);
// Passed through to the splash activity.
void notifyJavaLoadFinish(int value);
// Shorthand for sendMesseageToAndroid(kMsgRewardedVideo).
void showAd();

// --- rewarded video ---------------------------------------------------------

// canShowAd() and the host's last status report was "ready".
bool isVideoReady();
// A rewarded video was watched to the end and no screen consumed it yet.
bool isVideoWatched();
// Consumes the watched video (the screen grants its reward once).
void setVideoWatchedRead();
// Any thread: the host reports a video watched to the end.
void notifyVideoWatched();
// Any thread: the host reports the video status; only 1 means ready.
void notifyVideoStatus(int status);

// --- purchases --------------------------------------------------------------

// At start, once the settings store is ready and before a host thread may
// report: restores a purchase that was reported but not applied before the
// process ended ("game_bought_item"), and notes the store's file for
// reports from host threads.
void initBoughtItemParam();
// The host reports product number `product` bought. The pending slot keeps
// only the last report; it is stored under "game_bought_item" before this
// returns, so it survives the process ending.
void notifyItemBought(int product);
// Any thread: like notifyItemBought, for hosts calling from a thread of
// their own. With a file store the report is stored before this returns,
// through a connection of the calling thread's own, and the slot is written
// while that connection holds the store's lock (so it cannot fall between a
// grant and its clearing, see resetBoughtItemParam). When that cannot be
// done (an in-memory store, a store that stays locked past its time-out)
// only the slot is written here, and the game thread stores the copy at the
// next getBoughtItemParm() or dispatchHostCallbacks(), whichever comes first.
void reportItemBought(int product);
// The pending product number, -1 when none.
int getBoughtItemParm();
// Marks the purchase last read by getBoughtItemParm() applied: the slot and
// "game_bought_item" go back to -1. A purchase reported after that read
// (from another thread) stays pending instead of being lost. A grant runs
// the read, the grant's own writes and this reset inside one store
// transaction: reports from host threads then land wholly before or after.
void resetBoughtItemParam();
// After a grant whose store transaction failed (so nothing of it, the
// reset included, was stored): `product` is pending again in the slot,
// unless a newer report has taken the slot since.
void restoreBoughtItemParam(int product);

// --- the game's own big promotion panel --------------------------------------

// Any thread: the host asks for the game's own big promotion panel; the
// argument is ignored.
void notifyShowOurBigAd(int ignored = 0);
// 1 when such a request is pending, else 0.
int getShowOurBigAdParm();
void resetShowOurBigAdParm();

// --- callbacks delivered on the game thread -----------------------------------

// Any thread: the host's notices that post "videoPlayed" and "videoReady".
void reportVideoPlayed();
void reportVideoReady();
// Any thread: the splash activity asks for the card models to be built.
void requestInitCards();
// The function that builds the card model cache; a request that arrives
// before one is set is kept until then.
void setInitCardsHandler(void (*handler)());

// Game thread, once per frame (the application schedules it): stores a
// purchase reported from another thread, posts the pending notices, runs a
// pending card-model request and lets the host run its own timers.
void dispatchHostCallbacks(float dt);

// Back to the start state (no host, empty slots); the store is untouched.
void resetHostBridge();
