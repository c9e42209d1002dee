// One of the fever game's three small reels: a loop of six symbols that rolls down behind the backdrop's window.
#pragma once

#include "bonus/FeverRules.h"
#include "foundation/Prelude.h"

#include <array>

namespace slots {

/// A frame for each of the fever game's symbols, from the cheapest up.
using FeverFrames = std::array<const char*, fever::kSymbolCount>;

/// Its heights are in window heights, so it must stand on the window's bottom edge.
class FeverReel : public Node {
public:
    /// Starts with random symbols, the lowest at `height`.
    FeverReel(const FeverFrames& frames, float height);

    /// Rolls on by one tick.
    void roll();
    /// Puts this symbol at the top of the loop, and watches it come down.
    void bringIn(int symbol);
    /// Whether the watched symbol has rolled just past the middle of the window.
    [[nodiscard]] bool hasArrived() const;
    /// Lines the symbols up with the lowest at `height`, at once or in a glide.
    void settle(float height, float seconds);

private:
    static constexpr int kLength = 6;

    FeverFrames frames_;
    /// The lowest first.
    std::array<Handle<Sprite>, kLength> symbols_;
    Handle<Sprite> watched_;
};

} // namespace slots
