// Every machine's art against the cabinet's geometry, at two shapes of window.
#include "Playthrough.h"
#include "cabinet/GameManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LinesManager.h"
#include "cabinet/SlotsGame.h"
#include "cabinet/SymbolSlots.h"
#include "foundation/Machines.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace slots {
namespace {

constexpr int kHeight = 768;

/// How far a point lies from the middle line of a stroke.
float distanceTo(const Node& stroke, Vec2 point) {
    // Both ends are taken at half the stroke's height and turned into window coordinates, so
    // scaling and rotation of the node are included.
    const Vec2 from = stroke.toWindow().apply(stroke.pointAt(0, 0.5f));
    const Vec2 span = stroke.toWindow().apply(stroke.pointAt(1, 0.5f)) - from;
    const Vec2 offset = point - from;
    // The point's projection as a fraction of the stroke, 0 at one end and 1 at the other.
    // Clamping it below measures a point beyond an end to that end. A stroke of no length would
    // divide by zero.
    const float along = (offset.x * span.x + offset.y * span.y) / (span.length() * span.length());
    return (offset - span * std::clamp(along, 0.0f, 1.0f)).length();
}

float distanceToLine(int line, Vec2 point) {
    // Stays at the maximum if no visible stroke belongs to the line, so a line that is not drawn
    // fails the check.
    float nearest = std::numeric_limits<float>::max();
    SM::returnLineM()->visitVisible({}, [&](const Node& node, const Transform&) {
        const auto* stroke = dynamic_cast<const Sprite*>(&node);
        if (stroke && stroke->frame()->name == "Line" + std::to_string(line + 1) + ".png")
            nearest = std::min(nearest, distanceTo(*stroke, point));
    });
    return nearest;
}

// The parameters are the machine's number and the window's width.
class CabinetScreen : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(reaches("lobby"));
        playthrough.open(machine);
        ASSERT_TRUE(reaches("cabinet"));
    }

    bool reaches(std::string_view screen) { return playthrough.reaches("screen", screen, 10); }

    Image shot() {
        renderer.drawFrame(director(), {0, 0, width, kHeight});
        return surface.readPixels();
    }

    /// The pixels outside the reel field that change when the reels are taken away.
    int strayPixels() {
        const Image with = shot();
        // No time passes between the two pictures, so they differ only by the reels. They are
        // shown again before the next moment is tried.
        SM::returnSlots()->setVisible(false);
        const Image without = shot();
        SM::returnSlots()->setVisible(true);

        const Rect field = playthrough.sightsNamed(SM::returnKorobka()->settings().text("name_fon_pole")).at(0).box;
        constexpr int kChannels = 4;
        int count = 0;
        for (int pixel = 0; pixel < width * kHeight; ++pixel) {
            const bool changed =
                std::memcmp(&with.rgba[pixel * kChannels], &without.rgba[pixel * kChannels], kChannels) != 0;
            // Rows of the picture count down while y in the window goes up: at a width of 1024,
            // pixel 2050 is column 2 of row 2, the point (2, 766). Two units around the field are
            // allowed for its edge.
            if (changed && !field.grown(2).contains({pixel % width, kHeight - pixel / width}))
                ++count;
        }
        return count;
    }

    // Members are initialised in the order they are declared, so machine, width and data must stay
    // above those that use them.
    const int machine = std::get<0>(GetParam());
    const int width = std::get<1>(GetParam());
    const support::TemporaryDirectory data;
    play::Playthrough playthrough{{.dataDirectory = data.path(), .width = width, .height = kHeight, .echoLog = false}};
    const OffscreenSurface surface{width, kHeight};
    Renderer renderer;
};

TEST_P(CabinetScreen, CellsStayInTheReelWindowAndPaylinesCrossTheirCentres) {
    // The pictures are taken 0.27, 0.54, 0.81 and 1.08 seconds after this call, and the cells are
    // measured only a second later.
    SM::returnKorobka()->StartGameInput();
    for (int moment = 0; moment < 4; ++moment) {
        playthrough.wait(0.27);
        EXPECT_EQ(strayPixels(), 0) << "moment " << moment;
    }
    playthrough.wait(1);

    const GameManager& game = *SM::returnGM();
    // distanceToLine() visits visible nodes only, so the lines have to be set before it is asked.
    SM::returnLineM()->setLines(game.lineCount());
    for (int line = 0; line < game.lineCount(); ++line) {
        for (int reel = 0; reel < kReelCount; ++reel) {
            const Vec2 centre = SM::returnSlots()->cell(reel, game.rowOfLine(line, reel)).boxInWindow().centre();
            EXPECT_LE(distanceToLine(line, centre), 3) << "line " << line + 1 << ", reel " << reel + 1;
        }
    }
}

// The end of Range() is not included, hence the + 1 for the last machine. Each one runs at 4:3 and
// at about 16:9.
INSTANTIATE_TEST_SUITE_P(All, CabinetScreen,
                         testing::Combine(testing::Range(1, kMachineCount + 1), testing::Values(1024, 1366)));

} // namespace
} // namespace slots
