#include "UiTestSupport.h"

#include "engine/ui/HeadlessTextMetrics.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

using namespace engine;
using engine::test::RecordingRenderer;
using engine::test::UiTest;

namespace {

TEST(HeadlessTextMetrics, MeasuresByCodePointLineAndWrap) {
    // Size 20: "a" 11, "H" 13, "i" 6, space 6, CJK 20 wide; lines 24 high.
    struct Case {
        const char* text;
        float maxWidth;
        Size expected;
    };
    const Case cases[] = {
        {"", 0, {0, 0}},
        {"Hi", 0, {19, 24}},
        {"\xE4\xB8\xAD\xE6\x96\x87", 0, {40, 24}},          // two CJK ideographs
        {"\xED\x95\x9C", 0, {20, 24}},                      // one Hangul syllable
        {"a\nbb", 0, {22, 48}},                             // the widest line counts
        {"a\n", 0, {11, 48}},                               // a trailing line break starts a line
        {"aaa aaa", 0, {72, 24}},
        {"aaa aaa", 50, {33, 48}},                          // wraps at the space
        {"aaaaaaaaaa", 50, {44, 72}},                       // a long word breaks between letters
        {"\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87", 50, {40, 48}}, // CJK breaks anywhere
        {"\xFF", 0, {11, 24}},                              // a bad byte counts as one character
    };
    HeadlessTextMetrics metrics;
    for (const Case& c : cases) {
        Size s = metrics.measure(c.text, "junegull.ttf", 20, c.maxWidth);
        EXPECT_NEAR(s.width, c.expected.width, 1e-3) << c.text;
        EXPECT_NEAR(s.height, c.expected.height, 1e-3) << c.text;
    }
}

// Fixed metrics: 10 per byte, 30 per line, to see that labels use what is installed.
class FakeMetrics : public TextMetrics {
public:
    Size measure(std::string_view utf8, const std::string&, float, float) const override {
        return {10.0f * static_cast<float>(utf8.size()), 30};
    }
};

class TextTest : public UiTest {};

TEST_F(TextTest, ALabelTakesItsSizeFromTheInstalledMetrics) {
    RefPtr<Text> label = Text::create("Score:", "Arial", 20);
    EXPECT_EQ(label->getContentSize(), HeadlessTextMetrics().measure("Score:", "Arial", 20, 0));
    label->setFontSize(40);
    EXPECT_EQ(label->getContentSize(), HeadlessTextMetrics().measure("Score:", "Arial", 40, 0));

    TextMetrics::set(std::make_unique<FakeMetrics>());
    label->setString("Level:");
    EXPECT_EQ(label->getContentSize(), Size(60, 30));
    TextMetrics::set(nullptr);
    label->setString("Joker");
    EXPECT_EQ(label->getContentSize(), HeadlessTextMetrics().measure("Joker", "Arial", 40, 0));

    // An area fixes the sides it gives and wraps at its width.
    label->setFontSize(20);
    label->setString("aaa aaa");
    label->setTextAreaSize({50, 0});
    EXPECT_EQ(label->getContentSize(), Size(50, 48));
    label->setTextAreaSize({0, 100});
    EXPECT_EQ(label->getContentSize(), Size(72, 100));
}

TEST_F(TextTest, ANumberLabelIsCountTimesTheCell) {
    RefPtr<TextAtlas> label = TextAtlas::create("0250", "img/number02.png", 36, 46, "0");
    EXPECT_EQ(label->getContentSize(), Size(144, 46));
    label->setString("7");
    EXPECT_EQ(label->getContentSize(), Size(36, 46));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(TextTest, ANumberLabelDrawsOneCellPerCharacter) {
    RecordingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    // "/" is the sheet's first cell; "." lies before it and draws nothing.
    RefPtr<TextAtlas> label = TextAtlas::create("/1.", "img/digits.png", 30, 39, "/");
    label->setAnchorPoint({0, 0});
    scene->addChild(label.get());
    frames(1);
    ASSERT_EQ(renderer.calls, (std::vector<std::string>{"image img/digits.png", "image img/digits.png"}));
    EXPECT_FLOAT_EQ(renderer.sources[0].origin.x, 0);
    EXPECT_FLOAT_EQ(renderer.sources[1].origin.x, 60); // "1" is two cells after "/"
    EXPECT_FLOAT_EQ(renderer.transforms[1].m[12], 30); // the second character's place
    EXPECT_EQ(label->getContentSize(), Size(90, 39));
}

TEST_F(TextTest, ALoadingBarClampsItsPercent) {
    RefPtr<LoadingBar> bar = LoadingBar::create("img/bar.png");
    for (auto [in, out] : {std::pair{-5.0f, 0.0f}, std::pair{0.0f, 0.0f}, std::pair{42.5f, 42.5f},
                           std::pair{100.0f, 100.0f}, std::pair{140.0f, 100.0f}}) {
        bar->setPercent(in);
        EXPECT_FLOAT_EQ(bar->getPercent(), out) << in;
    }
}

} // namespace
