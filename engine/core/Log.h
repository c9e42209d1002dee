// The diagnostic log: free-form lines, written to standard error unless a test takes them.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Takes the log's lines for as long as it lives.
class LogRedirect {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink previous_;
};

} // namespace engine
