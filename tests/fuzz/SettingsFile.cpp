// The input is the settings file. The game must log in, and a credit must survive a restart.
#include "Fuzzing.h"

#include "foundation/HostCallbacks.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const support::TemporaryDirectory folder;
    folder.write("gameSettings.plist", std::string(data, data + size));

    play::Playthrough playthrough(fuzz::bareGame(folder));
    fuzz::awaitScreen(playthrough, "lobby");
    slots::callbacks::completeOfferWall(1);
    fuzz::require(playthrough.stateValue("saved") == playthrough.stateValue("balance"), "a credit was not saved");
    return 0;
}
