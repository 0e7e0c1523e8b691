// Commands that read and change the game's state: the running scene, the
// text language and its texts, nodes, settings and notifications.

#include "app/common/Notifications.h"
#include "app/common/Settings.h"
#include "driver/core/CommandInterpreter.h"
#include "driver/core/DriverSession.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "i18n/I18N.h"

#include <algorithm>
#include <climits>

namespace {

using Interp = CommandInterpreter;
using json = nlohmann::ordered_json;

const char* sceneName(int type) {
    // Numbers outside 0 to 2 all give "none"; `scene` therefore returns the raw gameType beside
    // the word, so that they can still be told apart.
    switch (type) {
    case 0: return "title";
    case 1: return "map";
    case 2: return "table";
    default: return "none";
    }
}

std::optional<int> parseInt32(const std::string& word) {
    auto value = Interp::parseInt(word);
    // The range is tested on the wider parsed value, before the cast: 3000000000 is refused here,
    // where a bare cast would turn it into some other number.
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

const CommandRegistration sceneCommand("scene", "scene", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    return json{{"scene", sceneName(gameType)}, {"gameType", gameType}};
});

const CommandRegistration languageCommand("language", "language", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    return json{{"language", I18N::LanguageId}};
});

const CommandRegistration langCommand("lang", "lang", 0, 0, [](DriverSession&, const CommandArgs&) -> CommandResult {
    // The same value as `language`, under the key "lang", which the answer of `text` uses as well.
    return json{{"lang", I18N::LanguageId}};
});

// The text of an id as screens show it: in the current language, or in the
// language given.
const CommandRegistration textCommand("text", "text ID [LANG]", 1, 2, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    auto id = parseInt32(a[0]);
    // The order matters: the id is read only once it is known to have parsed.
    if (!id || !I18N::isValidTextId(*id)) return commandError("text: ID must be a text id 0..134");
    // LANG only chooses the language of this one lookup; the game's current language is left as it
    // is.
    int language = I18N::LanguageId;
    if (a.size() == 2) {
        auto given = parseInt32(a[1]);
        if (!given || !I18N::isValidLanguage(*given)) return commandError("text: LANG must be a language id 0..10");
        language = *given;
    }
    return json{{"id", *id}, {"lang", language}, {"text", I18N::getText(*id, language)}};
});

const CommandRegistration nodeCommand("node", "node NAME", 1, 1, [](DriverSession& s, const CommandArgs& a) -> CommandResult {
    if (auto error = requireLaunched(s)) return error;
    // The search with `true` goes first, and the one with `false` is run only when it finds
    // nothing. Swapping them could pick a different node where several share a name.
    engine::Node* node = s.findNode(a[0], true);
    if (!node) node = s.findNode(a[0], false);
    if (!node) return commandError("node: no node named " + a[0]);
    // A position is given in the parent's coordinates, so the parent must convert it, not the
    // node. With an unscaled, unrotated parent whose origin lies at (100, 50), a child at (10, 5)
    // is reported at (110, 55). A node without a parent is taken as it stands. The point is the
    // node's position, not the centre of its area.
    engine::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                                           : node->getPosition();
    // "text" starts as null so that the key exists for every node; the casts below replace it for
    // the two kinds that hold a string.
    json answer{{"name", node->getName()},      {"visible", node->isVisibleInTree()},
                {"x", world.x},                 {"y", world.y},
                {"scale", node->getScale()},    {"opacity", node->getOpacity()},
                {"text", nullptr}};
    if (auto* text = dynamic_cast<engine::Text*>(node)) answer["text"] = text->getString();
    if (auto* atlas = dynamic_cast<engine::TextAtlas*>(node)) answer["text"] = atlas->getString();
    return answer;
});

const CommandRegistration getIntCommand("get-int", "get-int KEY DEFAULT", 2, 2, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    auto def = parseInt32(a[1]);
    // DEFAULT is required and checked before the setting is read, so a malformed one is an error
    // even if KEY has a value.
    if (!def) return commandError("get-int: DEFAULT must be a 32-bit whole number");
    return json{{"key", a[0]}, {"value", getDefaultInt(a[0].c_str(), *def)}};
});

const CommandRegistration getBoolCommand("get-bool", "get-bool KEY DEFAULT", 2, 2, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    auto def = Interp::parseBool(a[1]);
    if (!def) return commandError("get-bool: DEFAULT must be true or false");
    // The parsed default is handed on as the number 1 or 0.
    return json{{"key", a[0]}, {"value", getDefaultBool(a[0].c_str(), *def ? 1 : 0)}};
});

const CommandRegistration setIntCommand("set-int", "set-int KEY V", 2, 2, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    auto value = parseInt32(a[1]);
    // Checked before the write, so a bad V leaves the setting untouched.
    if (!value) return commandError("set-int: V must be a 32-bit whole number");
    setDefaultInt(a[0].c_str(), *value);
    return std::nullopt;
});

const CommandRegistration setBoolCommand("set-bool", "set-bool KEY V", 2, 2, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    auto value = Interp::parseBool(a[1]);
    // Tests whether V parsed, not what it says: "false" is a present value and passes.
    if (!value) return commandError("set-bool: V must be true or false");
    setDefaultBool(a[0].c_str(), *value);
    return std::nullopt;
});

const CommandRegistration postCommand("post", "post NAME", 1, 1, [](DriverSession&, const CommandArgs& a) -> CommandResult {
    const auto& names = Notifications::kAll;
    // Only listed names may be posted, so a misspelt one is an error instead of a post that nobody
    // hears.
    if (std::find(names.begin(), names.end(), a[0]) == names.end()) {
        return commandError("post: no notification named " + a[0]);
    }
    // Sent with the name alone. No frame is run afterwards, so effects that need one appear only
    // with the next command that runs frames.
    engine::NotificationCenter::getInstance()->postNotification(a[0]);
    return std::nullopt;
});

} // namespace
