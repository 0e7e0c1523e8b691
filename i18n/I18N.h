#pragma once
// The game's texts: one table of 135 text ids × 11 languages, the box each
// text id is fitted into, the current language, the font rule, and the
// choice of a language at start-up.
//
// Ids 0 … 125 are the game's original texts, 126 … 129 are reserved and
// empty, and 130 … 134 are captions added after them (hasText tells which
// ids hold text).
//
// Screens never keep strings of their own: they name a text id and show it
// with setTextStringAndScale, which reads the current language. Lookups
// never fail: a text id outside 0 … 134 reads as an empty string, and a
// current language outside 0 … 10 reads the English column.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class Text;
}

// Which scene runs: 0 title (LoginLayer), 1 map (LevelLayer), 2 table
// (GameLayer). Each scene sets it when it is built; dialogs shared by
// several scenes read it to find their owner.
extern int gameType;

class I18N {
public:
    static constexpr int kTextCount = 135;         // ids 0 … 134
    static constexpr int kFilledTextCount = 126;   // ids 0 … 125 hold the original texts
    static constexpr int kFirstAddedTextId = 130;  // ids 130 … 134 hold the added ones; 126 … 129 are empty
    static constexpr int kLanguageCount = 11;    // ids 0 … 10, the column order below

    enum Language : int32_t {
        English = 0,
        Portuguese = 1,
        Spanish = 2,
        French = 3,
        Arabic = 4,
        Japanese = 5,
        German = 6,
        Korean = 7,
        Hindi = 8,
        Chinese = 9,
        Russian = 10,
    };

    // Languages drawn with the system font "Arial", as a bit set over
    // language ids: 4, 5, 7, 8, 9 and 10.
    static constexpr uint32_t kSystemFontLanguages = 0x7b0;

    // The UTF-8 text of `id` in `language` is entry id × 11 + language.
    // Constant from program load on; ids 126 … 129 are "" in every language.
    static const std::array<const char*, kTextCount * kLanguageCount> Text;

    // The current language, read by every lookup. Set at start-up and by the
    // language dialog's "Done"; stays within 0 … 10 unless other code stores
    // something else, which lookups then treat as English.
    static int32_t LanguageId;

    static constexpr bool isValidLanguage(int language) { return language >= 0 && language < kLanguageCount; }
    static constexpr bool isValidTextId(int id) { return id >= 0 && id < kTextCount; }
    // The id holds a text (and a box): 0 … 125 and 130 … 134.
    static constexpr bool hasText(int id) {
        return (id >= 0 && id < kFilledTextCount) || (id >= kFirstAddedTextId && id < kTextCount);
    }

    // The text of `id` in `language`; "" for an id outside 0 … 134, the
    // English text for a language outside 0 … 10. Never null.
    static const char* getText(int id, int language);

    // Whether every label of `language` uses the system font "Arial"
    // (false for ids outside 0 … 10, which show English).
    static constexpr bool usesSystemFont(int language) {
        return isValidLanguage(language) && ((kSystemFontLanguages >> language) & 1u) != 0;
    }
    // Font of every label but titles: "Arial" or "junegull.ttf".
    static const char* getBodyFont(int language);
    // Font of title labels: "Arial" or "CoopaBlacka.ttf".
    static const char* getTitleFont(int language);

    // The language a device language maps to, from the first two letters of
    // its ISO 639-1 code ("pt-BR" and "PT" read as "pt"): zh 9, fr 3, de 6,
    // es 2, ru 10, ko 7, ja 5, pt 1, ar 4, everything else 0 (English).
    // Hindi (8) is never chosen this way.
    static int languageFromSystemCode(std::string_view code);

    // The language to run with at start-up: the stored "language" value when
    // it is not -1 (taken unchanged), otherwise the device's language through
    // languageFromSystemCode. The caller stores nothing back.
    static int chooseStartupLanguage(int storedLanguage, std::string_view systemCode);
};

// The box (width × height, design points) each text id is fitted into by
// setTextStringAndScale; 0 × 0 for ids 126 … 129. Constant.
extern const std::array<engine::Size, I18N::kTextCount> aptSize;

// The current-language text of `id`, unfitted, as a C string that lives for
// the whole process ("" for an id outside 0 … 134). Id 98 is a printf
// format with one "%d".
const char* getTextStringByIdx(int id);

// Shows the current-language text of `id` on `label` and scales the label
// uniformly so that its content fits the id's box: the scale is the smaller
// of box width / content width and box height / content height, so a short
// text grows until it touches the box and a long one shrinks into it.
// Nothing happens for a null label; the string is set but the scale is left
// alone when the text measures zero on a side (an empty text) or the box is
// empty (ids 126 … 129) or the id lies outside the table.
void setTextStringAndScale(engine::Text* label, int id);
