// The input is a server's configuration: a line with a machine's number, then lines of `key=value`, where a key that
// begins with "_" is one of that machine's. The game logs in, buys in the shop, opens the machine and spins, and plays
// any bonus game that follows.
#include "Fuzzing.h"

#include "cabinet/KorobkaLoad.h"
#include "foundation/HelloWorld.h"
#include "foundation/HostCallbacks.h"
#include "foundation/Machines.h"
#include "foundation/TextTools.h"
#include "lobby/MagazinManager.h"

#include <random>

using namespace slots;

namespace {

constexpr double kSecondsToOpenABonusGame = 10;
/// A server's chances can make a game endless.
constexpr double kSecondsOfBonusPlay = 45;

/// Taps about above the bottom panel whenever a pick is awaited, until the spin is over or the time is up.
void playBonusGames(play::Playthrough& playthrough) {
    std::minstd_rand finger;
    const auto tapUntilIdle = [&] {
        if (playthrough.stateValue("pick") == "1")
            playthrough.tap({100 + finger() % 824, 150 + finger() % 500});
        return playthrough.stateValue("busy") == "0";
    };
    std::ignore = playthrough.waitUntil(tapUntilIdle, kSecondsOfBonusPlay);
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    const std::vector<std::string> lines = splitString(input, "\n");
    const int machine = lines.empty() ? 0 : toInt(lines[0]);
    if (!isMachine(machine))
        return 0;

    const support::TemporaryDirectory folder;
    play::PlaythroughOptions options = fuzz::bareGame(folder);
    // A bonus game's objects can be hit only if their pictures have sizes.
    if (input.find("BonusGame") != std::string::npos)
        options.assetDirectory = SLOTS_ASSETS;
    play::Playthrough playthrough(options);
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        const std::string prefix = line.starts_with('_') ? "k" + std::to_string(machine) : "";
        if (equals != std::string::npos)
            callbacks::setUserSettingString(prefix + line.substr(0, equals), line.substr(equals + 1));
    }
    fuzz::awaitScreen(playthrough, "lobby");
    SM::returnHello()->openMagazin();
    callbacks::completeBuyInApp("12000");
    SM::returnMagazin()->closeMagazin();

    playthrough.open(machine);
    fuzz::awaitScreen(playthrough, "cabinet");
    SM::returnKorobka()->StartGameInput();
    playthrough.wait(kSecondsToOpenABonusGame);
    fuzz::require(playthrough.stateValue("saved") == playthrough.stateValue("balance"), "the spin was not saved");

    if (playthrough.stateValue("bonus") == "1") {
        const std::int64_t before = toInt64(playthrough.stateValue("balance"));
        playBonusGames(playthrough);
        fuzz::require(toInt64(playthrough.stateValue("balance")) >= before, "a bonus game took coins");
        fuzz::require(playthrough.stateValue("saved") == playthrough.stateValue("balance"), "the bonus was not saved");
    }
    return 0;
}
