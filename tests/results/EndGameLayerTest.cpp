/*
 * Taps through the give-up dialog of a level 1 table and checks what follows: posted
 * notifications, character state, stored lives and the result screen. Yes closes the dialog at
 * once and brings the lost result after a delay, while No returns to play at no cost. The tests
 * that tap first wait for settle(), so no card is still moving. open() empties the recorded posts
 * and effects, so later counts cover only the test's own actions.
 */
#include "ResultFixture.h"

#include "engine/ui/Button.h"
#include "results/EndGameLayer.h"

namespace {

TEST_F(ResultTest, GivingUpEndsTheLevelAsAFailure) {
    GameLayer* table = open(1);
    ASSERT_TRUE(settle(table));
    EndGameLayer* quit = table->getEndGameLayer();
    ASSERT_NE(quit, nullptr);
    table->showEndLayer();
    EXPECT_TRUE(quit->isShown());
    EXPECT_EQ(table->getCharacterState(), 6);
    EXPECT_EQ(postedCount("ShowNewGameBtnNode"), 1u);
    seconds(1.2f);

    // The table behind takes no touch while the dialog is up.
    const int top = table->getState().topTable();
    engine::Sprite3D* model = table->getCardModel(top);
    tapAt(model->getParent()->convertToWorldSpace(model->getPosition()));
    // The same touch selects the card once the dialog is declined (see DecliningGoesBackToPlay),
    // so -1 means the dialog held it back, not that the tap missed.
    EXPECT_EQ(table->getSelect1(), -1);

    // tapAt() dispatches directly and no frame runs between these two taps, so the second one
    // meets a dialog that has only just begun to close.
    tap(quit->getYesButton());
    tap(quit->getYesButton()); // closing already: no second give-up
    EXPECT_FALSE(quit->isShown());
    EXPECT_EQ(postedCount("closeNewGameBtnNode"), 1u);
    EXPECT_EQ(quit->getTimeline()->getStartFrame(), EndGameLayer::kCloseStartFrame);
    EXPECT_FALSE(table->getClearLayer()->isShown());
    // The extra 0.05 s adds three frames at 60 per second, to land just past the delay.
    seconds(EndGameLayer::kGiveUpDelay + 0.05f);
    EXPECT_EQ(postedCount("showClearLayer"), 1u);
    ClearLayer* clear = table->getClearLayer();
    EXPECT_TRUE(clear->isShown());
    EXPECT_FALSE(clear->isWon());
    EXPECT_EQ(getDefaultInt("lastHeart", -1), 4) << "giving up costs a life";
    EXPECT_EQ(table->getCharacterState(), 2);
}

TEST_F(ResultTest, DecliningGoesBackToPlay) {
    GameLayer* table = open(1);
    ASSERT_TRUE(settle(table));
    EndGameLayer* quit = table->getEndGameLayer();
    table->showEndLayer();
    seconds(1.2f);
    m_audio->takeEffects();
    tap(quit->getNoButton());
    EXPECT_FALSE(quit->isShown());
    EXPECT_EQ(table->getCharacterState(), 1) << "not worried: the idle pose";
    EXPECT_EQ(effects(), (std::vector<std::string>{"sound/Button.ogg"}));
    seconds(1);
    EXPECT_FALSE(table->getClearLayer()->isShown());
    // The key is absent at the start, so reading back the default -1 shows that no life was
    // charged.
    EXPECT_EQ(getDefaultInt("lastHeart", -1), -1);

    // Play goes on: the table takes touches again.
    const int top = table->getState().topTable();
    engine::Sprite3D* model = table->getCardModel(top);
    tapAt(model->getParent()->convertToWorldSpace(model->getPosition()));
    EXPECT_EQ(table->getSelect1(), top);
}

TEST_F(ResultTest, TheBackKeyWaitsWhileTheDialogOrTheResultScreenIsOpen) {
    GameLayer* table = open(1);
    ASSERT_TRUE(settle(table));
    table->showEndLayer();
    EXPECT_TRUE(table->isWindowOpen());
    table->onKeyReleased(engine::KeyCode::Back);
    EXPECT_FALSE(table->isMenuOpen());
    seconds(1.2f);
    tap(table->getEndGameLayer()->getYesButton());
    seconds(1);
    ASSERT_TRUE(table->getClearLayer()->isShown());
    EXPECT_TRUE(table->isWindowOpen());
    table->onKeyReleased(engine::KeyCode::Back);
    EXPECT_FALSE(table->isMenuOpen());
}

TEST_F(ResultTest, QuitCaptionsFollowTheLanguage) {
    GameLayer* table = open(1);
    EndGameLayer* quit = table->getEndGameLayer();
    // Both labels are looked up once, before the switch: the captions must change in place on
    // these same objects.
    auto* title = dynamic_cast<engine::Text*>(quit->findDescendant("text_title"));
    auto* yes = dynamic_cast<engine::Text*>(quit->getYesButton()->getChildByName("text"));
    EXPECT_EQ(title->getString(), getTextStringByIdx(44));
    EXPECT_EQ(yes->getString(), getTextStringByIdx(46));
    I18N::LanguageId = I18N::German;
    engine::NotificationCenter::getInstance()->postNotification("languageChange");
    EXPECT_EQ(title->getString(), I18N::getText(44, I18N::German));
    EXPECT_EQ(title->getFontName(), "CoopaBlacka.ttf");
    EXPECT_EQ(yes->getFontName(), "junegull.ttf");
}

} // namespace
