// What the fuzz targets share. A target ends the process on any fault, by an uncaught exception if nothing else does.
#pragma once

#include "Session.h"
#include "Words.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline void require(bool holds, const char* complaint) {
    if (!holds)
        throw play::Failure(complaint);
}

/// A quiet game whose only asset is the table of machines: it plays by all its rules, and starts many times faster.
inline play::SessionOptions bareGame(const support::TemporaryDirectory& data) {
    static const support::TemporaryDirectory assets;
    std::error_code alreadyThere;
    std::filesystem::create_symlink(SLOTS_ASSETS "/settings.plist", assets.path() + "settings.plist", alreadyThere);
    return {.dataDirectory = data.path(), .assetDirectory = assets.path(), .echoLog = false};
}

inline void awaitScreen(play::Session& session, const char* screen) {
    require(session.waitUntil([&] { return session.stateValue("screen") == screen; }, 10), "a screen never showed");
    require(!session.stateValue("balance").starts_with('-'), "the balance is negative");
}

} // namespace fuzz
