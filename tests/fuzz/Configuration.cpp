// The input is a server's configuration: a line with a machine's number, then lines of `key=value`, where a key that
// begins with "_" is one of that machine's. The game logs in, buys in the shop, opens the machine and spins.
#include "Fuzzing.h"

#include "cabinet/KorobkaLoad.h"
#include "foundation/HelloWorld.h"
#include "foundation/HostCallbacks.h"
#include "foundation/Machines.h"
#include "foundation/TextTools.h"
#include "lobby/MagazinManager.h"

using namespace slots;

constexpr double kSecondsToOpenABonusGame = 10;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = splitString(std::string(data, data + size), "\n");
    const int machine = lines.empty() ? 0 : toInt(lines[0]);
    if (!isMachine(machine))
        return 0;

    const support::TemporaryDirectory folder;
    play::Session session(fuzz::bareGame(folder));
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        const std::string prefix = line.starts_with('_') ? "k" + std::to_string(machine) : "";
        if (equals != std::string::npos)
            callbacks::setUserSettingString(prefix + line.substr(0, equals), line.substr(equals + 1));
    }
    fuzz::awaitScreen(session, "lobby");
    SM::returnHello()->openMagazin();
    callbacks::completeBuyInApp("12000");
    SM::returnMagazin()->closeMagazin();

    session.open(machine);
    fuzz::awaitScreen(session, "cabinet");
    SM::returnKorobka()->StartGameInput();
    session.wait(kSecondsToOpenABonusGame);
    fuzz::require(session.stateValue("saved") == session.stateValue("balance"), "the spin was not saved");
    return 0;
}
