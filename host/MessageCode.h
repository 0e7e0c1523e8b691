#pragma once
// The requests the game sends to the host application, one integer each
// (the only argument of CJni.tesseraSendMessage). Products: a request
// kMsgBuyProduct + n asks the host to sell product n, which it reports back
// through notifyItemBought(n) once paid.

enum MessageCode : int {
    kMsgRateGame = 0,       // rate the game in the store (title screen)
    kMsgShareGame = 1,      // share the game
    kMsgQuitApp = 2,        // quit the application
    kMsgInterstitial = 3,   // show an interstitial ad; gated by the bridge
    kMsgMoreGames = 7,      // the host's more-games offer
    kMsgRewardedVideo = 8,  // play a rewarded video

    // Ad placements shown and withdrawn as screens open and close; the
    // bridge drops all six, they never reach the host.
    kMsgPlacement1Show = 20,
    kMsgPlacement1Hide = 21,
    kMsgPlacement2Show = 22, // settings panel without the game's own promotion
    kMsgPlacement2Hide = 23,
    kMsgPlacement3Show = 24, // title, shop, quick buy, achievements
    kMsgPlacement3Hide = 25,

    kMsgRatePrompt = 30,     // rate button of the rating prompt
    kMsgBuyProduct = 50,     // + product number 1 … 15
    kMsgRankingList = 101,

    // Statistics, + level number 1 … 220.
    kMsgLevelStarted = 20000,
    kMsgLevelWon = 30000,
    kMsgLevelLost = 40000,
};

// Product numbers the host can sell (codes 51 … 65).
constexpr int kFirstProduct = 1;
constexpr int kLastProduct = 15;

// True for the six placement codes that the bridge discards.
constexpr bool isPlacementCode(int code) {
    return code >= kMsgPlacement1Show && code <= kMsgPlacement3Hide;
}

// The product a purchase request asks for, or 0 when code is no purchase.
constexpr int productOfBuyCode(int code) {
    int product = code - kMsgBuyProduct;
    return product >= kFirstProduct && product <= kLastProduct ? product : 0;
}
