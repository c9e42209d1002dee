/*
 * Holds the fixed table of machines and answers three lookups on it: from number to code name,
 * from code name to number, and from atlas name to packaged sheets. Numbers start at 1 and the
 * array at 0, hence the shift by one throughout.
 */
#include "foundation/Machines.h"

#include <array>

namespace slots {
namespace {

struct Machine {
    std::string_view codeName;
    std::string_view sheet;
    std::string_view secondSheet{};
};

// The order is the numbering, so moving a row renumbers machines. A row without a second sheet
// leaves it empty.
constexpr std::array<Machine, kMachineCount> kMachines{{
    {"drellamy", "drellamy_1", "drellamy_1_2"},
    {"Spindrel", "Spindrel", "Spindrel_2"},
    {"Torvelle", "Torvelle", "Torvelle_2"},
    {"Quibbet", "Quibbet", "Quibbet_2"},
    {"Pellowin", "Pellowin_1"},
    {"zandrel_2", "Zandrel_2", "Zandrel_2_2"},
    {"Pellowin_2", "Pellowin_2"},
    {"Bramwick", "Bramwick"},
    {"drellamy_2", "Drellamy_2", "Drellamy_2_2"},
    {"Zandrel", "Zandrel_1", "Zandrel_1_2"},
    {"gorvath", "gorvath", "gorvath_2"},
    {"Caldrovi", "Caldrovi", "Caldrovi_2"},
    {"brisolt", "Brisolt_1", "Brisolt_2"},
    {"mopple", "Mopple_1", "Mopple_2"},
    {"Yelmir", "Yelmir_1", "Yelmir_2"},
    {"quessaly", "quessaly_1", "quessaly_2"},
    {"Tavvish", "Tavvish"},
}};

} // namespace

std::string atlasNameForBox(int machine) {
    return isMachine(machine) ? std::string(kMachines[machine - 1].codeName) : std::string();
}

// The comparison is exact, including case: "drellamy" gives 1, while "Drellamy" gives
// kUnknownMachine, which isMachine rejects.
int boxNumberForName(std::string_view codeName) {
    for (int number = 1; number <= kMachineCount; ++number) {
        if (kMachines[number - 1].codeName == codeName)
            return number;
    }
    return kUnknownMachine;
}

// Numbers are compared as text, so "5" gives only "Pellowin_1", while "05" or a code name gives an
// empty list. Loader takes the empty list to mean downloaded art.
std::vector<std::string> builtInSheets(std::string_view atlasName) {
    std::vector<std::string> sheets;
    for (int number = 1; number <= kMachineCount; ++number) {
        if (atlasName != std::to_string(number))
            continue;
        const Machine& machine = kMachines[number - 1];
        sheets.emplace_back(machine.sheet);
        if (!machine.secondSheet.empty())
            sheets.emplace_back(machine.secondSheet);
    }
    return sheets;
}

} // namespace slots
