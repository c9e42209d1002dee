/*
 * Adds three celebrations to a parent node: a title with turning light and sparkles, a set of
 * coloured stars, and a fountain of gems. Each sprite gets all its actions at creation and then
 * runs by itself, with delays in place of any later control. The gems remove themselves when their
 * flight ends; the title, light, sparkles and stars stay with the parent.
 */
#include "cabinet/CelebrationEffects.h"

#include <algorithm>
#include <array>

namespace slots {
namespace {

constexpr float kFullTurn = 360;

/// A whole number below `limit`, which is at least 1 in the smallest of windows.
float randomUpTo(float limit) {
    // The limit is cut to a whole number, so callers divide afterwards to get fractions:
    // randomUpTo(10) / 10 gives 0 to 0.9 in tenths.
    return static_cast<float>(randomBelow(std::max(1, static_cast<int>(limit))));
}

Action slowTurn() {
    return forever(rotateBy(7, kFullTurn));
}

struct Sparkle {
    Vec2 place;
    float size;
};

constexpr std::array<Sparkle, 7> kSparkles{{
    {{0.63f, 0.42f}, 1.1f},
    {{0.09f, 0.26f}, 0.7f},
    {{0.21f, 0.80f}, 1.3f},
    {{0.86f, 0.445f}, 0.9f},
    {{0.565f, 0.84f}, 1.3f},
    {{0.29f, 0.37f}, 0.7f},
    {{0.46f, 0.575f}, 0.9f},
}};

// Avoids the previous place by drawing again, but gives up after four draws, so a repeat is
// possible though rare. With no previous place the first draw is taken, so the result is never
// null.
const Sparkle& drawSparkle(const Sparkle* previous) {
    constexpr int kMostDraws = 4;
    const Sparkle* sparkle = previous;
    for (int draw = 0; draw < kMostDraws && sparkle == previous; ++draw)
        sparkle = &kSparkles[rng().arc4random() % kSparkles.size()];
    return *sparkle;
}

void addSparkles(Sprite& title) {
    constexpr int kCount = 20;
    const Sparkle* place = nullptr;
    for (int i = 0; i < kCount; ++i) {
        place = &drawSparkle(place);
        auto& sparkle =
            title.add<Sprite>({.at = title.size() * place->place, .scale = 0, .z = 1}, "brilliant_blik.png");
        sparkle.run(slowTurn());
        // The first sparkle starts at 1 second, just as the title lands, and the last at 6.7. Each
        // lasts half a second against a step of 0.3, so neighbours overlap.
        sparkle.run(sequence(delay(1 + 0.3f * static_cast<float>(i)), scaleTo(0.25f, uiScale() * place->size),
                             scaleTo(0.25f, 0)));
    }
}

struct Star {
    /// In window heights, from the middle of the bottom edge.
    Vec2 place;
    // A multiple of the interface scale.
    float size;
    Color color;
};

constexpr std::array<Star, 8> kStars{{
    {{-0.3f, 0.71f}, 0.46f, {252, 17, 17}},
    {{-0.02f, 0.72f}, 0.44f, {113, 27, 209}},
    {{0.32f, 0.68f}, 1.0f, {252, 37, 133}},
    {{-0.38f, 0.42f}, 0.7f, {250, 116, 34}},
    {{-0.27f, 0.3f}, 0.4f, {63, 211, 29}},
    {{-0.1f, 0.27f}, 0.9f, {252, 37, 133}},
    {{0.33f, 0.36f}, 0.85f, {113, 27, 209}},
    {{0.45f, 0.51f}, 0.55f, {252, 17, 17}},
}};

/// From 1 - `limit` to `limit` - 1.
float randomEitherWay(int limit) {
    // The remainder keeps the sign of the number divided, so a limit of 5 gives -4 to 4.
    return static_cast<float>(static_cast<std::int32_t>(rng().arc4random()) % limit);
}

void tumble(Sprite& gem) {
    const char* glitter = randomBelow(2) == 1 ? "anim_effect_gem_2" : "anim_effect_gem_1";
    gem.run(forever(animate(glitter, randomUpTo(30) / 1000 + 0.012f)));

    // The doubled entry makes half of the gems turn backwards, a quarter forwards and a quarter
    // not at all.
    constexpr std::array<float, 4> kTurns{kFullTurn, -kFullTurn, -kFullTurn, 0};
    const float turn = kTurns[rng().arc4random() % kTurns.size()];
    // From 1 to 4 seconds a turn.
    const float seconds = randomUpTo(10) / 3 + 1;
    if (turn != 0)
        gem.run(forever(rotateBy(seconds, turn)));
}

// Flies along a curve with lift and crest as control points, ending just outside the left or right
// edge. In a window of 1000 by 600 the crest's height lies between 220 and 619. Growth shares the
// flight's wait and duration, so both finish together.
void fly(Sprite& gem, bool leftwards, float startSeconds) {
    const float width = winWidth();
    const float height = winHeight();
    const Vec2 lift{midX() + randomUpTo(0.08f * width) * (leftwards ? -1.0f : 1.0f),
                    randomUpTo(0.1f * height) + 0.15f * height};
    const Vec2 crest{randomUpTo(0.3f * width) + (leftwards ? 0.11f : 0.59f) * width,
                     randomUpTo(0.4f * width) - 0.2f * width + 0.7f * height};
    const Vec2 end{(leftwards ? -0.02f : 1.02f) * width, crest.y - randomUpTo(0.3f * width)};
    const float seconds = randomUpTo(5) / 10 + 1.1f;
    const float wait = startSeconds + randomUpTo(5) / 100;

    gem.run(sequence(delay(wait), bezierTo(seconds, lift, crest, end), removeSelf()));
    gem.run(sequence(delay(wait), scaleTo(seconds, 1.1f * uiScale() + randomUpTo(10) / 10)));
}

/// The fountain starts with a trickle and ends with a few stragglers.
float launchTime(int gem) {
    constexpr int kLastOfTrickle = 21;
    constexpr int kLastOfFlood = 241;
    // The step multiplies the gem's whole index. Gem 241 leaves at about 2.17 seconds; gem 249,
    // with a step of 0.0106, at about 2.64.
    const float step =
        gem <= kLastOfTrickle ? 0.018f : 0.009f + 0.0002f * static_cast<float>(std::max(0, gem - kLastOfFlood));
    return static_cast<float>(gem) * step;
}

} // namespace

void EffectBrilliantWin::createBrilliantWin(Node& parent) {
    const float s = uiScale();

    auto& win = parent.add<Sprite>({.at = fromMiddle(0, 0.44f), .scale = 0.5f * s, .z = 4}, "mega_win.png");
    win.run(scaleTo(0.5f, s));

    auto& light =
        parent.add<Sprite>({.at = fromMiddle(0, 0.5f), .scale = s, .z = 1, .opacity = 0}, "mega_win_light.png");
    // Growing, fading in and turning are separate actions, so they overlap. The turn begins at
    // once, while the light is still invisible.
    light.run(sequence(delay(0.25f), scaleTo(0.5f, 2 * s)));
    light.run(sequence(delay(0.25f), fadeIn(0.4f)));
    light.run(slowTurn());

    auto& title = parent.add<Sprite>({.at = fromMiddle(0, 1.4f), .scale = s, .z = 3}, "brilliant_win.png");
    // Drops in from above the window and arrives after 1 second, which addSparkles counts on.
    title.run(sequence(delay(0.5f), moveTo(0.5f, fromMiddle(0, 0.6f))));
    addSparkles(title);
}

void EffectStarsMenu::createStarsMenu(Node& parent, int z) {
    for (const Star& star : kStars) {
        // Gives 3.1 to 10.9 seconds a turn.
        const float turnSeconds = 9 + (randomEitherWay(40) - 20) * 0.1f;
        const float turn = randomBelow(2) == 1 ? kFullTurn : -kFullTurn;
        // Negative draws become no wait, so more than half of the stars start at once and the rest
        // up to 0.4 seconds later.
        const float wait = std::max(0.0f, randomEitherWay(5) * 0.1f);
        const float scale = uiScale() * star.size;

        auto& sprite = parent.add<Sprite>(
            {.at = fromMiddle(star.place.x, star.place.y), .scale = 0.05f, .z = z, .color = star.color, .opacity = 0},
            "Star_anim.png");
        sprite.run(forever(rotateBy(turnSeconds, turn)));
        // Overshoots by 0.15 and settles back, for a small bounce.
        sprite.run(sequence(delay(wait), scaleTo(0.5f, scale + 0.15f), scaleTo(0.1f, scale)));
        sprite.run(sequence(delay(wait), fadeIn(0.45f)));
    }
}

void EffectDownGems::createEffectDownGems(Node& parent, int z) {
    constexpr int kGems = 250;
    for (int i = 0; i < kGems; ++i) {
        // Starts below the bottom edge, within a twentieth of the window's width from the middle.
        const Vec2 start{midX() + randomUpTo(0.1f * winWidth()) - 0.05f * winWidth(), -0.1f * winHeight()};
        const float scale = 0.5f * uiScale() + randomUpTo(10) / 10;
        auto& gem = parent.add<Sprite>({.at = start, .scale = scale, .z = z}, "1_gem_1.png");
        tumble(gem);
        // Odd gems go left and even ones right, so the two sides stay equal.
        fly(gem, i % 2 == 1, launchTime(i));
    }
}

} // namespace slots
