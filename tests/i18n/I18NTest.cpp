/*
 * Checks the table of translated texts, the box sizes that go with it, and the rules that pick a
 * language and its fonts. The table is one flat array addressed by text id and language, so the
 * tests walk it cell by cell and hold every column against the English one. Two helpers carry that
 * comparison: a UTF-8 checker, which has a test of its own, and a collector of printf conversions.
 * Lookups depend on the global I18N::LanguageId, which the CurrentLanguage fixture puts back.
 */
#include "i18n/I18N.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Strict UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last byte needed, so this guards the reads below. For
        // "a\xE4\xB8", i is 1 and extra 2: 3 >= 3, cut short.
        if (i + extra >= s.size()) return false; // truncated
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs each length, indexed by extra; a smaller one is
        // overlong. C0 AF decodes to 0x2F, below 0x80. The other limits catch ED A0 80, which
        // gives 0xD800, and F4 90 80 80, which gives 0x110000.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// The printf conversions of a text, in order ("%d", "%%", …).
std::vector<std::string> conversions(std::string_view s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') continue;
        size_t j = i + 1;
        while (j < s.size() && std::string_view("-+ #0123456789.lhz").find(s[j]) != std::string_view::npos) ++j;
        // Takes the conversion letter at j as well. For "%%" j is the second sign, and going on
        // from j keeps it from starting a conversion of its own. With a lone "%" at the end,
        // substr stops at the end of the text.
        out.emplace_back(s.substr(i, j + 1 - i));
        i = j;
    }
    return out;
}

const char* entry(int id, int language) {
    // Rows are ids and columns are languages: id 2 in language 1 is at 2 * kLanguageCount + 1.
    // Nothing is checked here, so callers must keep both in range.
    return I18N::Text[id * I18N::kLanguageCount + language];
}

} // namespace

TEST(Utf8Check, RejectsMalformedSequences) {
    EXPECT_TRUE(isValidUtf8("Plein \xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x83\x8F"));
    for (std::string_view bad : {"\x80", "\xC3", "a\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(isValidUtf8(bad)) << testing::PrintToString(std::string(bad));
}

TEST(TextTable, EveryLanguageFillsEveryIdLikeEnglish) {
    for (int id = 0; id < I18N::kTextCount; ++id) {
        const std::string_view english = entry(id, I18N::English);
        const auto englishBreaks = std::count(english.begin(), english.end(), '\n');
        for (int language = 0; language < I18N::kLanguageCount; ++language) {
            SCOPED_TRACE("id " + std::to_string(id) + ", language " + std::to_string(language));
            ASSERT_NE(entry(id, language), nullptr);
            const std::string_view text = entry(id, language);
            // An id without text must be empty in every language, and there is then nothing to
            // compare.
            if (!I18N::hasText(id)) {
                EXPECT_TRUE(text.empty());
                continue;
            }
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(isValidUtf8(text));
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), englishBreaks);
            // The caller passes the same arguments whatever the language, so a missing, changed or
            // reordered conversion would make printf read the wrong ones.
            EXPECT_EQ(conversions(text), conversions(english));
        }
    }
    // Shows that the collector finds something at all; if it always returned an empty list, the
    // comparisons above would pass for any text.
    EXPECT_EQ(conversions(entry(98, I18N::English)), std::vector<std::string>{"%d"});
}

TEST(TextTable, ColumnsFollowLanguageIds) {
    // "Languages" (id 68) names each column's language.
    const std::vector<std::pair<int, std::string_view>> languages = {
        {I18N::English, "Languages"}, {I18N::Portuguese, "Idiomas"}, {I18N::Spanish, "Idiomas"},
        {I18N::French, "Langues"},    {I18N::Arabic, "اللغات"},      {I18N::Japanese, "言語"},
        {I18N::German, "Sprachen"},   {I18N::Korean, "언어"},        {I18N::Hindi, "भाषाएँ"},
        {I18N::Chinese, "语言"},      {I18N::Russian, "Языки"},
    };
    for (const auto& [language, text] : languages) EXPECT_EQ(entry(68, language), text) << language;
    EXPECT_STREQ(entry(0, I18N::English), "PLAY GAME");
    EXPECT_STREQ(entry(125, I18N::English), "Free");
    EXPECT_STREQ(entry(130, I18N::English), "Cards");
    EXPECT_STREQ(entry(130, I18N::German), "Karten");
    EXPECT_STREQ(entry(134, I18N::English), "OFF");
}

TEST(TextTable, BoxesCoverTheIdsWithTextOnly) {
    for (int id = 0; id < I18N::kTextCount; ++id) {
        const engine::Size box = aptSize[id];
        if (I18N::hasText(id)) {
            EXPECT_GT(box.width, 0) << id;
            EXPECT_GT(box.height, 0) << id;
        } else {
            // An id without text needs exactly 0 by 0, so a size left behind for a removed text is
            // noticed too.
            EXPECT_EQ(box, engine::Size(0, 0)) << id;
        }
    }
    EXPECT_EQ(aptSize[0], engine::Size(270, 49));
    EXPECT_EQ(aptSize[65], engine::Size(70, 49));
    EXPECT_EQ(aptSize[124], engine::Size(475, 188));
}

class CurrentLanguage : public testing::Test {
protected:
    // LanguageId is global, and without this a test would leave its last value, such as 42, to
    // those that follow.
    void TearDown() override { I18N::LanguageId = I18N::English; }
};

TEST_F(CurrentLanguage, LookupsReadTheCurrentColumnAndNeverFail) {
    I18N::LanguageId = I18N::Russian;
    EXPECT_STREQ(getTextStringByIdx(98), "Осталось карт: %d");
    EXPECT_STREQ(getTextStringByIdx(126), "");
    EXPECT_STREQ(getTextStringByIdx(130), "Карты");
    // Ids below 0, past the end or in a gap give an empty string, never a null pointer, so the
    // result can be used unchecked.
    for (int id : {-1, 129, 135, 100000}) EXPECT_STREQ(getTextStringByIdx(id), "") << id;
    for (int language : {-1, 11, 42}) {
        I18N::LanguageId = language;
        // A language outside the table falls back to the English column and not to an empty text.
        EXPECT_STREQ(getTextStringByIdx(69), "Done") << language;
    }
}

TEST(FontRule, SystemFontForArabicJapaneseKoreanHindiChineseRussian) {
    // Runs past both ends of the language ids, because an unknown language must get the bundled
    // fonts too. German (6) lies between system-font languages and keeps the bundled ones.
    for (int language = -2; language <= 12; ++language) {
        const bool arial = language == 4 || language == 5 || (language >= 7 && language <= 10);
        SCOPED_TRACE(language);
        EXPECT_EQ(I18N::usesSystemFont(language), arial);
        EXPECT_STREQ(I18N::getBodyFont(language), arial ? "Arial" : "junegull.ttf");
        EXPECT_STREQ(I18N::getTitleFont(language), arial ? "Arial" : "CoopaBlacka.ttf");
    }
}

TEST(StartupLanguage, SystemCodesMapToLanguages) {
    // Case and anything after the two-letter code make no difference, and unknown or too short
    // codes give English. "hi" also gives English although the table has a Hindi column.
    const std::vector<std::pair<std::string_view, int>> cases = {
        {"zh", 9}, {"fr", 3}, {"de", 6}, {"es", 2}, {"ru", 10}, {"ko", 7}, {"ja", 5}, {"pt", 1},
        {"ar", 4}, {"en", 0}, {"it", 0}, {"nl", 0}, {"hu", 0},  {"hi", 0}, {"pt_BR", 1},
        {"zh-Hans", 9}, {"DE", 6}, {"", 0}, {"p", 0},
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(I18N::languageFromSystemCode(code), language) << '"' << code << '"';
}

TEST(StartupLanguage, AStoredChoiceWinsOverTheDevice) {
    EXPECT_EQ(I18N::chooseStartupLanguage(-1, "pt"), I18N::Portuguese);
    EXPECT_EQ(I18N::chooseStartupLanguage(-1, "hi"), I18N::English);
    EXPECT_EQ(I18N::chooseStartupLanguage(I18N::German, "fr"), I18N::German);
    EXPECT_EQ(I18N::chooseStartupLanguage(I18N::Hindi, "ja"), I18N::Hindi);
    // -1 stands for no stored choice. English is 0, so a stored English must count as a choice and
    // not be taken for a missing one.
    EXPECT_EQ(I18N::chooseStartupLanguage(I18N::English, "ru"), I18N::English);
}
