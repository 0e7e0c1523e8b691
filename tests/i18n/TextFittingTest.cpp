#include "i18n/I18N.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class TextFitting : public testing::Test {
protected:
    void TearDown() override { I18N::LanguageId = I18N::English; }

    static engine::Size shownSize(const engine::Text& label) {
        const engine::Size content = label.getContentSize();
        return {content.width * label.getScaleX(), content.height * label.getScaleY()};
    }

    // The label's drawn size lies inside the box of `id` and reaches it on
    // at least one side.
    static void expectFitsBox(const engine::Text& label, int id) {
        const engine::Size shown = shownSize(label);
        const engine::Size box = aptSize[id];
        EXPECT_LE(shown.width, box.width + 0.01f);
        EXPECT_LE(shown.height, box.height + 0.01f);
        EXPECT_TRUE(std::abs(shown.width - box.width) < 0.01f || std::abs(shown.height - box.height) < 0.01f)
            << shown.width << " x " << shown.height << " in " << box.width << " x " << box.height;
        EXPECT_FLOAT_EQ(label.getScaleX(), label.getScaleY());
    }
};

TEST_F(TextFitting, AShortTextGrowsToItsBox) {
    auto label = engine::Text::create("placeholder", "junegull.ttf", 20);
    setTextStringAndScale(label, 65); // "OK", box 70 × 49
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_GT(label->getScale(), 1);
    expectFitsBox(*label, 65);
}

TEST_F(TextFitting, ALongTextShrinksIntoItsBox) {
    I18N::LanguageId = I18N::Russian;
    auto label = engine::Text::create("", "Arial", 40);
    setTextStringAndScale(label, 59); // a booster description, box 460 × 34
    EXPECT_EQ(label->getString(), "Добавляет ещё один переворот колоды");
    EXPECT_LT(label->getScale(), 1);
    expectFitsBox(*label, 59);
}

TEST_F(TextFitting, EveryTextOfEveryLanguageFitsItsBox) {
    auto label = engine::Text::create("", "junegull.ttf", 30);
    for (int language = 0; language < I18N::kLanguageCount; ++language) {
        I18N::LanguageId = language;
        for (int id = 0; id < I18N::kTextCount; ++id) {
            if (!I18N::hasText(id)) continue;
            SCOPED_TRACE("language " + std::to_string(language) + ", id " + std::to_string(id));
            label->setScale(1);
            setTextStringAndScale(label, id);
            expectFitsBox(*label, id);
        }
    }
}

TEST_F(TextFitting, NothingToMeasureLeavesTheScale) {
    auto label = engine::Text::create("before", "junegull.ttf", 30);
    label->setScale(0.75f);
    for (int id : {126, 129, -1, 135}) {
        setTextStringAndScale(label, id);
        EXPECT_EQ(label->getString(), "") << id;
        EXPECT_FLOAT_EQ(label->getScale(), 0.75f) << id;
    }
    setTextStringAndScale(nullptr, 65);
}

} // namespace
