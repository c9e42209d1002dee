/*
 * Hangs small trees of nodes below the director's scene and checks their boxes, their drawing
 * order and the way touches reach them. Touches go straight to the director. Listeners add what
 * they hear to one shared journal, so a single comparison covers who was called, in which order,
 * and who was left out.
 */
#include "Runtime.h"
#include "scene/Button.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Box : Node {
    explicit Box(Vec2 size) {
        setSize(size);
        setAnchor({0.5f, 0.5f});
    }
};

class Listener : public Layer {
public:
    Listener(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    // The answer touchBegan gives; after false the listener hears no more of that touch.
    bool claims = true;
    // Runs in the middle of the dispatch, so a test can change the set of listeners at that very
    // moment.
    Callback onBegan = [] {};

private:
    bool touchBegan(Vec2) override {
        journal_.push_back(name_ + " began");
        onBegan();
        return claims;
    }
    void touchEnded(Vec2) override { journal_.push_back(name_ + " ended"); }
    void touchCancelled() override { journal_.push_back(name_ + " cancelled"); }

    std::string name_;
    Journal& journal_;
};

class Scene : public testing::Test {
protected:
    Listener& listen(const char* name, int priority, Claim claim = Claim::Swallow) {
        // Listeners are hidden yet still hear touches: being visible matters to a Button, not to a
        // plain listener.
        auto& listener = root.add<Listener>({.visible = false}, name, journal);
        listener.listenForTouches(priority, claim);
        return listener;
    }
    static void tap(Vec2 point = {}) {
        director().touch(TouchPhase::Began, 0, point);
        director().touch(TouchPhase::Ended, 0, point);
    }

    // Declared before root, because members are built in this order and root comes from the
    // director.
    Runtime runtime{{}};
    Node& root = director().scene().add();
    Journal journal;
};

TEST_F(Scene, ABoxIncludesAnchorScaleMirroringAndRotation) {
    auto& node = root.add<Box>({.at = {100, 100}, .anchor = {1.5f, 0}}, Vec2{20, 10});
    node.setScale({-2, 1});
    // The anchor puts the left edge at -1.5 * 20 = -30 and the right at -10. Scaled by -2 they
    // become 60 and 20, so the box runs from 120 to 160.
    EXPECT_THAT(node.box(), testing::FieldsAre(120, 100, 40, 10));

    node.setRotation(90);
    // The turn is clockwise with y pointing up: the span of 20 to 60 along x becomes 80 down to 40
    // along y, so the top is at 80.
    EXPECT_NEAR(node.box().left(), 100, 0.001);
    EXPECT_NEAR(node.box().top(), 80, 0.001);
    EXPECT_NEAR(node.box().height, 40, 0.001);
}

TEST_F(Scene, NegativeZDrawsBehindTheParentAndEqualZInOrderOfInsertion) {
    root.add({.z = 1, .tag = 1});
    Node& moved = root.add({.z = 5, .tag = 2});
    root.add({.z = -1, .tag = 3});
    root.add({.z = 1, .tag = 4});
    root.add({.tag = 5, .visible = false}).add({.tag = 6});
    // A changed z counts as a new insertion, so this node draws after tag 4, although it was added
    // earlier.
    moved.setZ(1);

    std::vector<int> order;
    root.visitVisible({}, [&](const Node& node, const Transform&) { order.push_back(node.tag()); });
    // The root itself, without a tag, comes after its child of z -1. Hiding tag 5 takes its child
    // 6 out as well.
    EXPECT_THAT(order, ElementsAre(3, kNoTag, 1, 4, 2));
}

TEST_F(Scene, TouchesGoByPriorityThenNewestFirstUntilSwallowed) {
    listen("below", 5);
    listen("older", 0);
    listen("newer", 0, Claim::PassOn);
    listen("declining", -1).claims = false;
    tap();
    // Lower numbers go first. The listener that declined gets no end, and older swallows the touch
    // before below hears of it.
    EXPECT_THAT(journal, ElementsAre("declining began", "newer began", "older began", "newer ended", "older ended"));
}

TEST_F(Scene, ListenersComeAndGoDuringATouch) {
    Listener& second = listen("second", 2);
    Listener& first = listen("first", 1, Claim::PassOn);
    first.onBegan = [&] {
        first.remove();
        second.stopListening();
        second.stopListening();
        listen("late", 3);
    };
    tap();
    director().step();
    tap();
    // A removed listener gets no end, and stopping twice does no harm. One added during a touch
    // waits for the next: both entries of late come from the second tap.
    EXPECT_THAT(journal, ElementsAre("first began", "late began", "late ended"));
}

TEST_F(Scene, ASecondFingerDoesNotDisturbTheFirstButAPauseCancelsIt) {
    listen("layer", 0);
    director().touch(TouchPhase::Began, 1, {});
    tap();
    director().setPaused(true);
    tap();
    // The tap of finger 0 leaves no entry while finger 1 is down, and neither does the tap during
    // the pause.
    EXPECT_THAT(journal, ElementsAre("layer began", "layer cancelled"));
}

TEST_F(Scene, AButtonAnswersOnlyAWholeTapOnItWhileItShowsAndIsEnabled) {
    int taps = 0;
    Node& mirror = root.add({.at = {100, 0}});
    mirror.setScale({-2, 2});
    auto& button = mirror.add<Button>({.at = {10, 10}}, [&] { ++taps; });
    button.setFace<Box>(Button::State::Normal, Vec2{10, 10});
    const Node& pressed = button.setFace<Box>(Button::State::Pressed, Vec2{10, 10});
    // Mirrored and doubled, the button sits at 100 - 2 * 10 = 80 across; without the mirroring it
    // would be at 120, the point outside.
    const Vec2 inside{80, 20};
    const Vec2 outside{120, 20};

    tap(inside);
    EXPECT_EQ(taps, 1);

    director().touch(TouchPhase::Began, 0, inside);
    EXPECT_TRUE(pressed.visible());
    director().touch(TouchPhase::Ended, 0, outside);
    EXPECT_FALSE(pressed.visible());

    director().touch(TouchPhase::Began, 0, inside);
    // Disabling drops the press for good, so enabling again before the finger lifts must not bring
    // the tap back.
    button.setEnabled(false);
    button.setEnabled(true);
    director().touch(TouchPhase::Ended, 0, inside);

    mirror.setVisible(false);
    tap(inside);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace engine
