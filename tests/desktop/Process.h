// Another program, with its output and errors gathered in one file. It is ended, if need be, when this goes.
#pragma once

#include "support/TemporaryDirectory.h"

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace desktop {

/// Asks again and again; false if the condition has not come about after a long while.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t id() const { return id_; }
    [[nodiscard]] std::string output() const;
    /// Waits for the end and gives the exit status; -1 for a program that a signal ended or that had to be killed.
    int finish();
    /// Asks the program to end, then finishes.
    int terminate();

private:
    support::TemporaryDirectory folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

} // namespace desktop
