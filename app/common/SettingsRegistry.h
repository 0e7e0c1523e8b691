#pragma once
// The registry of every key the game keeps in the settings store: its name
// (or name pattern), its type and the default its readers assume. The
// wrappers in Settings.h read their defaults from here, so each default is
// written in one place.
//
// Patterns: "%d" stands for a decimal number (usually a level 1 … 220),
// "%s" for a non-empty name (a promoted game's name). A concrete key is
// matched against the exact names first, then against the patterns.

#include <span>
#include <string_view>

enum class SettingType { Bool, Int };

struct SettingInfo {
    const char* key;      // exact name or pattern
    SettingType type;
    int readerDefault;    // bools: 0 or 1
    // The readers' default depends on the game's state ("lastHeart": the
    // current maximum of lives); readers must pass their own.
    bool callerDefault = false;
};

class SettingsRegistry {
public:
    // Every registered key, in the registry's order.
    static std::span<const SettingInfo> all();
    // The entry for a concrete key (exact name first, then patterns); null
    // when the key is not registered.
    static const SettingInfo* find(std::string_view key);
    // Whether a concrete key matches a pattern ("lv%dsn" matches "lv12sn").
    static bool matches(std::string_view pattern, std::string_view key);
};
