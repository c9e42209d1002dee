/*
 * Drives node actions by hand, one engine step at a time, and checks when their callbacks come and
 * where nodes end up. A step is a sixtieth of a second, so 0.2 s is 12 steps. Callbacks from
 * note() add the director's step count to calls, which is then compared with the expected steps.
 * Actions start with run() or restart() and advance only through step().
 */
#include "Runtime.h"
#include "core/Log.h"
#include "scene/Sprite.h"

#include <gmock/gmock.h>

#include <cmath>

namespace engine {
namespace {

using testing::ElementsAre;

class Actions : public testing::Test {
protected:
    static void step(int count = 1) {
        for (; count > 0; --count)
            director().step();
    }
    /// Notes the step at which it is called.
    Callback note() {
        return [this] { calls.push_back(director().stepCount()); };
    }

    // The runtime comes first because the initialiser of node already asks the director for its
    // scene.
    Runtime runtime{{}};
    Node& node = director().scene().add();
    std::vector<std::uint64_t> calls;
};

TEST_F(Actions, DelaysEndOnTheirStepAndNeverEarlierThanTheNext) {
    for (const float seconds : {-1.0f, 0.0f, 0.001f, 0.2f, 5.3f})
        node.run(after(seconds, note()));
    EXPECT_TRUE(calls.empty());
    step(400);
    // A delay of zero or less still waits for the next step. 5.3 s ends on step 318, not 319,
    // although 5.3f lies a little above 5.3.
    EXPECT_THAT(calls, ElementsAre(1, 1, 1, 12, 318));
}

TEST_F(Actions, AScheduleMakesExactlyItsCountOfCallsWithoutDrift) {
    // The last call is due at 0.1 + 39 * 0.09 = 3.61 s, or step 216.6. Rounding each gap of 5.4
    // steps up to 6 would end at step 240 instead.
    node.run(schedule(0.1f, 0.09f, 40, note()));
    step(600);
    ASSERT_EQ(calls.size(), 40);
    EXPECT_EQ(calls.front(), 6);
    EXPECT_EQ(calls.back(), 217); // The first step at or after 3.61 s.
}

TEST_F(Actions, WaitForTheSceneAndRunWhileHidden) {
    auto outside = std::make_unique<Node>();
    outside->run(after(0.05f, note()));
    step(10);
    node.adopt(std::move(outside), {.visible = false});
    step(10);
    EXPECT_THAT(calls, ElementsAre(13));
}

TEST_F(Actions, AnEndlessActionThatTakesNoTimeRunsOnceAStep) {
    node.run(forever(call(note())));
    step(3);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(Actions, SimultaneousMovesAddUp) {
    node.run(moveTo(0.5f, {100, 0}, Ease::BackOut));
    node.run(sequence(delay(0.25f), moveBy(1, {10, 40}, Ease::BackInOut)));
    step(90);
    // Both actions run between 0.25 s and 0.5 s, so each must add its own change instead of
    // setting the position: 100 + 10 = 110.
    EXPECT_NEAR(node.position().x, 110, 0.01);
    EXPECT_NEAR(node.position().y, 40, 0.01);
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    node.setRotation(20);
    node.run(rotateTo(1, 340));
    step(15);
    // The way from 20 to -20 is 40 degrees, so a quarter of the time leaves 10; remainder() would
    // accept 370 as well. At the end the angle must be exactly 340, not -20.
    EXPECT_NEAR(std::remainder(node.rotation(), 360), 10, 0.01);
    step(45);
    EXPECT_EQ(node.rotation(), 340);
}

TEST_F(Actions, AnAnimationLeavesItsLastFrameAndAMissingOneIsSkipped) {
    const LogRedirect quiet([](std::string_view) {});
    Animation blink{.frames = {}, .secondsPerFrame = 0.1f};
    for (const char* name : {"open", "shut"})
        blink.frames.push_back(std::make_shared<Frame>(Frame{name, nullptr, {4, 4}, {}, {}}));
    assets().addAnimation("blink", blink);

    auto& eye = node.add<Sprite>({}, "none.png");
    eye.run(sequence(animate("unknown"), animate("blink"), call(note())));
    step();
    EXPECT_EQ(eye.frame()->name, "open");
    step(60);
    EXPECT_EQ(eye.frame()->name, "shut");
    EXPECT_THAT(calls, ElementsAre(12));
}

TEST_F(Actions, ACallBackMayRemoveItsOwnNodeWhichLastsTheFrame) {
    const Handle<Node> child = node.add();
    child->run(sequence(call([&] { node.remove(); }), call(note())));
    child->run(call(note()));
    // This later node acts in the same step: the handle already tests false, but the removed child
    // can still be used until the step ends.
    director().scene().add().run(call([&] {
        EXPECT_FALSE(child);
        child->setPosition({1, 1});
        child->add().run(call(note()));
    }));
    step(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(child->stopActions(), std::logic_error);
}

TEST_F(Actions, ACallBackMayRestartItsOwnTag) {
    constexpr int kTag = 7;
    Callback tick = [&] {
        note()();
        // restart() stops the very sequence that is calling it, so the failure that comes next in
        // it must not run. tick refers to itself by reference and so has to outlive the action.
        node.restart(sequence(after(1, tick), call([] { FAIL() << "a stopped sequence went on"; })), kTag);
    };
    tick();
    step(150);
    node.stopAction(kTag);
    step(150);
    EXPECT_THAT(calls, ElementsAre(0, 60, 120));
}

TEST_F(Actions, ACallBackOnANodeThatIsGoneIsSkipped) {
    Node& subject = director().scene().add();
    node.run(sequence(delay(0.05f), call(subject, note()), delay(0.05f), call(note())));
    subject.remove();
    step(10);
    EXPECT_THAT(calls, ElementsAre(6));
}

} // namespace
} // namespace engine
