// Commands of the promotion widgets: what each shows, waiting for their
// pictures, and showing them as the scenes do.

#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "app/common/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "promo/HttpHelper.h"
#include "promo/ImageNotificationCenter.h"
#include "promo/NewGameBtnNode.h"
#include "promo/NodeBigMoresGame.h"
#include "promo/NodeMoresGame.h"
#include "promo/NodeSettingMoresGame.h"
#include "promo/PromoWidgetKit.h"

#include <chrono>
#include <thread>

namespace {

using json = nlohmann::ordered_json;
using Interp = CommandInterpreter;

// Games are told apart by the file name of their picture, not by gameName. An empty icon URL is
// reported as null.
json nameOf(const GameInfo& game) { return game.iconUrl.empty() ? json(nullptr) : json(promoFileName(game.iconUrl)); }

// The centre of a button on the screen, to touch; null while it is not seen.
json target(const engine::Node* button) {
    // The pointer is tested first, as the other two tests need a node. A button must both be
    // running and have no hidden ancestor to get a point; otherwise the answer is a JSON null.
    if (!button || !button->isRunning() || !button->isVisibleInTree()) return nullptr;
    const engine::Size size = button->getContentSize();
    // Half the content size is the centre in the button's own coordinates, whatever its anchor: a
    // button of 100 by 40 asks for (50, 20). The conversion then applies the position and scale of
    // the button and its ancestors.
    const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
    return json::array({at.x, at.y});
}

json newGameReport() {
    NewGameBtnNode* button = NewGameBtnNode::getInstance();
    // Four parallel arrays: the same index in games, badges, taps and targets speaks of the same
    // slot, so each pass of the loop must push to all four.
    json games = json::array(), badges = json::array(), taps = json::array(), targets = json::array();
    // The bound is inclusive, so the arrays hold kListSize + 1 entries; a kListSize of 3 would
    // give slots 0 to 3.
    for (int slot = 0; slot <= NewGameBtnNode::kListSize; ++slot) {
        games.push_back(nameOf(button->getGame(slot)));
        badges.push_back(button->isBadgeShown(slot));
        // The counter is looked up by game and not by slot number, so it stays with a game that
        // moves to another slot.
        taps.push_back(getPromoCounter("newGameTouchTimes_", button->getGame(slot)));
        targets.push_back(target(button->getSlotButton(slot)));
    }
    // Decides "form" below: a button that is not shown gives null whatever its list and icon say.
    // The list is tested before the icon and so wins if both are shown.
    const bool shown = button->isRunning() && button->isVisibleInTree();
    return json{{"ready", button->newGameIsRead()},
                {"shown", shown},
                {"mode", NewGameBtnNode::bShowPass},
                {"form", !shown                  ? json(nullptr)
                         : button->isListShown() ? json("list")
                         : button->isIconShown() ? json("icon")
                                                 : json(nullptr)},
                {"games", games},
                {"badges", badges},
                {"count", getDefaultInt("bShowNewGameTimes")},
                {"taps", taps},
                {"targets", targets}};
}

json settingSlotReport() {
    // This widget has a single game, yet games and badges are arrays of one so that a script reads
    // them as in the other reports. "mode" is null because its show() takes none. The targets are
    // the download button, then the picture button.
    NodeSettingMoresGame* slot = NodeSettingMoresGame::getInstance();
    return json{{"ready", slot->moresGameIsReady()},
                {"shown", slot->isSlotShown()},
                {"mode", nullptr},
                {"games", json::array({nameOf(slot->getGame())})},
                {"badges", json::array({slot->isBadgeShown()})},
                {"count", getPromoCounter({}, slot->getGame(), "_touch_times")},
                {"targets", json::array({target(slot->getDownloadButton()), target(slot->getPictureButton())})}};
}

json bigPanelReport() {
    NodeBigMoresGame* big = NodeBigMoresGame::getInstance();
    json games = json::array();
    // One name per entry with no padding, so the length follows the entries, unlike "pages" of the
    // moreGames report, which has a fixed length.
    for (const GameInfo& entry : big->getEntries()) games.push_back(nameOf(entry));
    // "mode" is given even while the panel is hidden, so read it together with "shown". The
    // targets are named rather than indexed, and each is null while its button cannot be seen,
    // which also tells which of the dialogs' buttons can be touched now.
    return json{{"ready", big->moresGameIsReady()},
                {"featuredReady", big->featuredIsReady()},
                {"shown", big->isRunning() && big->isWindowShown()},
                {"mode", big->getMode()},
                {"dialogOpen", big->isDialogOpen()},
                {"fullScreen", big->isFullScreenShown()},
                {"games", games},
                {"featured", nameOf(big->getFeatured())},
                {"shownEntry", big->getShownEntry()},
                {"badges", json::array({big->isBadgeShown()})},
                {"count", getDefaultInt("download_img_index")},
                {"preloaded", big->getPreloadedCount()},
                {"targets", json{{"download", target(big->getDialogDownloadButton())},
                                 {"picture", target(big->getDialogPictureButton())},
                                 {"close", target(big->getDialogCloseButton())},
                                 {"ok", target(big->getExitOkButton())},
                                 {"cancel", target(big->getExitCancelButton())},
                                 {"fullScreen", target(big->getFullScreenButton())},
                                 {"fullScreenClose", target(big->getFullScreenCloseButton())}}}};
}

json moreGamesReport() {
    NodeMoresGame* more = NodeMoresGame::getInstance();
    json games = json::array(), badges = json::array(), slots = json::array();
    for (int s = 0; s < NodeMoresGame::kSlotCount; ++s) {
        // An unfilled slot is null without its game being read. A filled slot can be null too,
        // when its game has an empty icon URL.
        games.push_back(more->isSlotFilled(s) ? nameOf(more->getSlotGame(s)) : json(nullptr));
        // Slot 0 has a badge of its own kind, asked for by another method; the remaining slots are
        // marked by a dot.
        badges.push_back(s == 0 ? more->isNewBadgeShown() : more->isSlotDotShown(s));
        slots.push_back(target(more->getSlotButton(s)));
    }
    // pageDots tells whether each dot is shown, while dots collects where to touch them. The
    // second is also called "pageDots" in the answer, but inside "targets".
    json pages = json::array(), pageDots = json::array(), pageTargets = json::array(), dots = json::array();
    for (int k = 0; k < NodeMoresGame::kPageCount; ++k) {
        const std::vector<GameInfo>& list = more->getPageGames();
        // The list can be shorter than kPageCount, and the missing pages are filled with null so
        // that all page arrays keep the same length. With two games listed, the entries from k = 2
        // on are null. The casts avoid comparing signed with unsigned.
        pages.push_back(static_cast<size_t>(k) < list.size() ? nameOf(list[static_cast<size_t>(k)]) : json(nullptr));
        pageDots.push_back(more->isPageDotShown(k));
        pageTargets.push_back(target(more->getPageButton(k)));
        dots.push_back(target(more->getPageDot(k)));
    }
    // Guards "mode" as well as "shown": a panel that is closed or not running answers null instead
    // of a form nobody sees.
    const bool open = more->isRunning() && more->isOpen();
    // An empty text means no badge, so it becomes null and cannot be mistaken for a badge with a
    // text.
    auto badgeText = [](const std::string& text) { return text.empty() ? json(nullptr) : json(text); };
    // Toggle 1 is the one named "grid" in the targets and toggle 2 the one named "pagesForm";
    // "toggleBadges" lists their badges in that same order.
    return json{{"ready", more->moresGameIsReady()},
                {"shown", open},
                {"mode", open ? json(more->getForm()) : json(nullptr)},
                {"games", games},
                {"badges", badges},
                {"count", more->getDownNum()},
                {"gridNew", more->getGridNew()},
                {"pageNew", more->getPageNew()},
                {"bigDown", more->isBigDown()},
                {"pages", pages},
                {"pageDots", pageDots},
                {"curPage", more->getCurPage()},
                {"panelBadge", badgeText(more->getPanelBadge())},
                {"toggleBadges", json::array({badgeText(more->getToggleBadge(1)), badgeText(more->getToggleBadge(2))})},
                {"toggles", more->areTogglesShown()},
                {"targets", json{{"slots", slots},
                                 {"pages", pageTargets},
                                 {"pageDots", dots},
                                 {"grid", target(more->getToggle(1))},
                                 {"pagesForm", target(more->getToggle(2))},
                                 {"close", target(more->getCloseButton())}}}};
}

json promoReport() {
    // The keys are the very names that `promo-show` takes, so a script can show a widget and find
    // its report under the same word.
    return json{{"newGame", newGameReport()},
                {"settingSlot", settingSlotReport()},
                {"bigPanel", bigPanelReport()},
                {"moreGames", moreGamesReport()}};
}

const CommandRegistration promoCommand("promo", "promo", 0, 0, [](DriverSession& s, const CommandArgs&) -> CommandResult {
    // Checked before the report is built, so that no widget instance is asked for until the game
    // has been launched.
    if (auto error = requireLaunched(s)) return error;
    return promoReport();
});

// Until every feed sent was answered and every picture asked for arrived or
// failed, at most `seconds` of wall time.
const CommandRegistration promoWaitCommand(
    "promo-wait", "promo-wait [SECONDS]", 0, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        double seconds = 10;
        if (!a.empty()) {
            auto value = Interp::parseNumber(a[0]);
            // The empty optional is ruled out before it is read. The upper bound keeps a script
            // from hanging for more than two minutes on one command.
            if (!value || *value < 0 || *value > 120) return commandError("promo-wait: SECONDS must be 0..120");
            seconds = *value;
        }
        // Asked anew after every frame, since both counters can change while frames run. Both
        // parts must hold at the same moment.
        auto settled = [] {
            return HttpHelper::getCompletedCount() >= HttpHelper::getSentCount() &&
                   ImageNotificationCenter::sharedImageNotificationCenter()->getObserverCount() == 0;
        };
        // The limit is cut to whole milliseconds: 0.25 gives 250, and anything below 0.001 gives
        // 0. The largest, 120000, fits a long of any size.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
        // With SECONDS 0 the deadline has passed by the first test, so no frame is run and the
        // command merely reports the present state.
        while (!settled() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            s.runFrames(1);
        }
        // Asked once more after the loop, so that work finished by the last frame counts. A
        // time-out is the answer false, not an error.
        return json{{"settled", settled()}};
    });

const CommandRegistration promoShowCommand(
    "promo-show", "promo-show newGame|settingSlot|bigPanel|moreGames [MODE]", 1, 2,
    [](DriverSession& s, const CommandArgs& a) -> CommandResult {
        if (auto error = requireLaunched(s)) return error;
        // Used when MODE is left out, so a plain `promo-show newGame` also sets bShowPass back to
        // 0.
        int mode = 0;
        if (a.size() == 2) {
            auto value = Interp::parseInt(a[1]);
            // One range serves all widgets, and it is checked before the widget's name: a bad MODE
            // is reported even if the name is wrong too.
            if (!value || *value < -1 || *value > 4) return commandError("promo-show: MODE must be -1..4");
            mode = static_cast<int>(*value);
        }
        if (a[0] == "newGame") {
            // The newGame button takes its mode from this static instead of an argument, so it
            // must be set before show(). It keeps the value afterwards, and `promo` reports it as
            // "mode".
            NewGameBtnNode::bShowPass = mode;
            NewGameBtnNode::getInstance()->show();
        } else if (a[0] == "settingSlot") {
            // MODE is accepted here but has no effect, as this show() takes no argument.
            NodeSettingMoresGame::getInstance()->show();
        } else if (a[0] == "bigPanel") {
            NodeBigMoresGame::getInstance()->show(mode);
        } else if (a[0] == "moreGames") {
            NodeMoresGame::getInstance()->show(mode);
        } else {
            // Leaves before the frame below, so a wrong name changes nothing and lets no game time
            // pass.
            return commandError("promo-show: newGame, settingSlot, bigPanel or moreGames");
        }
        // One frame lets the widget take its first step on screen before the next command reads or
        // touches it.
        s.runFrames(1);
        return std::nullopt;
    });

} // namespace
