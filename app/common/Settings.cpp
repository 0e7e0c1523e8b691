/*
 * Puts registry defaults in front of the settings store. A getter without a default looks one up
 * by key and passes it to its two-argument overload, which asks the store. The piggy bank and
 * chest functions are fixed keys on top of these.
 */
#include "app/common/Settings.h"

#include "app/common/SettingsRegistry.h"
#include "engine/core/Log.h"
#include "engine/services/UserDefault.h"

#include <set>

namespace {

// The registry's default for key; logs a key without one once per process.
int registeredDefault(const char* key, int fallback) {
    const SettingInfo* info = SettingsRegistry::find(key);
    // "lastHeart" is registered but has callerDefault set, so it goes on to the log line and the
    // fallback, as an unknown key does.
    if (info && !info->callerDefault) return info->readerDefault;
    static std::set<std::string> reported;
    // insert().second is true just for a key not yet in the set. Concrete keys count separately,
    // so two unregistered level keys give two lines.
    if (reported.insert(key).second) {
        engine::log(info ? "settings: \"%s\" is read without the caller's default" : "settings: unregistered key \"%s\"",
                    key);
    }
    return fallback;
}

} // namespace

// The default is worked out before the store is read, so an unregistered key is logged even when a
// value is stored for it.
int getDefaultInt(const char* key) { return getDefaultInt(key, registeredDefault(key, 0)); }

int getDefaultInt(const char* key, int defaultValue) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, defaultValue);
}

void setDefaultInt(const char* key, int value) { engine::UserDefault::getInstance()->setIntegerForKey(key, value); }

bool getDefaultBool(const char* key) { return getDefaultBool(key, registeredDefault(key, 0)); }

bool getDefaultBool(const char* key, int defaultValue) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, defaultValue != 0);
}

void setDefaultBool(const char* key, bool value) { engine::UserDefault::getInstance()->setBoolForKey(key, value); }

std::string settingKey(const char* pattern, int number) {
    std::string key = pattern;
    // For "lv%dsn" and 12, at is 2 and the two characters there become "12", giving "lv12sn". A
    // pattern without "%d" comes back unchanged.
    size_t at = key.find("%d");
    if (at != std::string::npos) key.replace(at, 2, std::to_string(number));
    return key;
}

int getBiggyBankGold() { return getDefaultInt("biggyBankGoldNum"); }
void setBiggyBankGold(int gold) { setDefaultInt("biggyBankGoldNum", gold); }
int getBoxStarNum() { return getDefaultInt("box_star_num"); }
void setBoxStarNum(int stars) { setDefaultInt("box_star_num", stars); }
int getBoxOpenTimes() { return getDefaultInt("box_open_times"); }
void setBoxOpenTimes(int times) { setDefaultInt("box_open_times", times); }
