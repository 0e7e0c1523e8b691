/*
 * Keeps the table of commands that static objects fill at start-up and that the interpreter
 * searches by name. It also builds the error answers the handlers share.
 */
#include "driver/core/CommandRegistry.h"

#include "driver/core/DriverSession.h"

#include <cstdio>

nlohmann::ordered_json commandError(const std::string& message) { return {{"error", message}}; }

CommandResult requireLaunched(const DriverSession& session) {
    if (session.isLaunched()) return std::nullopt;
    return commandError("the game is not launched (use launch)");
}

CommandRegistry& CommandRegistry::instance() {
    // Built on first use, so registrations in other source files can run in any order.
    static CommandRegistry registry;
    return registry;
}

bool CommandRegistry::add(const std::string& name, CommandInfo info) {
    // emplace leaves an existing entry alone, so the first registration of a name wins.
    return m_commands.emplace(name, std::move(info)).second;
}

const CommandInfo* CommandRegistry::find(const std::string& name) const {
    auto it = m_commands.find(name);
    return it == m_commands.end() ? nullptr : &it->second;
}

CommandRegistration::CommandRegistration(const std::string& name, std::string usage, size_t minArgs, size_t maxArgs,
                                         CommandHandler handler) {
    if (!CommandRegistry::instance().add(name, {std::move(usage), minArgs, maxArgs, std::move(handler)})) {
        std::fprintf(stderr, "driver: command \"%s\" is registered twice\n", name.c_str());
    }
}
