/*
 * Places small sprites on a picture from a table of figures and sets each one moving. Most
 * behaviours here are factories that return a function with its settings captured by value; the
 * others are plain functions that serve as behaviours themselves. `addFigures` calls the behaviour
 * after the sprite has joined the picture, because a behaviour may measure the parent through
 * `onPicture`.
 */
#include "cabinet/Figure.h"

namespace slots {

void addFigures(Node& picture, std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        auto& sprite = picture.add<Sprite>(
            {.at = picture.size() * figure.at, .anchor = {0, 1}, .z = figure.z, .tag = figure.role}, figure.frame);
        // A figure without a behaviour simply stands still.
        if (figure.behaviour)
            figure.behaviour(sprite);
    }
}

// The figure must already have a parent.
Vec2 onPicture(const Node& figure, Vec2 fractions) {
    return figure.parent()->size() * fractions;
}

std::string randomVariant(const std::string& prefix, int variants) {
    return prefix + std::to_string(randomBelow(variants) + 1);
}

namespace behaviour {

Behaviour loop(std::string animation) {
    return [animation = std::move(animation)](Sprite& figure) { figure.run(forever(animate(animation))); };
}

Behaviour waitThenPlay(float seconds, std::string animation) {
    return [seconds, animation = std::move(animation)](Sprite& figure) {
        figure.run(forever(delay(seconds), animate(animation)));
    };
}

Behaviour playThenRest(std::string animation, float seconds) {
    return [seconds, animation = std::move(animation)](Sprite& figure) {
        figure.run(forever(animate(animation), delay(seconds)));
    };
}

// The variants are drawn when the behaviour is applied, so each figure gets its own ten, repeats
// allowed, and then cycles through that same list.
Behaviour medley(std::string prefix, int variants, float restSeconds) {
    return [prefix = std::move(prefix), variants, restSeconds](Sprite& figure) {
        constexpr int kNumbers = 10;
        std::vector<Action> programme;
        programme.reserve(kNumbers);
        for (int number = 0; number < kNumbers; ++number)
            programme.push_back(sequence(animate(randomVariant(prefix, variants)), delay(restSeconds)));
        figure.run(forever(sequence(std::move(programme))));
    };
}

Behaviour blink(float waitSeconds, float fadeSeconds, float holdSeconds) {
    return [=](Sprite& figure) {
        // The cycle begins with a wait, during which the figure would otherwise be visible.
        startTransparent(figure);
        figure.run(forever(delay(waitSeconds), fadeIn(fadeSeconds), delay(holdSeconds), fadeOut(fadeSeconds)));
    };
}

void snore(Sprite& breath) {
    breath.run(forever(delay(2), fadeOut(0.2f), delay(0.8f), fadeIn(0.2f)));
}

// The moves of one cycle add up to zero, (1,1) + (-2,-2) + (1,1) in its last two parts, so the
// eyes do not drift however long it repeats.
void glanceAround(Sprite& eyes) {
    const Vec2 step = onPicture(eyes, {0.002f, 0.002f});
    const auto look = [step](int across, int up) { return moveBy(0.5f, step * Vec2{across, up}); };
    eyes.run(forever(sequence(look(1, 0), look(-1, 0), delay(1)), sequence(look(-1, 0), look(1, 0), delay(1)),
                     sequence(look(1, 1), look(-2, -2), delay(1)), sequence(look(1, 1), delay(2))));
}

void startHidden(Sprite& figure) {
    figure.setVisible(false);
}

// Unlike `startHidden`, this leaves the figure visible to a later fade-in, which changes only
// opacity.
void startTransparent(Sprite& figure) {
    figure.setOpacity(0);
}

} // namespace behaviour

} // namespace slots
