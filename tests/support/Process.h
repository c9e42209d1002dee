// One run of the game's process, as far as its state goes: an engine on given directories, and a captured log.
#pragma once

#include "Runtime.h"
#include "core/Log.h"
#include "foundation/ProcessState.h"

#include <string>
#include <vector>

namespace slots {

class Process {
public:
    explicit Process(engine::RuntimeOptions options) : runtime_(std::move(options)) {}
    ~Process() { forgetProcessState(); }

    std::vector<std::string> log;

private:
    engine::LogRedirect redirect_{[this](std::string_view line) { log.emplace_back(line); }};
    engine::Runtime runtime_;
};

} // namespace slots
