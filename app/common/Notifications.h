#pragma once
// The named notifications screens send each other (no payload, delivered
// synchronously by engine::NotificationCenter to every observer).

#include <array>

namespace Notifications {

inline constexpr const char* kLanguageChange = "languageChange";           // reload texts
inline constexpr const char* kEaseShowMoney = "easeshowmoney";             // animate coin counters
inline constexpr const char* kShowMoney = "showmoney";                     // show coin counters at once
inline constexpr const char* kShowGoldShop = "showGoldShop";               // open the coin shop
inline constexpr const char* kPropFlush = "propflush";                     // refresh booster counts
inline constexpr const char* kUseShuffleProp = "useshuffleprop";           // table: use a shuffle
inline constexpr const char* kUseJokerProp = "usejokerprop";               // table: use a joker
inline constexpr const char* kShowClearLayer = "showClearLayer";           // table: show the result screen
inline constexpr const char* kShowPiggyBankFull = "showPiggyBankFull";
inline constexpr const char* kShowPiggyBankBuySuccess = "showPiggyBankBuySuccess";
inline constexpr const char* kUpdatePiggyBankState = "updatePiggyBankState";
inline constexpr const char* kClosePiggyBank = "close_piggy_bank";
inline constexpr const char* kFlushHeart = "flushHeart";                   // map: refresh lives
inline constexpr const char* kCardIconChange = "cardIconChange";           // card back changed
inline constexpr const char* kGameTargetVisbleChange = "GameTargetVisbleChange";
inline constexpr const char* kHasCompleteAchievement = "hascompleteachievement";
inline constexpr const char* kClearCompleteAchievement = "clearcompleteachievement";
inline constexpr const char* kShowTargetLayer = "showTargetLayer";
inline constexpr const char* kShowMaxTargetLayer = "showMaxTargetLayer";
inline constexpr const char* kTheEndOfEva = "theEndOfEva";                 // rating prompt closed
inline constexpr const char* kCloseNewGameBtnNode = "closeNewGameBtnNode"; // a popup closed
inline constexpr const char* kShowNewGameBtnNode = "ShowNewGameBtnNode";
inline constexpr const char* kShowOurBigAd = "showOurBigAd";               // host asked for our panel
inline constexpr const char* kBigAddClose = "big_add_close";
inline constexpr const char* kMoreGamesNumChange = "more_games_num_change";
inline constexpr const char* kGamesInfoRefresh = "gamesInfoRefresh";       // promotion feeds arrived
inline constexpr const char* kMoresGamesInfoRefresh = "moresGamesInfoRefresh";
inline constexpr const char* kBigMoresGamesInfoRefresh = "bigMoresGamesInfoRefresh";
inline constexpr const char* kSettingMoresGamesInfoRefresh = "settingMoresGamesInfoRefresh";
inline constexpr const char* kShowAdInfoRefresh = "ShowAdInfoRefresh";
inline constexpr const char* kVideoPlayed = "videoPlayed";                 // host notices; nobody listens
inline constexpr const char* kVideoReady = "videoReady";

// Every name above.
inline constexpr std::array kAll = {
    kLanguageChange, kEaseShowMoney, kShowMoney, kShowGoldShop, kPropFlush, kUseShuffleProp,
    kUseJokerProp, kShowClearLayer, kShowPiggyBankFull, kShowPiggyBankBuySuccess,
    kUpdatePiggyBankState, kClosePiggyBank, kFlushHeart, kCardIconChange, kGameTargetVisbleChange,
    kHasCompleteAchievement, kClearCompleteAchievement, kShowTargetLayer, kShowMaxTargetLayer,
    kTheEndOfEva, kCloseNewGameBtnNode, kShowNewGameBtnNode, kShowOurBigAd, kBigAddClose,
    kMoreGamesNumChange, kGamesInfoRefresh, kMoresGamesInfoRefresh, kBigMoresGamesInfoRefresh,
    kSettingMoresGamesInfoRefresh, kShowAdInfoRefresh, kVideoPlayed, kVideoReady,
};

} // namespace Notifications
