// A card ("karta") of the risk game, put together from a blank face and its signs. Turning it ("povorot") is instant.
#pragma once

#include "cabinet/RiskRules.h"
#include "foundation/Prelude.h"

namespace slots {

/// Machine 8 plays with numbered jars in place of cards.
enum class Deck { Cards, Jars };

class DoubleKarta : public Sprite {
public:
    /// It starts face down.
    explicit DoubleKarta(Deck deck);

    void povorotVisible(risk::Card card);
    void povorotInvisible();

private:
    /// The frame of the suit's sign.
    [[nodiscard]] std::string getNameMast(int suit) const;
    /// The frame of the rank's sign.
    [[nodiscard]] std::string getNameNumber(risk::Card card) const;
    [[nodiscard]] static std::string getNamePickture(risk::Card card);

    Sprite& addSign(std::string_view frame, Vec2 place);

    Deck deck_;
};

} // namespace slots
