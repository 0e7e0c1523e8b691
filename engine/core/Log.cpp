/*
 * Formats a log line into a fixed buffer and hands it to the installed sink or standard error.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}
} // namespace

void log(const char* format, ...) {
    // vsnprintf cuts a longer line to 1023 characters plus the terminator.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (sink())
        sink()(buffer);
    else
        std::fprintf(stderr, "%s\n", buffer);
}

void setLogSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

} // namespace engine
