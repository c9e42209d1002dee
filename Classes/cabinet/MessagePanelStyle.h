// Where each machine's message panel stands, and how it sets its messages. Places within the panel are design units
// from its centre.
#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <vector>

namespace slots {

struct TextStyle {
    float scale = 1;
    Color color = color::kYellow;
};

struct Spot {
    Vec2 at;
    float scale = 1;
};

/// Something worth knowing about one symbol.
struct Hint {
    const char* caption;
    int symbol;
};

struct HintLayout {
    Spot symbol;
    Spot caption;
};

/// The column "3", "4", "5": the numbers of symbols that trigger.
struct TriggerCounts {
    float x = 0;
    float lineSpacing = 0;
    TextStyle text;
};

/// A line's prize shown as "LINE 3:", the symbols of the run, and "= 50".
struct RunLayout {
    Spot caption;
    Spot firstSymbol;
    float symbolSpacing = 0;
    /// How far each symbol of the run pushes the prize to the right.
    float prizeSpacing = 0;
};

struct MessagePanelStyle {
    /// In window heights, from the middle of the bottom edge.
    Vec2 place;

    float idleScale = 1;
    std::vector<Hint> hints;
    TriggerCounts triggerCounts;
    HintLayout triggerHint;
    HintLayout wildHint{};

    /// A wide panel has room for it, and writes its other messages on one line too.
    std::optional<RunLayout> run{};
    /// For a panel without a `run`.
    TextStyle prize{0.75f};

    TextStyle offer;
    const char* winCaption = "WIN:\n";
    TextStyle win;
};

[[nodiscard]] const MessagePanelStyle& messagePanelStyle(int machine);

} // namespace slots
