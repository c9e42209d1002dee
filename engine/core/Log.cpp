/*
 * Formats printf-style lines and hands each to one process-wide sink, or to standard error when
 * that sink is empty. Redirects nest by keeping the sink they replace, so they must end in reverse
 * order.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

LogRedirect::Sink& currentSink() {
    static LogRedirect::Sink sink;
    return sink;
}

} // namespace

void logLine(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A formatting error gives a negative length, which becomes an empty line.
    std::string line(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // Measuring used up the argument list, so it is started again.
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    va_end(arguments);

    if (const auto& sink = currentSink())
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

LogRedirect::LogRedirect(Sink sink) : previous_(std::exchange(currentSink(), std::move(sink))) {}

LogRedirect::~LogRedirect() {
    currentSink() = std::move(previous_);
}

} // namespace engine
