#pragma once
// Runs driver commands, one per line: the command name and its words,
// separated by blanks. Blank lines and lines starting with '#' are skipped.
// Every query answers one JSON object on one line; every error answers
// {"error": "..."} and the interpreter goes on with the next line.

#include "driver/core/CommandRegistry.h"

#include <iosfwd>
#include <string>

class DriverSession;

class CommandInterpreter {
public:
    explicit CommandInterpreter(DriverSession& session) : m_session(session) {}

    // The answer line of one command line (without the newline); empty for
    // an action without answer, a skipped line or quit.
    std::string execute(const std::string& line);
    // Reads lines until the input ends or quit is asked for, writing each
    // answer line and flushing after it.
    void run(std::istream& in, std::ostream& out);

    // Parses whole numbers and decimals; nothing for anything else.
    static std::optional<long long> parseInt(const std::string& word);
    static std::optional<double> parseNumber(const std::string& word);
    // "true"/"false"/"1"/"0".
    static std::optional<bool> parseBool(const std::string& word);
    // One line of JSON; malformed UTF-8 in strings is replaced.
    static std::string toLine(const nlohmann::ordered_json& value);

private:
    DriverSession& m_session;
};
