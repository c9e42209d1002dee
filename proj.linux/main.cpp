// The desktop game.
#include "DataLock.h"
#include "GameLoop.h"
#include "Options.h"
#include "Runtime.h"
#include "audio/MixerOutput.h"
#include "core/Log.h"
#include "foundation/HostCallbacks.h"

#include <iostream>
#include <vector>

namespace desktop {
namespace {

/// The program lies in build/<preset>/bin, the assets in build/assets.
std::filesystem::path findAssets() {
    // Starts from the program's real path, so neither the working directory nor a symbolic link to
    // it matters: build/debug/bin leads to build/assets.
    const auto programDirectory = std::filesystem::canonical("/proc/self/exe").parent_path();
    auto assets = (programDirectory / "../../assets").lexically_normal();
    if (!engine::fileExists(assets / "settings.plist"))
        throw std::runtime_error("there are no assets in " + assets.string() + " (./play.sh builds them)");
    return assets;
}

// A failure is only logged, so the game plays on without the browser.
void openBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        engine::logLine("Cannot open %s: %s", address.c_str(), SDL_GetError());
}

void play(const Options& options) {
    // Taken first and released last, since locals are destroyed in reverse: the runtime, services
    // and window are gone before another copy can have the data directory.
    const DataLock lock(options.dataDirectory);
    Window window({.size = options.size, .fullscreen = options.fullscreen});
    DesktopServices services({.russian = options.russian,
                              .online = !options.offline,
                              .configuration = options.configuration,
                              .openBrowser = openBrowser});
    // The assets are sought only after the window has opened, so a missing display is reported
    // before missing assets.
    const engine::Runtime runtime({.assetDirectory = findAssets(),
                                   .writableDirectory = options.dataDirectory,
                                   .audio = engine::openMixerOutput()});
    slots::callbacks::startTimer(services);
    GameLoop(window, services).run();
}

} // namespace
} // namespace desktop

int main(int count, char** words) {
    try {
        // Skips the program's own name. The views point into the argument strings, which outlast
        // the temporary vector.
        const auto options = desktop::parseOptions(std::vector<std::string_view>(words + 1, words + count));
        if (options.help)
            std::cout << desktop::usage();
        else
            desktop::play(options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "slots: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
