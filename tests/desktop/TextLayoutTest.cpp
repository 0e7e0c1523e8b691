#include "desktop/sdl/FontLibrary.h"
#include "desktop/sdl/SdlTextMetrics.h"
#include "desktop/sdl/TextLayout.h"
#include "engine/core/Log.h"
#include "tests/engine/services/TempFolder.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace desktop {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        m_fonts = std::make_unique<FontLibrary>();
    }
    void TearDown() override {
        // Fonts must be closed while SDL_ttf is still running, so the library goes before
        // TTF_Quit.
        m_fonts.reset();
        TTF_Quit();
    }
    // Copies the lines into strings, since breakLines gives views and the layout they came from
    // ends with this call. A width of 0 means no wrapping, so the text then breaks at newlines
    // alone.
    std::vector<std::string> lines(const std::string& face, const std::string& text, int pixels, float width) {
        TextLayout layout(*m_fonts, face, text);
        std::vector<std::string> out;
        for (std::string_view line : layout.breakLines(pixels, width)) out.emplace_back(line);
        return out;
    }
    // A missing font gives "none", so the comparison fails with a readable name instead of passing
    // null to SDL_ttf.
    std::string family(TTF_Font* font) { return font ? TTF_FontFaceFamilyName(font) : "none"; }
    std::unique_ptr<FontLibrary> m_fonts;
};

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpacesOrInsideLongWords) {
    const std::string face = "Arial";
    // Serves as a ruler: lineWidth measures the text it is handed, not the empty one given here.
    TextLayout probe(*m_fonts, face, "");
    const int twoWords = probe.lineWidth("aaa bbb", 20);
    // The limit is exactly the width of "aaa bbb", so a line that just fits is kept whole. The
    // space at the break belongs to neither line.
    EXPECT_EQ(lines(face, "aaa bbb ccc", 20, twoWords), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(lines(face, "aaa bbb\nccc", 20, 0), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(lines(face, "one\n\ntwo", 20, 0), (std::vector<std::string>{"one", "", "two"}));
    // A word wider than the line breaks between characters; every piece fits.
    const int narrow = probe.lineWidth("wwww", 20);
    std::vector<std::string> pieces = lines(face, "wwwwwwwwww", 20, narrow);
    // Ten letters with room for four need at least three lines: 4 + 4 + 2.
    ASSERT_GE(pieces.size(), 3u);
    std::string joined;
    for (const std::string& p : pieces) {
        EXPECT_LE(probe.lineWidth(p, 20), narrow);
        joined += p;
    }
    // Joined again, the pieces give the word back, so no letter is lost, doubled or replaced by a
    // hyphen.
    EXPECT_EQ(joined, "wwwwwwwwww");
    // Never between a letter and its combining mark.
    for (const std::string& p : lines(face, "e\xCC\x81" "e\xCC\x81" "e\xCC\x81" "e\xCC\x81", 20, 1))
        EXPECT_EQ(p, "e\xCC\x81");
}

TEST_F(TextLayoutTest, ArabicRunsRightToLeftWithItsNumberLeftToRight) {
    // "عدد 25 ورقة": the first word ends up rightmost, the number in the middle reads 25.
    const std::string text = "\xD8\xB9\xD8\xAF\xD8\xAF 25 \xD9\x88\xD8\xB1\xD9\x82\xD8\xA9";
    TextLayout layout(*m_fonts, "Arial", text);
    EXPECT_TRUE(layout.isRightToLeft());
    std::vector<TextRun> runs = layout.layoutLine(text, 24);
    // Runs come in the order seen from left to right, so the last word of the text is runs[0]. The
    // spaces stay with the Arabic runs, which is why those are searched for the word while the
    // number must match exactly.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NE(runs[0].text.find("\xD9\x88\xD8\xB1\xD9\x82\xD8\xA9"), std::string::npos);
    EXPECT_TRUE(runs[0].rightToLeft);
    EXPECT_EQ(runs[1].text, "25");
    EXPECT_FALSE(runs[1].rightToLeft);
    EXPECT_NE(runs[2].text.find("\xD8\xB9\xD8\xAF\xD8\xAF"), std::string::npos);
    EXPECT_STREQ(runs[2].script, "Arab");
    EXPECT_EQ(family(runs[2].font), "Noto Sans Arabic");
    EXPECT_LT(runs[0].x, runs[1].x);
    EXPECT_LT(runs[1].x, runs[2].x);
}

TEST_F(TextLayoutTest, EachScriptGetsAFontThatHasIt) {
    // face is the font a game text asks for, family the one it should really get. The same face
    // leads to different families, because the script of the text counts too.
    struct Case {
        const char* face;
        const char* text;
        const char* family;
        const char* script;
    };
    const Case cases[] = {
        {"Arial", "Score", "Noto Sans", "Latn"},
        {"junegull.ttf", "Score", "Comfortaa", "Latn"},
        {"CoopaBlacka.ttf", "Level", "League Spartan", "Latn"},
        {"Arial", "\xD0\xA1\xD1\x87\xD1\x91\xD1\x82", "Noto Sans", "Cyrl"},                     // Счёт
        {"Arial", "\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\x95\xE0\xA5\x8B\xE0\xA4\xB0", "Noto Sans Devanagari", "Deva"}, // स्कोर
        {"Arial", "\xE3\x82\xB9\xE3\x82\xB3\xE3\x82\xA2", "Noto Sans CJK JP", "Kana"},           // スコア
        {"Arial", "\xE5\x88\x86\xE6\x95\xB0", "Noto Sans CJK SC", "Hani"},                       // 分数
        {"Arial", "\xEC\xA0\x90\xEC\x88\x98", "Noto Sans CJK KR", "Hang"},                       // 점수
        {"some-other.ttf", "Score", "Noto Sans", "Latn"},                                         // the default face
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout layout(*m_fonts, c.face, c.text);
        std::vector<TextRun> runs = layout.layoutLine(c.text, 24);
        // Must stop here on failure, as the checks below read runs[0].
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(family(runs[0].font), c.family);
        EXPECT_STREQ(runs[0].script, c.script);
        EXPECT_GT(runs[0].width, 0);
    }
}

TEST_F(TextLayoutTest, MetricsCountLinesAtTheHeadlessLineHeightAndRespectTheWidth) {
    SdlTextMetrics metrics(*m_fonts);
    EXPECT_EQ(metrics.measure("", "Arial", 30, 0), engine::Size());
    engine::Size two = metrics.measure("two\nlines", "junegull.ttf", 30, 0);
    // Two lines of 1.2 times the font size: 2 * 1.2 * 30 = 72.
    EXPECT_FLOAT_EQ(two.height, 2 * 1.2f * 30);
    engine::Size wrapped = metrics.measure("a few words that wrap", "junegull.ttf", 30, 150);
    EXPECT_LE(wrapped.width, 150);
    // At least three lines, or 108, so the text really wrapped and did not merely report a narrow
    // width.
    EXPECT_GE(wrapped.height, 3 * 1.2f * 30);
    // Half the size measures about half as wide.
    float big = metrics.measure("Shuffle", "junegull.ttf", 40, 0).width;
    float small = metrics.measure("Shuffle", "junegull.ttf", 20, 0).width;
    // Not exactly half, since glyph widths are rounded differently at each size.
    EXPECT_NEAR(small / big, 0.5f, 0.03f);
}

TEST_F(TextLayoutTest, BrokenMapLinesAreSkippedAndMissingFilesFallBack) {
    // Three ways for a line to be useless: a font file that does not exist, an unknown form, and
    // an entry without its path. None of them may stop the loading or leave the text without a
    // font.
    m_fonts->loadMap("face Arial regular /nowhere/font.ttf\n"
                     "nonsense line\n"
                     "face Arial bold\n");
    TextLayout layout(*m_fonts, "Arial", "Score");
    std::vector<TextRun> runs = layout.layoutLine("Score", 24);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(family(runs[0].font), "DejaVu Sans"); // the last resort
}

// A face whose files are all missing, and a font file that is garbage: each
// is logged once, whatever the sizes asked and the fonts closed between.
TEST_F(TextLayoutTest, MissingAndUnreadableFontsAreLoggedOnce) {
    TempFolder folder;
    const std::string garbage = folder.write("garbage.ttf", std::string(3000, '\x5a'));
    m_fonts->loadMap("face junegull.ttf bold /nowhere/junegull.ttf\n"
                     "face CoopaBlacka.ttf bold " + garbage + "\n");
    std::vector<std::string> log;
    engine::setLogSink([&log](const std::string& line) { log.push_back(line); });
    for (int pixels : {18, 24, 36}) {
        for (const char* face : {"junegull.ttf", "CoopaBlacka.ttf"}) {
            std::vector<TextRun> runs = TextLayout(*m_fonts, face, "Play").layoutLine("Play", pixels);
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(family(runs[0].font), "DejaVu Sans") << face; // drawn all the same
        }
        m_fonts->closeAll();
    }
    engine::setLogSink({});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("\"junegull.ttf\""), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("cannot open font " + garbage), std::string::npos) << log[1];
}

} // namespace
} // namespace desktop
