// How each machine dresses the risk game: where its table and cards stand, who is at the table, and how it announces
// the offer and the result.
#pragma once

#include "cabinet/DoubleKarta.h"
#include "cabinet/Figure.h"

#include <variant>
#include <vector>

namespace slots {

namespace announce {

struct Text {
    const char* text;
    Color color;
};

struct Picture {
    const char* frame;
};

/// A character's thought.
struct Bubble {
    /// In fractions of the table.
    Vec2 at;
    const char* words;
};

} // namespace announce

using Announcement = std::variant<announce::Text, announce::Picture, announce::Bubble>;

struct RiskTableStyle {
    /// In window heights: across from the middle, up from the bottom edge.
    struct Layout {
        Vec2 dealerCard;
        float pointerY = 0;
        float firstCardX = -0.182f;
        float tableY = 0.55f;
    };

    /// `at` is in fractions of the table.
    struct Caption {
        Vec2 at;
        Color color = color::kYellow;
        float scale = 1;
    };

    struct Offer {
        const char* words;
        float scale;
        Color color = color::kYellow;
    };

    struct Results {
        Announcement win;
        Announcement loss;
        Announcement tie;
    };

    /// What the figure that is the table's character does at each event, if anything.
    struct Reactions {
        Behaviour offer{};
        Behaviour win{};
        Behaviour loss{};
    };

    Layout layout;
    Deck deck = Deck::Cards;
    const char* pointer;
    /// The place of the offer and of the results, in fractions of the table.
    Vec2 messageAt;
    float messageScale = 1;
    std::optional<Caption> stepNumber{};
    std::optional<Caption> stepTitle{};
    std::vector<Figure> figures;
    Offer offer;
    Results results;
    Reactions reactions{};
};

[[nodiscard]] const RiskTableStyle& riskTableStyle(int machine);

} // namespace slots
