/*
 * Plays the mouse's trip for the umbrella as one long sequence, with places given as fractions of
 * the picture's size. Both public methods first go through sitOnBag(), which puts the mouse back
 * in its seat whatever it was doing.
 */
#include "cabinet/AnimationBoxTrash.h"

namespace slots {
namespace {

constexpr const char* kSitting = "quibbet_mouse_1.png";
constexpr Vec2 kSeat{0.625f, 0.267f};
constexpr int kBehindBag = 1;

} // namespace

AnimationBoxTrash::AnimationBoxTrash(Vec2 pictureSize, Sprite& umbrella)
    : Sprite(kSitting), pictureSize_(pictureSize), umbrella_(umbrella) {
    setAnchor({0, 1});
    setPosition(pictureSize_ * kSeat);
}

void AnimationBoxTrash::animationChangeTotalBetUp() {
    const auto at = [this](float across, float up) { return pictureSize_ * Vec2{across, up}; };
    const auto depth = [this](int z) { return call([this, z] { setZ(z); }); };

    Action runIn = sequence(jumpTo(at(0.85f, 0.151f)), showFrame("quibbet_mouse_3.png"), moveTo(1, at(0.57f, 0.151f)));
    // The umbrella appears after 0.2 + 1 + 0.1 = 1.3 s, when the run is over.
    Action dropUmbrella = sequence(showFrame("quibbet_mouse_5.png"), call([this] { umbrella_->setVisible(true); }));
    Action leap = sequence(jumpTo(at(0.599f, 0.2f)), showFrame("quibbet_mouse_6.png"));
    // The mouse goes behind the bag to climb it and comes to the front again in sitDown.
    Action climbBag = sequence(depth(kBehindBag), showFrame("quibbet_mouse_2.png"), jumpTo(at(0.625f, 0.208f)),
                               moveTo(0.2f, at(0.625f, 0.297f)));
    Action sitDown = sequence(showFrame(kSitting), depth(kBeforeBag), moveTo(0.2f, pictureSize_ * kSeat));

    // This must come before run(), because it stops all actions of the mouse.
    sitOnBag("quibbet_clouds_2.png");
    run(sequence(delay(0.2f), std::move(runIn), delay(0.1f), std::move(dropUmbrella), delay(0.1f), std::move(leap),
                 delay(0.1f), std::move(climbBag), std::move(sitDown)));
}

void AnimationBoxTrash::animationChangeTotalBetDown() {
    umbrella_->setVisible(false);
    sitOnBag(kSitting);
}

void AnimationBoxTrash::sitOnBag(std::string_view frame) {
    stopActions();
    setFrame(frame);
    setPosition(pictureSize_ * kSeat);
    setZ(kBeforeBag);
}

} // namespace slots
