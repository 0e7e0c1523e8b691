/*
 * Picks the game's language from a process-wide override or, failing that, from the locale
 * environment variables, reducing a locale name to two letters.
 */
#include "engine/services/System.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
// A function-local static is built on first use, so callers need not care about static
// initialization order.
std::string& languageOverride() {
    static std::string code;
    return code;
}
} // namespace

std::string System::languageCodeFromLocale(const std::string& locale) {
    if (locale.size() < 2 || !std::isalpha(static_cast<unsigned char>(locale[0])) ||
        !std::isalpha(static_cast<unsigned char>(locale[1])))
        return "en";
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2])))
        return "en"; // three-letter codes and words like "POSIX"
    std::string code{static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
                      static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
    return code;
}

std::string System::getLanguageCode() {
    if (!languageOverride().empty()) return languageOverride();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even if it names no language: LC_ALL=C with
        // LANG=de_DE gives "en".
        if (value && *value) return languageCodeFromLocale(value);
    }
    return "en";
}

void System::setLanguageCode(const std::string& code) { languageOverride() = code; }

} // namespace engine
