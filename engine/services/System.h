#pragma once
// Facts about the machine the game runs on.

#include <string>

namespace engine {

class System {
public:
    // Two lower-case letters: the override when set, else the language of
    // LC_ALL, LC_MESSAGES or LANG (first one set), "en" when none names one.
    static std::string getLanguageCode();
    // Overrides the system language; an empty code restores it.
    static void setLanguageCode(const std::string& code);
    // "pt_BR.UTF-8" → "pt", "de" → "de"; "C", "POSIX", empty or malformed → "en".
    static std::string languageCodeFromLocale(const std::string& locale);
};

} // namespace engine
