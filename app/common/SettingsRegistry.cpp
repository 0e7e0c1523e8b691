/*
 * Holds the table of setting keys and answers which entry a concrete key belongs to. A lookup goes
 * through the table twice, first comparing plain names and then running the matcher on the
 * patterns. The matcher consumes pattern and key together from the left and calls itself where a
 * name of unknown length has to be tried at several lengths. The table is constant, so the
 * pointers and spans given out stay valid for the whole run.
 */
#include "app/common/SettingsRegistry.h"

#include <array>
#include <cctype>

namespace {

using enum SettingType;

// The array's size is deduced from the entries, so a new key needs just its own line. Where two
// patterns fit one key, the earlier line wins.
constexpr std::array kRegistry = {
    // start-up, settings and audio
    SettingInfo{"isExist0.82", Bool, 0},
    SettingInfo{"music", Bool, 1},
    SettingInfo{"sound", Bool, 1},
    SettingInfo{"language", Int, -1},
    SettingInfo{"enter_times", Int, 0},
    SettingInfo{"version", Int, 7},
    SettingInfo{"hasRun", Bool, 0},
    SettingInfo{"notshowtip", Bool, 0},
    SettingInfo{"noads", Bool, 0},
    SettingInfo{"game_bought_item", Int, -1},
    // economy, boosters and card backs
    SettingInfo{"gold", Int, 0},
    SettingInfo{"shuffleprop", Int, 0},
    SettingInfo{"jokerprop", Int, 0},
    SettingInfo{"undoprop", Int, 0},
    SettingInfo{"booster_num_%d", Int, 0},
    SettingInfo{"boost%d", Bool, 0},
    SettingInfo{"cardbacktype", Int, 1},
    SettingInfo{"havecardback%d", Bool, 0},
    SettingInfo{"game_starter_pack_bought", Int, 0},
    SettingInfo{"game_starter_pack%d_bought", Int, 0},
    SettingInfo{"bFirstPurchase", Bool, 0},
    // levels and results
    SettingInfo{"lv%dsn", Int, 0},
    SettingInfo{"lv%dtimes", Int, 0},
    SettingInfo{"swintimes", Int, 0},
    SettingInfo{"share_coin", Int, 0},
    SettingInfo{"retry_back", Bool, 0},
    SettingInfo{"guide1", Bool, 0},
    SettingInfo{"guide3", Bool, 0},
    SettingInfo{"guide6", Bool, 0},
    // map, lives, chests, piggy bank, achievements and prompts
    SettingInfo{"max_live", Int, 0},
    SettingInfo{"lastHeart", Int, 0, true},
    SettingInfo{"lastHeartTime", Int, 0},
    SettingInfo{"box_star_num", Int, 0},
    SettingInfo{"box_open_times", Int, 0},
    SettingInfo{"has_show_box%d", Bool, 0},
    SettingInfo{"collectedStarIndex", Int, 0},
    SettingInfo{"biggyBankGoldNum", Int, 0},
    SettingInfo{"biggyBankOpen", Bool, 0},
    SettingInfo{"bBiggyBankOpen", Bool, 0},
    SettingInfo{"showBiggyBankTimes", Int, 1},
    SettingInfo{"piggy_bank_full_first", Bool, 0},
    SettingInfo{"piggy_bank_full_showen", Bool, 0},
    SettingInfo{"achievementstatus%d", Int, 0},
    SettingInfo{"rate4", Bool, 0},
    SettingInfo{"rate8", Bool, 0},
    SettingInfo{"rate12", Bool, 0},
    SettingInfo{"rateclick", Bool, 0},
    SettingInfo{"auto_go_2", Bool, 0},
    SettingInfo{"auto_go_3", Bool, 0},
    SettingInfo{"bShowAsd", Bool, 0},
    SettingInfo{"first_show", Int, 0},
    SettingInfo{"inMapLevelTimes", Int, 0},
    SettingInfo{"lastPackTime", Int, 0},
    SettingInfo{"firstinlevel2", Bool, 1},
    // promotion panels
    SettingInfo{"curpage", Int, 0},
    SettingInfo{"download_img_index", Int, 0},
    SettingInfo{"bShowNewGameTimes", Int, 0},
    SettingInfo{"newGameTouchTimes_%s", Int, 0},
    SettingInfo{"enterGameTouchTimes_%s", Int, 0},
    SettingInfo{"%s_touch_times", Int, 0},
};

bool isPattern(std::string_view name) {
    return name.find("%d") != std::string_view::npos || name.find("%s") != std::string_view::npos;
}

// Matches key against pattern from the given positions; "%s" tries every
// non-empty length, so a later literal part can still match.
bool matchFrom(std::string_view pattern, std::string_view key) {
    // Both views are local copies that shrink as their fronts match; what remains is still to be
    // compared.
    while (!pattern.empty()) {
        if (pattern.starts_with("%d")) {
            // Takes the whole run of digits and never gives any back: for "lv%dsn" and "lv12sn",
            // digits is 2 and "sn" is left on both sides. A pattern with a literal digit right
            // after "%d" could therefore never match.
            size_t digits = 0;
            while (digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
            if (digits == 0) return false;
            pattern.remove_prefix(2);
            key.remove_prefix(digits);
        } else if (pattern.starts_with("%s")) {
            pattern.remove_prefix(2);
            // Longest first, down to one character. With "%s_touch_times" and "abc_touch_times",
            // lengths 15 to 4 fail and length 3 leaves "_touch_times", which matches. An empty key
            // skips the loop and fails.
            for (size_t length = key.size(); length >= 1; --length) {
                if (matchFrom(pattern, key.substr(length))) return true;
            }
            return false;
        } else {
            if (key.empty() || key.front() != pattern.front()) return false;
            pattern.remove_prefix(1);
            key.remove_prefix(1);
        }
    }
    // Key text left over after the pattern is used up means no match: "boost3x" fails against
    // "boost%d" because of the "x".
    return key.empty();
}

} // namespace

std::span<const SettingInfo> SettingsRegistry::all() { return kRegistry; }

bool SettingsRegistry::matches(std::string_view pattern, std::string_view key) {
    return matchFrom(pattern, key);
}

const SettingInfo* SettingsRegistry::find(std::string_view key) {
    for (const SettingInfo& info : kRegistry) {
        // Patterns are skipped here, so their placeholder text is not compared as a literal name.
        if (!isPattern(info.key) && key == info.key) return &info;
    }
    // Table order decides here: "newGameTouchTimes_a_touch_times" fits two patterns and gets the
    // "newGameTouchTimes_%s" entry, which is listed before "%s_touch_times".
    for (const SettingInfo& info : kRegistry) {
        if (isPattern(info.key) && matchFrom(info.key, key)) return &info;
    }
    return nullptr;
}
