/*
 * Shows one card of the risk game as a sprite whose frame is the back or the face, with its signs
 * as child sprites. Turning it up clears the old signs and composes new frame names from rank and
 * suit; turning it down clears them and restores the back. The deck given at construction selects
 * the art and the layout.
 */
#include "cabinet/DoubleKarta.h"

namespace slots {
namespace {

constexpr const char* kBack = "Double_rubashka.png";

struct SuitArt {
    const char* sign;
    const char* rankPrefix;
    const char* jar;
    Color jarNumber;
};

// Indexed by suit number, so the order of the rows must match the suits of `risk::Card`.
constexpr std::array<SuitArt, risk::kSuits> kSuitArt{{
    {"Double_bub.png", "Double_buby_", "Bramwick_yellow.png", {255, 255, 0}},
    {"Double_chervy.png", "Double_chervy_", "Double_banka_red.png", {255, 0, 0}},
    {"Double_kresti.png", "Double_kresti_", "Double_banka_green.png", {0, 255, 0}},
    {"Double_pik.png", "Double_piki_", "Double_banka_blue.png", {0, 0, 255}},
}};

const SuitArt& artOf(int suit) {
    return kSuitArt.at(static_cast<std::size_t>(suit));
}

// Rank 12 of suit 2 with the prefix "Double_kresti_" gives "Double_kresti_12_2.png".
std::string frameOf(std::string_view prefix, risk::Card card) {
    return std::string(prefix) + std::to_string(card.rank) + "_" + std::to_string(card.suit) + ".png";
}

} // namespace

DoubleKarta::DoubleKarta(Deck deck) : Sprite(kBack), deck_(deck) {}

void DoubleKarta::povorotVisible(risk::Card card) {
    removeChildren();
    // Jars have no blank face: they keep the frame of the back behind their signs.
    if (deck_ == Deck::Cards)
        setFrame("Double_karta.png");

    // The joker is tested first, so its suit is never looked up in the table.
    if (card.rank == risk::kJoker) {
        addSign("Double_joker.png", {0.5f, 0.5f});
    } else if (deck_ == Deck::Jars) {
        addSign(getNameMast(card.suit), {0.5f, 0.5f});
        addSign(getNameNumber(card), {0.42f, 0.49f}).setColor(artOf(card.suit).jarNumber);
    } else {
        addSign(getNameMast(card.suit), {0.5f, 0.26f});
        addSign(getNameNumber(card), {0.2f, 0.74f});
        // Only the jack, the queen and the king have a picture.
        if (const std::string picture = getNamePickture(card); assets().hasFrame(picture))
            addSign(picture, {0.66f, 0.73f});
    }
}

void DoubleKarta::povorotInvisible() {
    removeChildren();
    setFrame(kBack);
}

std::string DoubleKarta::getNameMast(int suit) const {
    return deck_ == Deck::Jars ? artOf(suit).jar : artOf(suit).sign;
}

// A jar shows one more than the rank: rank 6 uses "Double_7.png".
std::string DoubleKarta::getNameNumber(risk::Card card) const {
    if (deck_ == Deck::Jars)
        return "Double_" + std::to_string(card.rank + 1) + ".png";
    return frameOf(artOf(card.suit).rankPrefix, card);
}

std::string DoubleKarta::getNamePickture(risk::Card card) {
    return frameOf("Double_picture_", card);
}

// `place` is in fractions of the card's size. The sprite is returned so that the caller can tint
// it.
Sprite& DoubleKarta::addSign(std::string_view frame, Vec2 place) {
    return add<Sprite>({.at = size() * place, .z = 1}, frame);
}

} // namespace slots
