/*
 * Builds the text table at compile time and answers every text, font and start-up language query
 * from it and a few fixed rules. The language headers each supply one column, and buildTable()
 * interleaves them with the added rows. Labels go through setTextStringAndScale, which reads
 * LanguageId, fetches the text through getText and fits it to the id's box in aptSize. A change of
 * LanguageId therefore shows only on labels that are set again afterwards.
 */
#include "i18n/I18N.h"

#include "i18n/texts/AddedTexts.h"
#include "i18n/texts/Arabic.h"
#include "i18n/texts/Chinese.h"
#include "i18n/texts/English.h"
#include "i18n/texts/French.h"
#include "i18n/texts/German.h"
#include "i18n/texts/Hindi.h"
#include "i18n/texts/Japanese.h"
#include "i18n/texts/Korean.h"
#include "i18n/texts/Portuguese.h"
#include "i18n/texts/Russian.h"
#include "i18n/texts/Spanish.h"

#include "engine/ui/Text.h"

#include <algorithm>

int gameType = 0;

int32_t I18N::LanguageId = I18N::English;

namespace {

using i18n_texts::TextColumn;

// The text headers and the class declare these counts separately; a mismatch would shift ids or
// run past the table, so it stops the build.
static_assert(i18n_texts::kFilledTextCount == I18N::kFilledTextCount);
static_assert(i18n_texts::kFirstAddedTextId == I18N::kFirstAddedTextId);
static_assert(i18n_texts::kFirstAddedTextId + i18n_texts::kAddedTextCount == I18N::kTextCount);

// The language columns in language-id order.
constexpr std::array<const TextColumn*, I18N::kLanguageCount> kColumns = {
    &i18n_texts::kEnglish, &i18n_texts::kPortuguese, &i18n_texts::kSpanish, &i18n_texts::kFrench,
    &i18n_texts::kArabic,  &i18n_texts::kJapanese,   &i18n_texts::kGerman,  &i18n_texts::kKorean,
    &i18n_texts::kHindi,   &i18n_texts::kChinese,    &i18n_texts::kRussian,
};

// Entries left out of an array initializer become null, so a column that is too short is caught
// here instead of handing a null string to a label.
constexpr bool columnsComplete() {
    for (const TextColumn* column : kColumns)
        for (const char* text : *column)
            if (text == nullptr) return false;
    for (const i18n_texts::AddedTextRow& row : i18n_texts::kAddedTexts)
        for (const char* text : row)
            if (text == nullptr) return false;
    return true;
}
static_assert(columnsComplete(), "a language header lacks texts for some ids");

// Interleaves the columns and the added rows into id × 11 + language; the
// reserved ids stay "".
constexpr std::array<const char*, I18N::kTextCount * I18N::kLanguageCount> buildTable() {
    // With 11 languages, id 2 in French (3) lands at 2 × 11 + 3 = 25, and added row 0, id 130,
    // starts at 1430.
    std::array<const char*, I18N::kTextCount * I18N::kLanguageCount> table{};
    // The fresh table holds null pointers; filling it with "" first is what keeps the reserved ids
    // readable as strings.
    for (const char*& entry : table) entry = "";
    for (int language = 0; language < I18N::kLanguageCount; ++language)
        for (int id = 0; id < I18N::kFilledTextCount; ++id)
            table[id * I18N::kLanguageCount + language] = (*kColumns[language])[id];
    for (int row = 0; row < i18n_texts::kAddedTextCount; ++row)
        for (int language = 0; language < I18N::kLanguageCount; ++language)
            table[(I18N::kFirstAddedTextId + row) * I18N::kLanguageCount + language] =
                i18n_texts::kAddedTexts[row][language];
    return table;
}

} // namespace

// Initialized at compile time, so even constructors of other static objects can look up texts.
constinit const std::array<const char*, I18N::kTextCount * I18N::kLanguageCount> I18N::Text = buildTable();

// Indexed by text id, so the order must follow the ids, and the empty boxes of 126 to 129 must
// stay to keep 130 onwards in place.
constinit const std::array<engine::Size, I18N::kTextCount> aptSize = {{
    {270, 49}, {270, 49}, {90, 37},   {290, 49}, {290, 49}, {290, 49},   // 0-5
    {290, 49}, {123, 37}, {100, 29},  {80, 21},  {80, 21},  {345, 49},   // 6-11
    {120, 34}, {171, 35}, {188, 62},  {150, 31}, {150, 31}, {150, 31},   // 12-17
    {150, 31}, {150, 31}, {150, 31},  {150, 31}, {150, 93}, {160, 62},   // 18-23
    {160, 62}, {160, 62}, {160, 62},  {175, 62}, {200, 84}, {330, 59},   // 24-29
    {400, 62}, {270, 48}, {95, 40},   {155, 60}, {100, 34}, {110, 34},   // 30-35
    {340, 34}, {330, 36}, {150, 49},  {300, 55}, {340, 70}, {210, 53},   // 36-41
    {470, 111}, {210, 53}, {350, 61}, {375, 34}, {130, 49}, {130, 49},   // 42-47
    {320, 61}, {155, 46}, {150, 48},  {150, 46}, {150, 46}, {340, 56},   // 48-53
    {290, 59}, {460, 34}, {290, 59},  {460, 34}, {290, 59}, {460, 34},   // 54-59
    {290, 59}, {460, 34}, {290, 59},  {460, 34}, {450, 72}, {70, 49},    // 60-65
    {340, 56}, {130, 48}, {220, 34},  {143, 47}, {220, 34}, {220, 34},   // 66-71
    {330, 40}, {340, 40}, {431, 30},  {431, 30}, {440, 39}, {170, 44},   // 72-77
    {170, 44}, {300, 33}, {220, 31},  {220, 31}, {350, 55}, {75, 24},    // 78-83
    {170, 49}, {300, 67}, {270, 61},  {220, 58}, {330, 55}, {350, 53},   // 84-89
    {200, 53}, {190, 64}, {190, 64},  {190, 96}, {430, 48}, {350, 55},   // 90-95
    {180, 49}, {355, 39}, {430, 34},  {250, 46}, {330, 55}, {290, 49},   // 96-101
    {290, 49}, {150, 47}, {150, 47},  {480, 47}, {350, 61}, {410, 50},   // 102-107
    {470, 111}, {470, 111}, {420, 44}, {500, 148}, {310, 55}, {150, 52}, // 108-113
    {470, 52}, {235, 53}, {225, 46},  {225, 46}, {95, 40},  {350, 61},   // 114-119
    {225, 42}, {200, 59}, {385, 88},  {210, 67}, {475, 188}, {70, 36},   // 120-125
    {0, 0},    {0, 0},    {0, 0},     {0, 0},                            // 126-129
    {70, 26},  {200, 44}, {230, 40},  {64, 30},  {64, 30},               // 130-134
}};

const char* I18N::getText(int id, int language) {
    // The id is checked before the language, so a bad id gives "" whatever the language is.
    if (!isValidTextId(id)) return "";
    if (!isValidLanguage(language)) language = English;
    return Text[id * kLanguageCount + language];
}

const char* I18N::getBodyFont(int language) {
    return usesSystemFont(language) ? "Arial" : "junegull.ttf";
}

const char* I18N::getTitleFont(int language) {
    return usesSystemFont(language) ? "Arial" : "CoopaBlacka.ttf";
}

int I18N::languageFromSystemCode(std::string_view code) {
    // Both of the first two characters are read below, so a shorter code has to leave here.
    if (code.size() < 2) return English;
    // Changes ASCII letters only, which keeps the result independent of the process locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const char two[2] = {lower(code[0]), lower(code[1])};
    const std::string_view prefix(two, 2);
    struct Mapping {
        std::string_view code;
        int language;
    };
    static constexpr Mapping kMappings[] = {
        {"zh", Chinese}, {"fr", French},   {"de", German},     {"es", Spanish}, {"ru", Russian},
        {"ko", Korean},  {"ja", Japanese}, {"pt", Portuguese}, {"ar", Arabic},
    };
    for (const Mapping& mapping : kMappings)
        if (mapping.code == prefix) return mapping.language;
    return English;
}

int I18N::chooseStartupLanguage(int storedLanguage, std::string_view systemCode) {
    // Only -1 counts as not stored. Another value outside the language range, such as 42, is
    // returned as it is, and lookups then show English.
    return storedLanguage != -1 ? storedLanguage : languageFromSystemCode(systemCode);
}

const char* getTextStringByIdx(int id) {
    return I18N::getText(id, I18N::LanguageId);
}

void setTextStringAndScale(engine::Text* label, int id) {
    if (label == nullptr) return;
    // Set before measuring, because the scale must come from the new text and not from the label's
    // previous one.
    label->setString(getTextStringByIdx(id));
    // Must precede the aptSize access, which an invalid id would index out of bounds; the label
    // has already been emptied by then.
    if (!I18N::isValidTextId(id)) return;
    const engine::Size content = label->getContentSize();
    const engine::Size box = aptSize[id];
    // Avoids a division by zero for an empty text, and a scale of 0 for an empty box, which would
    // make the label vanish.
    if (content.width <= 0 || content.height <= 0 || box.width <= 0 || box.height <= 0) return;
    // For a 290 × 49 box, content of 580 × 70 gives 0.5 and 0.7, so 0.5 is used and the width just
    // fits; content of 100 × 35 gives 2.9 and 1.4, so it grows by 1.4.
    label->setScale(std::min(box.width / content.width, box.height / content.height));
}
