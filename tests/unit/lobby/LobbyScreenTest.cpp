// What a script cannot reach or see: promos, which no stock lobby triggers, and the experience bar's exact place.
#include "core/FramePacer.h"
#include "foundation/Application.h"
#include "foundation/HostCallbacks.h"
#include "foundation/UserSettings.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/TopPanel.h"
#include "support/Process.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace slots {
namespace {

void step(int count) {
    for (int done = 0; done < count; ++done)
        director().step();
}

void wait(int seconds) {
    step(seconds * kStepsPerSecond);
}

// Both phases hit the same point, given as a share of the screen, so that they count as one tap.
void tapFirstMachine() {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
        director().touch(phase, 0, onScreen(0.23f, 0.45f));
}

class LobbyScreen : public testing::Test {
protected:
    // The application already exists here but has not been stepped, so these texts are in place
    // before the lobby is built. Adverts 7 and 9 share trigger 2, and the record holds 1200 points
    // of experience.
    LobbyScreen() {
        callbacks::setUserSettingString(key::kAdverts, "7#8#9%2#1#2");
        callbacks::setUserSettingString(key::kUserData, "1000,1,1200,0.0.0.0.0.0.0.0");
        wait(4);
    }

    // The bar's place shows in its horizontal anchor, which runs from 0.5 when empty to 0 when
    // full: 1200 of 2400 gives 0.25, and 1800 gives 0.125.
    [[nodiscard]] static float barAnchor() {
        for (const auto& child : SM::returnMenu()->topPanel().children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (sprite && sprite->frame() && sprite->frame()->name == "Bar_exp.png")
                return sprite->anchor().x;
        }
        throw std::logic_error("the top panel has no experience bar");
    }

    support::TemporaryDirectory data;
    Process process{{.assetDirectory = SLOTS_ASSETS, .writableDirectory = data.path()}};
    Application application{1024, 768};
};

TEST_F(LobbyScreen, PromosWithNoContentCloseThemselvesAndTheQueueGoesOn) {
    // Trigger 2 queues 7 and 9 but not 8.
    SM::returnMenu()->openTypeReklama(2);
    tapFirstMachine();
    for (const char* line : {"Promo 7 has no content", "Promo 9 has no content"}) {
        wait(1);
        EXPECT_TRUE(SM::returnReklama() && SM::returnLoadLayer());
        // Lands where a machine lies beneath the promo. It must not open that machine, or the menu
        // would be gone before the queue ends.
        tapFirstMachine();
        wait(3);
        EXPECT_THAT(process.log, testing::Contains(line));
    }
    EXPECT_FALSE(SM::returnReklama() || SM::returnLoadLayer());

    ASSERT_TRUE(SM::returnMenu());
    // The same tap opens the machine once no promo is left, which shows that the earlier ones were
    // really held back.
    tapFirstMachine();
    EXPECT_FALSE(SM::returnMenu());
}

TEST_F(LobbyScreen, TheExperienceBarSlidesInTwentyFramesAndStaysInItsOpening) {
    constexpr float kTolerance = 1e-4f;
    TopPanel& panel = SM::returnMenu()->topPanel();
    EXPECT_NEAR(barAnchor(), 0.25f, kTolerance);

    panel.moveBar(0, 2400);
    step(10);
    // Starts a second move in the middle of the first. The bar has to end at the new goal, and 20
    // steps later it is still on its way.
    panel.moveBar(1800, 2400);
    step(20);
    EXPECT_GT(barAnchor(), 0.125f + kTolerance);
    step(3);
    EXPECT_NEAR(barAnchor(), 0.125f, kTolerance);

    panel.moveBar(2399, 2400);
    // Emptying must cancel the move just started; otherwise the bar would have left 0.5 within the
    // second that follows.
    panel.emptyBar();
    wait(1);
    EXPECT_EQ(barAnchor(), 0.5f);

    // More experience than the level needs stops at the full position, and fillBar gets there
    // without a step.
    panel.fillBar(9000, 2400);
    EXPECT_EQ(barAnchor(), 0);
}

} // namespace
} // namespace slots
