#include "i18n/I18N.h"
#include "i18n/LanguageLayerOwner.h"
#include "i18n/LanguageSelect.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileUtils.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/UserDefault.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CSLoader.h"
#include "engine/ui/HeadlessTextMetrics.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A scene layer that owns the dialog the way the title, map and table do.
class TestOwner : public engine::Layer, public LanguageLayerOwner {
public:
    int shownCalls = 0;
    int removedCalls = 0;

protected:
    engine::Node* getLanguageLayerParent() override { return this; }
    int getLanguageLayerZOrder() const override { return 10; }
    void onLanguageLayerShown() override { ++shownCalls; }
    void onLanguageLayerRemoved() override { ++removedCalls; }
};

class LanguageDialog : public testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::UserDefault::useInMemoryStore();
        auto audio = std::make_unique<engine::NullAudioBackend>();
        m_audio = audio.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(audio));
        I18N::LanguageId = I18N::English;
        gameType = 0;

        m_scene = engine::Scene::create();
        m_owner = engine::makeRef<TestOwner>();
        m_scene->addChild(m_owner);
        engine::Director::getInstance()->runWithScene(m_scene);
        frames(1);

        m_posts = engine::Node::create();
        for (const char* name : {"languageChange", "closeNewGameBtnNode"})
            engine::NotificationCenter::getInstance()->addObserver(m_posts, name,
                                                                    [this, name] { m_posted.emplace_back(name); });
    }

    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_posts);
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
        engine::TextMetrics::set(nullptr);
        I18N::LanguageId = I18N::English;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::getInstance()->mainLoop();
    }

    // Opens the dialog and lets the opening animation finish.
    LanguageSelect* open() {
        m_owner->showLanguageLayer();
        frames(LanguageSelect::kOpenEndFrame + 1);
        return m_owner->getLanguageLayer();
    }

    // A finger down and up on the centre of the widget.
    static void tap(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        tapAt(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    static void tapAt(engine::Vec2 point) {
        auto* director = engine::Director::getInstance();
        director->refreshDrawingOrder();
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Began, 1, point);
        director->getEventDispatcher()->dispatchTouch(engine::TouchPhase::Ended, 1, point);
    }

    // Brings the row of `language` into view and taps it.
    static void tapLanguage(LanguageSelect* dialog, int language) {
        auto* scroll = dynamic_cast<engine::ScrollView*>(dialog->findDescendant("scroll_languages"));
        ASSERT_NE(scroll, nullptr);
        if (language > 5) scroll->jumpToBottom(); else scroll->jumpToTop();
        tap(dialog->getLanguageButton(language));
    }

    static int storedLanguage() { return engine::UserDefault::getInstance()->getIntegerForKey("language", -1); }

    size_t dialogsOnOwner() const {
        const auto& children = m_owner->getChildren();
        return std::count_if(children.begin(), children.end(), [](const engine::RefPtr<engine::Node>& child) {
            return dynamic_cast<LanguageSelect*>(child.get()) != nullptr;
        });
    }

    engine::NullAudioBackend* m_audio = nullptr;
    engine::RefPtr<engine::Scene> m_scene;
    engine::RefPtr<TestOwner> m_owner;
    engine::RefPtr<engine::Node> m_posts;
    std::vector<std::string> m_posted;
};

TEST_F(LanguageDialog, OpeningMarksTheCurrentLanguage) {
    I18N::LanguageId = I18N::French;
    LanguageSelect* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_EQ(m_owner->shownCalls, 1);
    EXPECT_EQ(dialog->getSelectedIndex(), I18N::French);
    EXPECT_EQ(dialog->getTimeline()->getCurrentFrame(), LanguageSelect::kOpenEndFrame);
    EXPECT_EQ(dialog->getTitleText()->getString(), "Langues");
    EXPECT_EQ(dialog->getDoneText()->getString(), "Valider");
    for (int i = 0; i < I18N::kLanguageCount; ++i) EXPECT_EQ(dialog->getLanguageButton(i)->getTag(), i);
}

TEST_F(LanguageDialog, DoneMakesTheTappedLanguageCurrentStoresAndAnnouncesIt) {
    LanguageSelect* dialog = open();
    ASSERT_NE(dialog, nullptr);
    tapLanguage(dialog, I18N::Hindi);
    EXPECT_EQ(dialog->getSelectedIndex(), I18N::Hindi);
    EXPECT_EQ(I18N::LanguageId, I18N::English) << "a tap only moves the mark";
    EXPECT_EQ(storedLanguage(), -1);
    EXPECT_TRUE(m_posted.empty());

    tap(dialog->getDoneButton());
    EXPECT_EQ(I18N::LanguageId, I18N::Hindi);
    EXPECT_EQ(storedLanguage(), I18N::Hindi);
    EXPECT_EQ(m_posted, (std::vector<std::string>{"languageChange", "closeNewGameBtnNode"}));
    EXPECT_EQ(m_audio->takeEffects(), (std::vector<std::string>{"sound/Button.ogg", "sound/Button.ogg"}));
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(dialog->getTitleText()->getString(), "भाषाएँ");
    EXPECT_EQ(dialog->getTitleText()->getFontName(), "Arial");
    EXPECT_EQ(dialog->getDoneText()->getFontName(), "Arial");

    // The closing animation runs, then the owner removes the dialog.
    frames(18);
    EXPECT_EQ(m_owner->getLanguageLayer(), dialog);
    EXPECT_EQ(dialog->getTimeline()->getCurrentFrame(), LanguageSelect::kCloseStartFrame + 18);
    frames(4);
    EXPECT_EQ(m_owner->getLanguageLayer(), nullptr);
    EXPECT_EQ(m_owner->removedCalls, 1);
    EXPECT_EQ(dialogsOnOwner(), 0u);
}

TEST_F(LanguageDialog, CloseKeepsTheLanguageAndReopeningMarksTheCurrentOne) {
    I18N::LanguageId = I18N::German;
    LanguageSelect* dialog = open();
    ASSERT_NE(dialog, nullptr);
    tapLanguage(dialog, I18N::Japanese);
    EXPECT_EQ(dialog->getSelectedIndex(), I18N::Japanese);
    tap(dialog->getCloseButton());
    EXPECT_EQ(I18N::LanguageId, I18N::German);
    EXPECT_EQ(storedLanguage(), -1);
    EXPECT_EQ(m_posted, std::vector<std::string>{"closeNewGameBtnNode"});
    frames(22);
    EXPECT_EQ(m_owner->getLanguageLayer(), nullptr);

    dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getSelectedIndex(), I18N::German);
}

TEST_F(LanguageDialog, ASecondOpenWhileOneIsOpenDoesNothing) {
    LanguageSelect* first = open();
    m_owner->showLanguageLayer();
    EXPECT_EQ(m_owner->getLanguageLayer(), first);
    EXPECT_EQ(dialogsOnOwner(), 1u);
    EXPECT_EQ(m_owner->shownCalls, 1);

    // Closing twice (a second tap during the closing animation) closes once.
    tap(first->getCloseButton());
    first->hide();
    EXPECT_EQ(m_posted, std::vector<std::string>{"closeNewGameBtnNode"});
    frames(22);
    m_owner->removeLanguageLayer();
    EXPECT_EQ(m_owner->removedCalls, 1);

    LanguageSelect* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(dialogsOnOwner(), 1u);
    EXPECT_EQ(m_owner->shownCalls, 2);
}

TEST_F(LanguageDialog, SwallowsTouchesOnlyWhileShown) {
    int behind = 0;
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&behind](engine::Touch*, engine::Event*) {
        ++behind;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    LanguageSelect* dialog = open();
    ASSERT_NE(dialog, nullptr);
    tapAt({10, 10}); // outside every widget of the dialog
    EXPECT_EQ(behind, 0);
    dialog->hide();
    tapAt({10, 10});
    EXPECT_EQ(behind, 1) << "touches pass during the closing animation";
}

TEST_F(LanguageDialog, EveryLanguageGetsItsFontsAndAFittedTitle) {
    engine::RefPtr<LanguageSelect> dialog = LanguageSelect::create();
    ASSERT_TRUE(dialog);
    // Going through the languages in both directions: the title must fit
    // whichever language was shown before.
    std::vector<int> order;
    for (int i = 0; i < I18N::kLanguageCount; ++i) order.push_back(i);
    for (int i = I18N::kLanguageCount - 1; i >= 0; --i) order.push_back(i);
    for (int language : order) {
        SCOPED_TRACE(language);
        I18N::LanguageId = language;
        engine::NotificationCenter::getInstance()->postNotification("languageChange");
        engine::Text* title = dialog->getTitleText();
        engine::Text* done = dialog->getDoneText();
        EXPECT_EQ(title->getString(), I18N::getText(68, language));
        EXPECT_EQ(done->getString(), I18N::getText(69, language));
        EXPECT_EQ(title->getFontName(), I18N::getTitleFont(language));
        EXPECT_EQ(done->getFontName(), I18N::getBodyFont(language));
        const engine::Size content = title->getContentSize();
        const float width = content.width * title->getScale(), height = content.height * title->getScale();
        EXPECT_LE(width, LanguageSelect::kTitleBoxWidth + 0.01f);
        EXPECT_LE(height, LanguageSelect::kTitleBoxHeight + 0.01f);
        EXPECT_TRUE(std::abs(width - LanguageSelect::kTitleBoxWidth) < 0.01f ||
                    std::abs(height - LanguageSelect::kTitleBoxHeight) < 0.01f);
    }
}

// Headless metrics, except that the German title is four times as wide.
class WideGermanTitle : public engine::HeadlessTextMetrics {
public:
    engine::Size measure(std::string_view utf8, const std::string& font, float size, float maxWidth) const override {
        engine::Size s = HeadlessTextMetrics::measure(utf8, font, size, maxWidth);
        if (utf8 == "Sprachen") s.width *= 4;
        return s;
    }
};

TEST_F(LanguageDialog, AWideTitleFitsWhateverLanguageCameBefore) {
    engine::TextMetrics::set(std::make_unique<WideGermanTitle>());
    engine::RefPtr<LanguageSelect> dialog = LanguageSelect::create();
    ASSERT_TRUE(dialog);
    I18N::LanguageId = I18N::German;
    engine::NotificationCenter::getInstance()->postNotification("languageChange");
    engine::Text* title = dialog->getTitleText();
    const engine::Size content = title->getContentSize();
    EXPECT_FLOAT_EQ(content.width * title->getScale(), LanguageSelect::kTitleBoxWidth);
    EXPECT_LT(content.height * title->getScale(), LanguageSelect::kTitleBoxHeight);
}

TEST_F(LanguageDialog, MarksOutsideTheLanguagesFallBackToEnglish) {
    I18N::LanguageId = 42; // stored by something else
    LanguageSelect* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTitleText()->getString(), "Languages");
    EXPECT_EQ(dialog->getSelectedIndex(), 0) << "no mark shows, so Done picks English";
    tap(dialog->getDoneButton());
    EXPECT_EQ(I18N::LanguageId, I18N::English);
    EXPECT_EQ(storedLanguage(), I18N::English);
}

TEST_F(LanguageDialog, ALayoutWithoutItsWidgetsOpensNothing) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tablora_i18n_layouts";
    std::filesystem::create_directories(folder / "layouts");
    engine::FileUtils::getInstance()->writeStringToFile(R"({"root": {"type": "node", "children": [
        {"type": "node", "name": "action_node"}]}})",
                                                        (folder / "layouts" / "layer_languages.json").string());
    engine::FileUtils::getInstance()->setSearchPaths({folder.string() + "/"});
    engine::CSLoader::clearCache();

    EXPECT_FALSE(LanguageSelect::create());
    m_owner->showLanguageLayer();
    EXPECT_EQ(m_owner->getLanguageLayer(), nullptr);
    EXPECT_EQ(m_owner->shownCalls, 0);
    m_owner->removeLanguageLayer();
    EXPECT_EQ(m_owner->removedCalls, 0);

    engine::FileUtils::getInstance()->reset();
    engine::CSLoader::clearCache();
    std::filesystem::remove_all(folder);
}

} // namespace
