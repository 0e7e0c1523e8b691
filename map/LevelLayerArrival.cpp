// What opens by itself when the map is entered, and in which order: the star
// flight, the prize boxes, the rating prompts after levels 2, 8 and 12, the
// piggy bank's introduction and full notices, the big promotion panel, the
// automatic starts of levels 2 and 3 and the level-start dialog; and how
// each closing dialog hands over to the next. Every step taken is recorded
// with its frame for the QA driver (getArrivalSteps).

#include "app/common/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "map/GamePiggyBankLayer.h"
#include "map/GameTarget.h"
#include "map/LevelLayer.h"
#include "promo/NodeBigMoresGame.h"

namespace {

constexpr float kBigPanelDelayOnArrival = 0.7f;
constexpr float kRatingDelay = 0.5f;
constexpr float kChainDelay = 0.3f;
constexpr float kAutoPlayDelay = 1.1f;
constexpr int kPiggyBuyMinimum = 300;

} // namespace

void LevelLayer::recordArrivalStep(const char* step) {
    m_arrivalSteps.push_back({step, engine::Director::getInstance()->getTotalFrames()});
}

// Queues the step as an action on this layer and returns at once, so code after the call runs
// first. What the step needs must be captured by value or still hold when the delay ends.
void LevelLayer::after(float seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

bool LevelLayer::isBigPanelReady() const { return NodeBigMoresGame::getInstance()->moresGameIsReady(); }

void LevelLayer::showBigPanel(int mode) {
    recordArrivalStep(mode == 1 ? "big panel" : "big panel (other mode)");
    NodeBigMoresGame::getInstance()->show(mode);
}

void LevelLayer::updateCheckShowLayerType() {
    recordArrivalStep("arrival");
    if (m_nAutoLevel <= 0 && !m_bAfterWin) {
        if (isBigPanelReady() && m_bShowBigAd) after(kBigPanelDelayOnArrival, [this] { showBigPanel(1); });
        return;
    }
    if (m_nLives == 0 && !m_bAfterWin) {
        recordArrivalStep("lives dialog");
        showBuyHeartLayer();
        return;
    }
    // The flag serves one arrival and is cleared before going on. It is tested before the stars,
    // so a retry goes straight to the boxes even when collectedStarIndex lags behind.
    if (getDefaultBool("retry_back")) {
        setDefaultBool("retry_back", false);
        recordArrivalStep("retry: no star flight");
        showBoxesOrChain();
        return;
    }
    // With collectedStarIndex at 6, auto level 7 starts the flight. startStarFlight then stores
    // m_nCurLevel there, so an arrival whose auto level is no higher skips it; a win flies
    // regardless.
    if (m_nAutoLevel > getDefaultInt("collectedStarIndex") || m_bAfterWin) {
        recordArrivalStep("star flight");
        startStarFlight();
        return;
    }
    showBoxesOrChain();
}

void LevelLayer::showBoxesOrChain() {
    if (showChoseBoxes()) {
        recordArrivalStep("prize boxes");
        return;
    }
    checkShowLayerType();
}

// The rating prompt that is due, as the key it sets; null when none is.
const char* LevelLayer::dueRatingPrompt() const {
    // Later prompts are tested first and shut out the earlier ones: with stars on level 12 and
    // rate12 unset the answer is rate12, and once that is set none follows, even if rate8 and
    // rate4 were never shown. The key rate4 goes with level 2 (index 1).
    if (getDefaultBool("rateclick") || m_bFromTitle || getDefaultBool("rate12")) return nullptr;
    if (levelStarNum[11] > 0) return "rate12";
    if (getDefaultBool("rate8")) return nullptr;
    if (levelStarNum[7] > 0) return "rate8";
    if (levelStarNum[1] > 0 && !getDefaultBool("rate4")) return "rate4";
    return nullptr;
}

void LevelLayer::checkShowLayerType() {
    recordArrivalStep("popup chain");
    if (const char* key = dueRatingPrompt()) {
        const std::string stored = key;
        after(kRatingDelay, [this, stored] {
            setDefaultBool(stored.c_str(), true);
            recordArrivalStep("rating prompt");
            showEvaluateLayer();
        });
        // The level-start dialog waits for the prompt ("theEndOfEva").
        if (!m_bAfterWin) return;
    } else if (m_nAutoLevel <= 0 && !m_bAfterWin) {
        return;
    }
    if (m_nLives == 0 && !m_bAfterWin) {
        recordArrivalStep("lives dialog");
        showBuyHeartLayer();
        return;
    }
    bool bigPanelShown = false;
    const int times = getDefaultInt("showBiggyBankTimes");
    const int gold = getBiggyBankGold();
    // Two ways in: stars on level 6 before the bank was opened, or gold above 300 per notice so
    // far. With a count of 1, 300 gold is not enough and 301 is; the count becomes 2 and the next
    // notice needs more than 600.
    if ((levelStarNum[5] > 0 && !getDefaultBool("bBiggyBankOpen")) || gold > kPiggyBuyMinimum * times) {
        m_pBtnPiggyBank->setVisible(true);
        setDefaultBool("bBiggyBankOpen", true);
        setDefaultInt("showBiggyBankTimes", times + 1);
        showPiggyBankLayer();
        // Set now, not in the delayed step, because the test at the end of this method must
        // already hold back the level-start dialog; onClosePiggyBank opens it later.
        m_bPiggyAutoShown = true;
        recordArrivalStep("piggy bank");
        after(kChainDelay, [gold] { GamePiggyBankLayer::getInstance()->show(gold < kPiggyBuyMinimum ? 0 : 1); });
    } else if (isBigPanelReady() && m_bShowBigAd) {
        bigPanelShown = true;
        after(kChainDelay, [this] { showBigPanel(1); });
    } else if (!m_bAfterWin) {
        // At most one pass matches, and its stored key keeps that start from repeating. The
        // level-start dialog opens further down in this same call; 1.1 seconds later a made-up
        // touch end triggers its play handler.
        for (int level : {3, 2}) {
            const std::string key = "auto_go_" + std::to_string(level);
            if (m_nAutoLevel != level || getDefaultBool(key.c_str())) continue;
            setDefaultBool(key.c_str(), true);
            recordArrivalStep(level == 3 ? "auto start of level 3" : "auto start of level 2");
            after(kAutoPlayDelay, [this] { m_pGameTarget->onBtnPlayTouch(nullptr, engine::Widget::TouchEventType::ENDED); });
        }
    }
    if (m_bAfterWin || m_nAutoLevel < 1 || bigPanelShown || m_bPiggyAutoShown) return;
    recordArrivalStep("level-start dialog");
    showTarget();
}

// m_bPiggyAutoShown tells a bank opened by the chain from one opened otherwise. It is cleared
// first, so a second close does not bring the dialog up again.
void LevelLayer::onClosePiggyBank() {
    if (m_nAutoLevel <= 0 || !m_bPiggyAutoShown) return;
    m_bPiggyAutoShown = false;
    recordArrivalStep("level-start dialog after the piggy bank");
    showTarget();
}

void LevelLayer::onBigPanelClosed() {
    if (m_nAutoLevel <= 0) return;
    recordArrivalStep("level-start dialog after the big panel");
    showTarget();
    after(1.0f / 3.0f, [this] { showTarget(); });
}
