// The prizes and chances of a game whose picks go on until one is lost, and their places in a machine's list.
#pragma once

#include <array>
#include <span>

namespace slots {

/// A server's negative multiplier pays nothing, so it is read, and shown, as the 0 that it pays.
[[nodiscard]] int paidMultiplier(int multiplier);
/// The same for each of a list's multipliers.
void readMultipliers(std::span<const int> list, std::span<int> multipliers);

/// They outlast a game: more than five symbols read no list and play with the values of the game before.
struct PickOdds {
    static constexpr int kMostPicks = 5;

    /// From `start`, a list holds the multipliers, the super multiplier, and the first, later and super chances.
    struct Layout {
        int start = 0;
        int picks = kMostPicks;
        bool superMultiplier = false;
        bool superChance = false;

        [[nodiscard]] std::size_t listLength() const;
    };

    /// The list is either empty or as long as the layout needs.
    void read(std::span<const int> list, const Layout& layout);
    [[nodiscard]] int chanceAfter(int picksMade) const { return picksMade == 0 ? firstChance : laterChance; }

    std::array<int, kMostPicks> multipliers{5, 10, 15, 20, 25};
    int superMultiplier = 0;
    int firstChance = 0;
    int laterChance = 0;
    int superChance = 0;
};

} // namespace slots
