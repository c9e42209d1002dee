// The 17 machines ("boxes"), numbered from 1: their code names and the sheets that hold their art.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slots {

inline constexpr int kMachineCount = 17;
/// What `boxNumberForName` answers for a name that no machine has.
inline constexpr int kUnknownMachine = 100;

[[nodiscard]] constexpr bool isMachine(int number) {
    return number >= 1 && number <= kMachineCount;
}

/// A machine's code name, which also names its downloaded atlas; empty for any other number.
[[nodiscard]] std::string atlasNameForBox(int machine);
[[nodiscard]] int boxNumberForName(std::string_view codeName);

/// The packaged sheets, without extension, that an atlas name from "1" to "17" stands for. Any other name has none.
[[nodiscard]] std::vector<std::string> builtInSheets(std::string_view atlasName);

} // namespace slots
