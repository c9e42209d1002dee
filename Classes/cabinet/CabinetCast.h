// Who and what stands on each machine's cabinet picture, and how the character reacts to the game.
#pragma once

#include "cabinet/Figure.h"

#include <vector>

namespace slots {

/// What a pose has to work with.
struct Stage {
    Sprite& character;
    /// Null on a machine that has none.
    Sprite* prop;
    bool highBet;
    /// Strikes the idle pose again, unless the reels are busy.
    Callback backToIdle;
};

using Pose = std::function<void(const Stage&)>;

/// An event without a pose leaves the character as it is.
struct Poses {
    Pose idle{};
    Pose spinStart{};
    Pose win{};
    Pose bonusGame{};
    Pose chestGameStart{};
    Pose chestPicked{};
};

/// How a machine shows that the bet buys an extra life in its bonus game.
enum class HighBetSign {
    None,
    /// The prop is visible.
    Prop,
    /// A mouse fetches the prop.
    MouseWithProp,
};

struct CabinetCast {
    /// The centres of the two bet-per-line labels, in fractions of the picture.
    Vec2 leftBet;
    Vec2 rightBet;
    float betScale = 0.6f;
    std::vector<Figure> figures{};
    Poses poses{};
    HighBetSign highBetSign = HighBetSign::None;
};

[[nodiscard]] const CabinetCast& cabinetCast(int machine);

} // namespace slots
