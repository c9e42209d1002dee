/*
 * Turns one machine's text settings into a checked `KorobkaSettings`. `parseMachine` wraps the
 * reader in a `MachineKeys`, which builds the key for each name, and passes it to four readers
 * that each fill their own fields. The lists are cut into pieces, and values that break the fixed
 * shape are refused through `require`. Fresh installations take the same path with a different
 * reader.
 */
#include "foundation/KorobkaSettings.h"

#include "foundation/SettingKeys.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"

#include <algorithm>

namespace slots {
namespace {

/// Either of these, as a machine's bets or their count, selects the global ladder.
constexpr std::string_view kLadderBets = "-";
constexpr int kLadderBetCount = -1;

class MachineKeys {
public:
    MachineKeys(int machine, const SettingReader& read) : machine_(machine), read_(read) {}

    Setting operator[](std::string_view name) const { return {korobkaKey(machine_, name), read_}; }

private:
    int machine_;
    // Only a reference, so the reader must outlive this object; `parseMachine` keeps both within
    // one call.
    const SettingReader& read_;
};

int symbolCode(const std::string& token) {
    if (token == "w")
        return symbol::kWild;
    if (token == "s")
        return symbol::kScatter;
    if (token == "b")
        return symbol::kBonus;
    if (token == "b2")
        return symbol::kSecondBonus;
    // Any other token is taken as a number, so "7" gives symbol 7 and "33" gives the same code as
    // "w".
    return toInt(token);
}

/// The first `Count` numbers of a list.
template <std::size_t Count>
std::array<int, Count> readNumbers(const Setting& list) {
    std::array<int, Count> numbers{};
    std::ranges::transform(list.first(Count, ","), numbers.begin(),
                           [](const Setting& piece) { return piece.integer(); });
    return numbers;
}

void readLines(const MachineKeys& keys, KorobkaSettings& machine) {
    const Setting columns = keys[machine_key::kColumns];
    // Patterns, pays and strips sit in arrays of fixed size, so a machine of any other shape is
    // refused before its lines are read.
    columns.require(columns.integer() == kReelCount);
    const Setting rows = keys[machine_key::kRows];
    rows.require(rows.integer() == kRowCount);

    const int count = keys[machine_key::kLineCount].integer(1);
    for (const Setting& line : keys[machine_key::kLines].first(count, "#")) {
        const LinePattern pattern = readNumbers<kReelCount>(line);
        // Rows run from 0 to 2: "0,1,2,1,0" is a valid V shape upside down, while a 3 anywhere
        // refuses the line.
        line.require(std::ranges::all_of(pattern, [](int row) { return row >= 0 && row < kRowCount; }));
        machine.lines.push_back(pattern);
    }
}

void readBets(const MachineKeys& keys, KorobkaSettings& machine) {
    const Setting bets = keys[machine_key::kBets];
    const Setting count = keys[machine_key::kBetCount];
    // The bets stay empty here, which is how the ladder is recognised later. The count is read
    // without a minimum for this test, as -1 is a legal answer.
    if (bets.text() == kLadderBets || count.integer() == kLadderBetCount)
        return;
    for (const Setting& bet : bets.first(count.integer(1), ","))
        machine.bets.push_back(bet.bet());
}

void readPays(const MachineKeys& keys, KorobkaSettings& machine) {
    machine.symbolCount = keys[machine_key::kSymbolCount].integer(1);
    // The wild has an entry after the ordinary symbols: with 8 symbols each list needs 9 entries,
    // and the wild's is at index 8.
    const std::size_t withWild = static_cast<std::size_t>(machine.symbolCount) + 1;
    for (const Setting& run : keys[machine_key::kMinimumRuns].first(withWild, "#"))
        machine.minimumRuns.push_back(run.integer(1));
    for (const Setting& row : keys[machine_key::kPayTable].first(withWild, "#")) {
        // A negative pay would charge the player beyond the bet.
        const PayRow pays = readNumbers<kReelCount>(row);
        row.require(std::ranges::none_of(pays, [](int pay) { return pay < 0; }));
        machine.payTable.push_back(pays);
    }

    machine.scatterAwards = readNumbers<3>(keys[machine_key::kScatterAwards]);
    // Three symbols fill entry 0 and five fill entry 2. These lists may have any length, unlike
    // the three scatter awards.
    for (int symbols = kFewestTriggers; symbols <= kReelCount; ++symbols)
        machine.bonusLists[symbols - kFewestTriggers] = splitInts(keys[machine_key::bonusList(symbols)].text(), ",");
}

/// Reads what the random ("rnd") draw needs: the strips.
void openKorobkaRnd(const MachineKeys& keys, KorobkaSettings& machine) {
    for (int set = 0; set < kStripSetCount; ++set) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            // At least one token is asked for, since no strip may be empty. Two sets of five reels
            // make ten strips.
            for (const Setting& token : keys[machine_key::strip(set, reel)].split(",", 1))
                machine.strips[set][reel].push_back(symbolCode(token.text()));
        }
    }
}

} // namespace

const std::vector<int>& KorobkaSettings::bonusList(int symbols) const {
    // Two symbols are treated as three and give entry 0; seven are treated as five and give entry
    // 2.
    return bonusLists[std::clamp(symbols, kFewestTriggers, kReelCount) - kFewestTriggers];
}

KorobkaSettings parseMachine(int machine, const SettingReader& read) {
    const MachineKeys keys(machine, read);
    // Filled locally, so a refused setting that throws leaves the caller with no half-read
    // machine.
    KorobkaSettings definition;
    readLines(keys, definition);
    readBets(keys, definition);
    readPays(keys, definition);
    openKorobkaRnd(keys, definition);
    return definition;
}

KorobkaSettings firstRunMachine(int machine) {
    return parseMachine(machine, firstRunValue);
}

} // namespace slots
