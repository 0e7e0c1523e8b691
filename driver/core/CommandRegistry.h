#pragma once
// The driver's commands by name. Each screen adds its own commands in a file
// of its own under driver/commands/, with a static registration:
//
//   static const CommandRegistration reg("open-level", "open-level N", 1, 1,
//       [](DriverSession& session, const CommandArgs& args) -> CommandResult { ... });
//
// driver/commands/ is linked whole into every program that runs commands, so
// each registration runs at start-up.

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class DriverSession;

// The words after the command name.
using CommandArgs = std::vector<std::string>;
// A query's answer, or an error ({"error": "..."}); empty for a plain action.
using CommandResult = std::optional<nlohmann::ordered_json>;
using CommandHandler = std::function<CommandResult(DriverSession&, const CommandArgs&)>;

// {"error": message}.
nlohmann::ordered_json commandError(const std::string& message);
// The error for commands that need a launched game, or nothing when it runs.
CommandResult requireLaunched(const DriverSession& session);

struct CommandInfo {
    std::string usage;     // e.g. "touch X Y"
    size_t minArgs;
    size_t maxArgs;
    CommandHandler handler;
};

class CommandRegistry {
public:
    static CommandRegistry& instance();

    // Adds a command; false (and nothing changes) when the name is taken.
    bool add(const std::string& name, CommandInfo info);
    // Null for an unknown name.
    const CommandInfo* find(const std::string& name) const;
    const std::map<std::string, CommandInfo>& all() const { return m_commands; }

private:
    std::map<std::string, CommandInfo> m_commands;
};

// Registers a command when constructed (at start-up, as a static).
struct CommandRegistration {
    CommandRegistration(const std::string& name, std::string usage, size_t minArgs, size_t maxArgs,
                        CommandHandler handler);
};
