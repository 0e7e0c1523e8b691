#pragma once
// The engine's debug log: one printf-style line on standard error, no levels.
// A sink can be installed (tests capture lines through it).

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go; an empty function restores standard error.
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace engine
