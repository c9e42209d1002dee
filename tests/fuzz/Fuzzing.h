// What the fuzz targets share. A target ends the process on any fault, by an uncaught exception if nothing else does.
#pragma once

#include "Playthrough.h"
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
inline play::PlaythroughOptions bareGame(const support::TemporaryDirectory& data) {
    static const support::TemporaryDirectory assets;
    std::error_code alreadyThere;
    std::filesystem::create_symlink(SLOTS_ASSETS "/settings.plist", assets.path() + "settings.plist", alreadyThere);
    return {.dataDirectory = data.path(), .assetDirectory = assets.path(), .echoLog = false};
}

inline void awaitScreen(play::Playthrough& playthrough, const char* screen) {
    require(playthrough.reaches("screen", screen, 10), "a screen never showed");
    require(!playthrough.stateValue("balance").starts_with('-'), "the balance is negative");
}

} // namespace fuzz
