// The buttons of the top bar on windows of several shapes: they widen with the window, and so do a cabinet's captions.
#include "Playthrough.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace slots {
namespace {

struct WindowShape {
    int width;
    int height;
};

void PrintTo(const WindowShape& shape, std::ostream* out) {
    *out << shape.width << 'x' << shape.height;
}

class TopBar : public testing::TestWithParam<WindowShape> {
protected:
    bool reaches(std::string_view screen) { return playthrough.reaches("screen", screen, 10); }

    /// How much wider than its own picture the caption shows.
    [[nodiscard]] float widening(std::string_view caption) const {
        const auto sights = playthrough.sightsNamed(caption);
        if (sights.size() != 1)
            throw std::logic_error(std::string(caption) + " does not show once");
        const engine::Vec2 size = engine::assets().frame(caption)->size;
        return sights[0].box.width / sights[0].box.height * size.y / size.x;
    }

    /// How much wider than a window of 4:3 this one is.
    [[nodiscard]] float windowWidening() const {
        return static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height) * 0.75f;
    }

    const support::TemporaryDirectory data;
    play::Playthrough playthrough{
        {.dataDirectory = data.path(), .width = GetParam().width, .height = GetParam().height, .echoLog = false}};
};

TEST_P(TopBar, OnlyACabinetWidensItsCaptionsWithTheButtons) {
    constexpr float kTolerance = 0.01f;
    ASSERT_TRUE(reaches("lobby"));
    EXPECT_NEAR(widening("BTN_Setting_Txt_1.png"), 1, kTolerance);

    playthrough.open(14);
    ASSERT_TRUE(reaches("cabinet"));
    for (const char* caption : {"BTN_Lobby_Txt_1.png", "BTN_play_table_Txt_1.png", "BTN_Setting_Txt_1.png"})
        EXPECT_NEAR(widening(caption), windowWidening(), kTolerance) << caption;
}

INSTANTIATE_TEST_SUITE_P(Shapes, TopBar,
                         testing::Values(WindowShape{1024, 768}, WindowShape{1366, 768}, WindowShape{2400, 1080}),
                         [](const auto& shape) { return testing::PrintToString(shape.param); });

} // namespace
} // namespace slots
