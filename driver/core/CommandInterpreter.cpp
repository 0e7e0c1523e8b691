/*
 * Turns lines of text into calls of registered handlers and their results into text. The reading
 * loop passes each line to execute, which splits it, looks the first word up in the registry,
 * checks the number of words and calls the handler with the one session that all commands share.
 * Range checks are left to the handlers, which use the static parsers here.
 */
#include "driver/core/CommandInterpreter.h"

#include "driver/core/DriverSession.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

std::optional<long long> CommandInterpreter::parseInt(const std::string& word) {
    long long value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12a" yields 12 with ptr short
    // of the end and is refused.
    if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
    return value;
}

std::optional<double> CommandInterpreter::parseNumber(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> CommandInterpreter::parseBool(const std::string& word) {
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::string CommandInterpreter::toLine(const nlohmann::ordered_json& value) {
    // An indent of -1 keeps the JSON on one line, as readers of the output expect.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string CommandInterpreter::execute(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name.front() == '#') return {};
    CommandArgs args;
    for (std::string word; words >> word;) args.push_back(word);

    const CommandInfo* command = CommandRegistry::instance().find(name);
    if (!command) return toLine(commandError("unknown command: " + name));
    if (args.size() < command->minArgs || args.size() > command->maxArgs) {
        return toLine(commandError("usage: " + command->usage));
    }
    CommandResult result = command->handler(m_session, args);
    return result ? toLine(*result) : std::string();
}

void CommandInterpreter::run(std::istream& in, std::ostream& out) {
    // Quit is tested before reading, so no further line is consumed after it.
    for (std::string line; !m_session.quitRequested() && std::getline(in, line);) {
        std::string answer = execute(line);
        if (!answer.empty()) out << answer << '\n' << std::flush;
    }
}
