// The small sprites that live on a cabinet's picture or on a risk table, and the ways in which they move.
#pragma once

#include "foundation/Prelude.h"

#include <functional>
#include <span>

namespace slots {

/// Sets a figure going, once it stands on its picture.
using Behaviour = std::function<void(Sprite&)>;

/// The tags by which a picture finds the figures that react to the game.
namespace role {
inline constexpr int kCharacter = 61;
inline constexpr int kProp = 62;
} // namespace role

struct Figure {
    const char* frame;
    /// The top-left corner, in fractions of the picture.
    Vec2 at;
    int z = 1;
    Behaviour behaviour{};
    int role = kNoTag;
};

void addFigures(Node& picture, std::span<const Figure> figures);

/// The point at these fractions of the picture on which `figure` stands.
[[nodiscard]] Vec2 onPicture(const Node& figure, Vec2 fractions);

/// `prefix` followed by a random number from 1 to `variants`.
[[nodiscard]] std::string randomVariant(const std::string& prefix, int variants);

namespace behaviour {

// Frame animations, repeated for ever.
[[nodiscard]] Behaviour loop(std::string animation);
[[nodiscard]] Behaviour waitThenPlay(float seconds, std::string animation);
[[nodiscard]] Behaviour playThenRest(std::string animation, float seconds);
/// Ten random variants of an animation, chosen once, with a rest after each.
[[nodiscard]] Behaviour medley(std::string prefix, int variants, float restSeconds);

/// Unseen but for a moment now and then, as eyelids are.
[[nodiscard]] Behaviour blink(float waitSeconds, float fadeSeconds, float holdSeconds);
void snore(Sprite& breath);
void glanceAround(Sprite& eyes);

void startHidden(Sprite& figure);
void startTransparent(Sprite& figure);

} // namespace behaviour

} // namespace slots
