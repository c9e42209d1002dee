// The definitions of the 17 machines as a fresh installation has them.
#include "foundation/KorobkaSettings.h"
#include "foundation/Machines.h"
#include "foundation/SettingKeys.h"
#include "foundation/StartSettingsGame.h"

#include <array>

namespace slots {
namespace {

using Strips = std::array<const char*, kReelCount>;
/// For 3, 4 and 5 bonus symbols.
using BonusLists = std::array<const char*, 3>;

// The three texts belong together. In each set below the table has one row more than symbolCount
// says: 8 rows for "7" and 7 rows for "6".
struct Pays {
    const char* symbolCount;
    const char* minimumRuns;
    const char* table;
};

// Rows are separated by # and the five numbers within a row by commas. Both seven-symbol sets
// share this text, so a change here reaches every machine that uses either.
constexpr const char* kSevenSymbolTable = "0,0,2,3,10#0,0,3,5,20#0,0,5,10,50#0,0,10,30,100#0,0,20,50,200#"
                                          "0,0,30,100,500#0,0,200,1000,5000#0,0,100,500,2000";
constexpr Pays kSevenSymbols{"7", "3#3#3#3#3#3#3#3", kSevenSymbolTable};
/// For the machines whose strips also hold the symbols 8 and 9, which have no row in the table.
constexpr Pays kSevenOfNineSymbols{"7", "3#3#3#3#3#3#3#3#3#3", kSevenSymbolTable};
// Has one row and one minimum run fewer than the seven-symbol set, so it suits strips without the
// symbol 7.
constexpr Pays kSixSymbols{
    "6", "3#3#3#3#3#3#3",
    "0,0,2,3,10#0,0,3,5,20#0,0,5,10,50#0,0,10,20,100#0,0,20,50,200#0,0,100,500,5000#0,0,50,200,1000"};

// One strip for each reel, from the leftmost, with 30 comma-separated codes in each. Any machine
// that names no strips of its own gets these for both of its strip sets, so an edit changes many
// machines at once.
constexpr Strips kCommonStrips{
    "3,2,b,6,3,5,2,1,6,4,2,5,1,2,3,4,1,2,w,3,1,2,3,1,4,2,7,5,4,6",
    "1,2,3,6,2,1,3,4,2,3,6,1,5,w,4,5,3,2,6,7,3,1,4,3,2,5,7,1,3,b",
    "2,4,5,1,b,3,4,1,6,2,3,7,4,3,2,6,1,2,5,3,1,2,3,5,w,1,4,3,1,b",
    "b,3,w,1,4,2,3,6,2,5,1,2,6,3,4,2,1,3,7,6,3,5,7,3,5,1,3,2,1,4",
    "2,1,3,2,4,3,b,1,3,2,4,3,5,6,2,w,4,2,1,5,2,6,4,1,2,5,1,7,b,6",
};
// No strip here holds a 7, in keeping with the six-symbol pays that machine 3 uses. Adding one
// would bring in a symbol beyond that symbol count.
constexpr Strips kTorvelleStrips{
    "2,1,b,3,1,2,5,1,2,b2,4,3,2,4,w,2,3,1,5,2,3,4,2,1,6,2,5,b2,3,4",
    "2,3,1,4,2,1,5,3,2,b2,3,4,1,6,b,2,w,3,5,4,2,1,3,2,1,6,2,3,1,4",
    "1,2,4,3,2,1,5,b,2,6,1,2,3,b2,4,1,2,5,3,2,4,w,5,3,2,4,1,2,3,4",
    "1,w,3,2,5,1,4,b2,5,2,3,1,2,3,4,2,5,1,3,2,6,b,2,5,3,2,4,3,2,4",
    "2,1,3,2,b,1,3,5,4,3,2,1,3,5,2,4,1,b,3,w,1,b2,3,2,1,3,6,2,3,4",
};
// The only strips that hold the code s. Machine 7, which uses them, is also the only one whose
// scatter awards are not all zero, so the two belong together.
constexpr Strips kPellowin2Strips{
    "3,4,1,5,3,2,7,1,6,4,2,6,1,s,4,3,5,1,w,2,5,3,4,1,b,6,2,3,4,2,s,1,2",
    "7,1,5,3,2,4,1,3,6,4,2,6,3,1,5,6,2,3,5,1,w,4,2,s,6,1,3,4,2,5,3,1,b",
    "3,5,4,1,6,2,3,w,2,4,1,s,5,1,7,3,4,2,6,3,5,1,b,4,2,5,3,1,2,6,1,2,4",
    "s,1,3,2,5,1,4,2,7,1,3,6,2,5,b,2,3,6,2,4,6,3,1,5,4,2,1,3,5,w,1,3,2",
    "3,5,b,1,7,5,2,6,4,s,1,3,2,w,5,3,4,5,3,1,6,2,4,3,6,2,1,6,5,4,1,2,4",
};
constexpr Strips kGorvathStrips{
    "2,1,5,3,4,1,2,6,3,b,4,7,2,1,4,3,5,2,4,3,6,b2,2,4,1,5,3,w,2,6,1,5,3,2,1,4,b",
    "3,1,b,2,4,3,1,5,2,4,3,6,1,b2,3,2,4,1,3,5,2,1,4,3,2,7,1,2,6,3,2,1,4,w",
    "1,4,2,5,3,b,4,1,6,2,3,4,1,6,2,3,b2,1,3,2,4,1,w,2,3,4,1,3,2,7,5,2,4,3",
    "2,3,b2,2,1,4,5,2,3,6,1,2,4,3,2,6,1,w,4,2,3,7,4,1,3,2,5,3,b,1,4,2,3,1",
    "4,1,2,4,6,1,3,5,2,4,w,3,6,1,7,4,b,2,5,3,1,6,b2,2,6,3,1,4,3,6,2,5,3,4,b2,2",
};
// Holds the symbols 8 and 9 but no w, so the machine that uses these strips needs the pays with
// ten minimum runs.
constexpr Strips kYelmirStrips{
    "9,6,3,8,9,4,2,5,1,4,3,7,2,8,3,4,5,1,b,6,2,b2,3,7,4,3,1,5,4,8,2,6,7,b",
    "5,8,4,9,b2,7,3,4,6,2,3,8,1,9,2,4,5,3,9,4,1,3,6,2,8,b,3,2,5,7,1,4,6,7",
    "3,4,9,8,3,6,8,7,5,1,4,9,3,b,4,3,2,6,9,1,5,4,3,6,b2,2,7,1,8,5,2,7,4,2",
    "4,6,3,8,1,4,5,2,b2,7,8,4,9,1,8,3,6,2,5,3,b,1,9,2,4,3,7,2,6,3,4,9,5,7",
    "5,1,7,9,2,4,3,8,6,1,4,7,3,b,4,b2,2,8,1,5,6,2,b2,4,2,7,3,6,9,4,3,8,5,3",
};
// Strips need not be equally long: the first holds 34 codes and the second 31. A stop position
// that is valid on one reel can therefore lie past the end of another.
constexpr Strips kQuessalyStrips{
    "2,1,4,3,1,2,5,1,4,3,1,b,2,1,6,2,1,3,4,1,2,w,1,3,7,1,3,2,1,3,2,1,4,3",
    "4,1,3,2,b,7,1,4,5,1,w,2,1,4,2,6,1,2,b,3,6,1,5,2,3,4,1,2,4,1,2",
    "2,1,w,2,1,3,4,2,1,3,2,b,1,2,5,3,1,6,7,5,2,1,4,3,1,4,3,1,5,b",
    "1,2,4,1,5,4,1,3,b,1,2,6,1,3,7,1,2,w,1,5,4,1,b,2,6,1,3,2,1,4",
    "2,3,1,w,2,1,6,2,1,5,3,1,2,b,1,2,3,1,2,3,1,5,7,1,4,3,1,2,4,1",
};
// These hold neither w nor b2.
constexpr Strips kTavvishStrips{
    "9,6,3,8,9,4,2,5,1,4,3,7,2,8,3,4,5,1,b,6,2,3,7,4,3,1,5,4,8,2,6,7,b",
    "5,8,4,9,7,3,4,6,2,3,8,1,9,2,4,5,3,9,4,1,3,6,2,8,b,3,2,5,7,1,4,6,7",
    "3,4,9,8,3,6,8,7,5,1,4,9,3,b,4,3,2,6,9,1,5,4,3,6,2,7,1,8,5,2,7,4,2,b",
    "4,6,3,8,1,4,5,2,7,8,4,9,1,8,3,6,2,5,3,b,1,9,2,4,3,7,2,6,3,4,9,5,7",
    "5,1,7,9,2,4,3,8,6,1,4,7,3,b,4,2,8,1,5,6,2,4,7,2,3,6,9,4,3,8,5,3,b",
};
// Differs from the first set in the leftmost reel alone, which here also holds one b2. The other
// four entries point to the same texts, so editing one of those changes both sets.
constexpr Strips kTavvishSecondStrips{kYelmirStrips[0], kTavvishStrips[1], kTavvishStrips[2], kTavvishStrips[3],
                                      kTavvishStrips[4]};

// The first five numbers rise with the count of bonus symbols, while the last four stay the same
// in all three lists.
constexpr BonusLists kPickLists{"2,3,5,6,8,100,80,55,50", "3,4,6,7,9,100,80,55,50", "4,5,7,8,10,100,80,55,50"};
constexpr BonusLists kSpindrelLists{"2,3,5,6,8,100,80,55", "3,4,6,7,9,100,80,55", "4,5,7,8,10,100,80,55"};
// Each list names its first five numbers twice, at the start and again from the eighth place. A
// change to one copy does not carry over to the other.
constexpr BonusLists kTorvelleLists{"4,6,5,7,8,85,55,4,6,5,7,8,100,80,55", "5,6,7,8,10,85,55,5,6,7,8,10,100,80,55",
                                    "6,7,8,9,12,85,55,6,7,8,9,12,100,80,55"};
// A single number, the same however many bonus symbols appear.
constexpr BonusLists kFeverLists{"40", "40", "40"};
// The lists grow with the count of symbols, from 13 numbers to 14 and then 15, so a position
// counted from the end does not match between them.
constexpr BonusLists kGorvathLists{"1,3,10,20,60,36,16,16,8,15,22,85,55", "1,3,10,20,60,16,16,36,9,15,22,11,85,55",
                                   "1,3,10,20,48,36,16,36,10,15,12,11,25,85,55"};
constexpr BonusLists kCaldroviLists{"2,5,7,10,100,80,55,50", "3,6,8,11,100,80,55,50", "4,7,10,12,100,80,55,50"};
constexpr BonusLists kYelmirLists{"2,2,5,10,15,50,80,53,10,50,5,10,15,20,25,70",
                                  "2,2,5,10,15,50,80,53,10,50,5,10,15,20,25,70",
                                  "2,2,5,10,15,50,80,53,10,50,5,10,15,20,25,70"};
constexpr BonusLists kQuessalyLists{"2,4,3,5,6,50,50,50,30", "3,5,4,6,7,50,50,50,30", "4,6,5,7,8,50,50,50,30"};
constexpr BonusLists kTavvishLists{"4,6,5,7,8,85,55", "6,8,7,9,10,85,55", "8,10,9,11,12,85,55"};

// Filled by position, so the order of the members matters to every row of the table below. Pays
// and bonus lists are given in each row; strips and scatter awards may be left off and then take
// the defaults here.
struct FirstRunMachine {
    Pays pays;
    BonusLists bonusLists;
    std::array<Strips, kStripSetCount> strips{kCommonStrips, kCommonStrips};
    const char* scatterAwards = "0,0,0";
};

// The position sets the machine's number, so moving a row gives its definition to another machine.
// Should kMachineCount grow without a new row, the array would still compile, but the extra entry
// would hold null texts for its pays and bonus lists.
constexpr std::array<FirstRunMachine, kMachineCount> kMachines{{
    {kSevenSymbols, kPickLists},                                                   // 1
    {kSevenSymbols, kSpindrelLists},                                               // 2
    {kSixSymbols, kTorvelleLists, {kTorvelleStrips, kTorvelleStrips}},             // 3
    {kSevenSymbols, kPickLists},                                                   // 4
    {kSevenSymbols, kFeverLists},                                                  // 5
    {kSevenSymbols, kPickLists},                                                   // 6
    {kSevenSymbols, kFeverLists, {kPellowin2Strips, kPellowin2Strips}, "7,10,15"}, // 7
    {kSevenSymbols, kPickLists},                                                   // 8
    {kSevenSymbols, kPickLists},                                                   // 9
    {kSevenSymbols, kPickLists},                                                   // 10
    {kSevenSymbols, kGorvathLists, {kGorvathStrips, kGorvathStrips}},              // 11
    {kSevenSymbols, kCaldroviLists},                                               // 12
    {kSevenSymbols, kPickLists},                                                   // 13
    {kSevenSymbols, kPickLists},                                                   // 14
    {kSevenOfNineSymbols, kYelmirLists, {kYelmirStrips, kYelmirStrips}},           // 15
    {kSevenSymbols, kQuessalyLists, {kQuessalyStrips, kQuessalyStrips}},           // 16
    {kSevenOfNineSymbols, kTavvishLists, {kTavvishStrips, kTavvishSecondStrips}},  // 17
}};

// Writes one machine's texts under keys that carry its number. The columns, rows, paylines and
// bets are the same for every machine. The lines text has 9 groups to match the line count beside
// it, each with one number for each of the 5 columns, so the two must change together.
void setMachine(StartSettingsGame::Values& values, int number, const FirstRunMachine& machine) {
    // Assigning replaces a text that is already stored under the key.
    const auto set = [&](std::string_view name, const char* text) { values[korobkaKey(number, name)] = text; };

    set(machine_key::kColumns, "5");
    set(machine_key::kRows, "3");
    set(machine_key::kLineCount, "9");
    set(machine_key::kLines,
        "1,1,1,1,1#2,2,2,2,2#0,0,0,0,0#2,1,0,1,2#0,1,2,1,0#2,2,1,2,2#0,0,1,0,0#1,0,0,0,1#1,2,2,2,1");
    set(machine_key::kBetCount, "0");
    set(machine_key::kBets, "-");
    set(machine_key::kSymbolCount, machine.pays.symbolCount);
    set(machine_key::kMinimumRuns, machine.pays.minimumRuns);
    set(machine_key::kPayTable, machine.pays.table);
    set(machine_key::kScatterAwards, machine.scatterAwards);
    // Both sets are written even where they are equal, so each strip key has a text. Sets and
    // reels count from 0.
    for (int stripSet = 0; stripSet < kStripSetCount; ++stripSet) {
        for (int reel = 0; reel < kReelCount; ++reel)
            set(machine_key::strip(stripSet, reel), machine.strips[stripSet][reel]);
    }
    // The keys use the real count of symbols and the array counts from 0: 4 symbols read entry 4 -
    // 3 = 1, the middle list.
    for (int symbols = kFewestTriggers; symbols <= kReelCount; ++symbols)
        set(machine_key::bonusList(symbols), machine.bonusLists[symbols - kFewestTriggers]);

    // Part of the stored format, though the game reads none of them.
    set("setting_rnd", "140#140#140#138#136#134#132#129#120#65#117#96#0#0");
    set("setting_rnd_2", "139#139#139#140#140#140#138#130#120#65#117#121#0#0");
    set("Scatter_symbol_coin", "0,0,0,0,0");
    set("GB_shag_random", "0");
}

} // namespace

void StartSettingsGame::setStartSettingsBox(Values& values) {
    // Machines are numbered from 1, so machine 17 comes from entry 16.
    for (int number = 1; number <= kMachineCount; ++number)
        setMachine(values, number, kMachines[number - 1]);
    // Belongs to no single machine, so it is written once, outside the loop.
    values[key::kToolCollections] = "2,50/3,60/4,70";
}

} // namespace slots
