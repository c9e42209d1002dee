/*
 * Runs the built game as a child process and judges it from outside: by its exit status, its
 * output, the settings it saves, its context switches and the pixels of a virtual X display. The
 * base fixture removes the display variables and points the data home at a temporary folder, so
 * the game finds no display until a test creates one. The window test also plays a second game
 * inside the test process, whose drawing is the expected picture and whose item boxes say where to
 * click.
 */
#include "Playthrough.h"
#include "VirtualDisplay.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"
#include "support/ListEncodings.h"

#include <gmock/gmock.h>

#include <thread>

namespace desktop {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr ImageSize kPicture{1024, 768};
/// Wider and lower than the picture, so that a window which fills it shows the picture scaled and between margins.
constexpr ImageSize kDisplay{1000, 600};
// Where the window puts the picture on this display: 600 * 1024 / 768 = 800 wide, which leaves 100
// on either side.
constexpr Viewport kShown{100, 0, 800, 600};
// xdotool searches by regular expression; the anchors keep out longer titles that contain the
// word.
constexpr const char* kTitle = "^Slots$";

/// The share of the pixels that differ visibly.
double difference(const Image& a, const Image& b) {
    // Judged channel by channel: 100 and 123 are alike, 100 and 124 are not.
    const auto alike = [](int first, int second) { return std::abs(first - second) < 24; };
    int different = 0;
    // Compares red, green and blue and leaves out alpha, the fourth byte. Both images must have
    // the same size, as only the first one's sets the bounds.
    for (std::size_t at = 0; at < a.rgba.size(); at += 4)
        different += !std::equal(&a.rgba[at], &a.rgba[at + 3], &b.rgba[at], alike);
    return static_cast<double>(different) / (a.width * a.height);
}

/// How often a process's main thread has left the processor.
std::string activityOf(const Process& process) {
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    std::string counts;
    for (std::string line; std::getline(status, line);) {
        // Matches both the voluntary and the involuntary counter, so a switch of either kind
        // changes the text.
        if (line.find("ctxt_switches") != std::string::npos)
            counts += line;
    }
    return counts;
}

class Program : public testing::Test {
protected:
    // Child processes inherit this environment. Clearing it for each test also removes the DISPLAY
    // that an earlier test's VirtualDisplay has set.
    Program() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            ::unsetenv(name);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    }

    static Process start(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), SLOTS_PROGRAM);
        return Process(arguments);
    }

    static void expectRefusal(const std::vector<std::string>& arguments, const std::string& reason) {
        Process program = start(arguments);
        // Waiting for the end comes first, so that the output read below is complete.
        EXPECT_EQ(program.finish(), EXIT_FAILURE) << reason;
        // The pattern must match the whole output, so a second line, or a message without the
        // prefix that main writes, fails.
        EXPECT_THAT(program.output(), testing::MatchesRegex("slots: [^\n]*\n"));
        EXPECT_THAT(program.output(), HasSubstr(reason));
    }

    [[nodiscard]] std::string saved(std::string_view key) const {
        // Reads the file afresh on each call, so a test can poll it while the game is running.
        const auto settings = parsePropertyList(readFile(home.path() + "slots/gameSettings.plist").value_or(""));
        return settings ? settings->text(key) : "";
    }

    // Tests hold the game as a local, so it has ended before this folder is destroyed.
    support::TemporaryDirectory home;
};

TEST_F(Program, RefusesToStartWithOneClearLine) {
    const std::string file = home.write("file", "not a property list");
    const auto configuration = [&](const std::string& name, const std::string& entries) {
        // Each list also carries an ordinary entry, so the refusal must come from the entry under
        // test.
        return home.write(name,
                          "<plist><dict><key>ALL_set_kol</key><integer>17</integer>" + entries + "</dict></plist>");
    };
    const std::string listed = configuration("listed", "<key>USER_DATA</key><array><string>1</string></array>");
    const std::string dated = configuration("dated", "<key>USER_DATA</key><date>2024-01-01T00:00:00Z</date>");
    const std::string badKey = configuration("bad-key", "<key>a&#9;b</key><string>1</string>");
    const std::string nulKey = configuration("nul-key", "<key>a&#0;b</key><string>1</string>");
    const std::string ownKey = configuration("own-key", "<key>held_credits</key><string>wMjUw</string>");
    const std::string ownUnread = configuration("own-unread", "<key>held_credits_unread</key><string>p!</string>");
    // Pairs arguments with a fragment of the expected message. A path below a regular file cannot
    // become a directory, and 99999999999 does not fit a 32-bit int. The last case has nothing
    // wrong with its arguments and gets as far as opening the window, which shows that the others
    // are refused sooner.
    const std::pair<std::vector<std::string>, std::string> cases[] = {{{"--turbo"}, "--turbo: unknown option"},
                                                                      {{"--data"}, "--data: a value is missing"},
                                                                      {{"--data", "--offline"}, "a value is missing"},
                                                                      {{"--data", file + "/saves"}, "cannot keep"},
                                                                      {{"--size", "1024"}, "expected WxH"},
                                                                      {{"--size", "0x768"}, "expected WxH"},
                                                                      {{"--size", "1024x768x2"}, "expected WxH"},
                                                                      {{"--size", "99999999999x768"}, "expected WxH"},
                                                                      {{"--lang", "de"}, "expected en or ru"},
                                                                      {{"--config", file}, file},
                                                                      {{"--config", file + ".absent"}, ".absent"},
                                                                      {{"--config", listed}, "value of USER_DATA"},
                                                                      {{"--config", dated}, "neither text nor"},
                                                                      {{"--config", badKey}, "control character"},
                                                                      {{"--config", nulKey}, "key a&#0;b refers to"},
                                                                      {{"--config", ownKey}, "game's own"},
                                                                      {{"--config", ownUnread}, "unread is the game's"},
                                                                      {{}, "no display"}};
    for (const auto& [arguments, reason] : cases)
        expectRefusal(arguments, reason);
}

TEST_F(Program, RefusesAConfigurationThatRefersToU0000InEveryEncodingAndOnlyThen) {
    for (const support::ListEncoding& encoding : support::kListEncodings) {
        for (const support::NulReference& reference : support::nulReferences()) {
            // Names the encoding and the place in any failure, which the loops would otherwise
            // leave unclear.
            SCOPED_TRACE(describe(encoding) + ", " + reference.place);
            const std::string file = home.write("server.plist", encodedList(encoding, reference.entries));
            // Without a display, a configuration that is read is refused for that alone.
            expectRefusal({"--config", file},
                          reference.refusedKey.empty() ? "no display" : reference.refusedKey + " refers to U+0000");
        }
    }
}

TEST_F(Program, HelpNeedsNoDisplayAndTouchesNoFile) {
    Process program = start({"--help"});
    EXPECT_EQ(program.finish(), EXIT_SUCCESS);
    EXPECT_THAT(program.output(), HasSubstr("--fullscreen"));
    // The usage is printed instead of calling play, so no lock is taken and no data directory
    // appears in the home.
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

TEST_F(Program, KeepsASecondCopyOutAndSleepsWhileHidden) {
    const VirtualDisplay display(kDisplay);
    Process game = start({});
    // Saved user data shows that the first game is well under way and holds its lock before the
    // second one starts.
    ASSERT_TRUE(eventually([&] { return !saved("USER_DATA").empty(); })) << game.output();
    expectRefusal({}, "another copy");

    // Two equal readings half a second apart mean that the main thread was never scheduled out in
    // between, as a thread that draws frames would be.
    const auto asleep = [&] {
        const std::string before = activityOf(game);
        std::this_thread::sleep_for(500ms);
        return activityOf(game) == before;
    };
    display.drive({"search", "--name", kTitle, "windowunmap"});
    // Polled, because the game needs a moment to notice that its window has gone.
    EXPECT_TRUE(eventually(asleep));
    display.drive({"search", "--name", kTitle, "windowmap"});
    EXPECT_TRUE(eventually([&] { return !asleep(); }));
    // Success here means that the game answers SIGTERM by leaving normally; death by the signal
    // would give -1.
    EXPECT_EQ(game.terminate(), EXIT_SUCCESS) << game.output();
}

/// A second game, played without a window, says what the real one should show and where to click.
class RealWindow : public Program {
protected:
    // Brings the guide to the screen, draws it at the place where the real window shows its
    // picture, and waits until a capture of the display is close enough to that drawing.
    [[nodiscard]] bool comesToShow(std::string_view screen) {
        constexpr double kRoomForAnimationsAndSymbols = 0.3;
        EXPECT_TRUE(guide.reaches("screen", screen, 30));
        guide.wait(1);
        renderer.drawFrame(director(), kShown);
        const Image expected = surface.readPixels();
        return eventually([&] { return difference(display.capture(), expected) < kRoomForAnimationsAndSymbols; });
    }

    void clickInBoth(std::string_view name) {
        // Throws if the guide has no such item, which fails the test before anything is clicked.
        const Vec2 point = guide.sightsNamed(name).at(0).box.centre();
        guide.tap(point);
        // Scales by 600 / 768 and turns y over, as the picture counts from the bottom and the
        // display from the top: (512, 384) becomes (400, 300), clicked at x = 500, y = 300.
        const Vec2 shown = point * (static_cast<float>(kShown.height) / kPicture.height);
        display.click(kShown.x + static_cast<int>(shown.x), kDisplay.height - static_cast<int>(shown.y));
    }

    // The base fixture has already cleared DISPLAY when this sets it, so a game started in the
    // test body opens here.
    VirtualDisplay display{kDisplay};
    // Has the display's size, margins included, so that its pixels can be compared one to one with
    // a capture.
    OffscreenSurface surface{kDisplay.width, kDisplay.height};
    Renderer renderer;
    // The guide keeps its data apart from the real game's, so neither meets the other's lock or
    // saved settings.
    support::TemporaryDirectory guideData;
    play::Playthrough guide{
        {.dataDirectory = guideData.path(), .width = kPicture.width, .height = kPicture.height, .echoLog = false}};
};

TEST_F(RealWindow, TheMouseOpensAMachineAndSpinsInAResizedWindow) {
    Dictionary configuration;
    configuration.set("ALL_greeting", "hello");
    const std::string configurationFile = home.write("server.plist", formatPropertyList(configuration));
    // The size fixes the picture at the guide's own dimensions; the resizing below changes only
    // how large it is shown.
    Process game = start({"--size", "1024x768", "--lang", "en", "--config", configurationFile});
    ASSERT_TRUE(eventually([&] { return !saved("USER_DATA").empty(); })) << game.output();
    display.drive({"search", "--name", kTitle, "windowmove", "0", "0", "windowsize", std::to_string(kDisplay.width),
                   std::to_string(kDisplay.height)});
    ASSERT_TRUE(comesToShow("lobby")) << game.output();
    const Image lobby = display.capture();

    clickInBoth("Box_icon_mopple.png");
    ASSERT_TRUE(comesToShow("cabinet")) << game.output();
    const Image cabinet = display.capture();
    // Had the click been lost, both captures would show the lobby and hardly differ.
    EXPECT_GT(difference(lobby, cabinet), 0.5);

    // Taken before the spin, so that a later change in the record can be put down to it.
    const std::string record = saved("USER_DATA");
    clickInBoth("Btn_spin_1_Txt.png");
    // Compared with the capture from before the click. The guide is not consulted from here on, so
    // its own spin may end differently.
    EXPECT_TRUE(eventually([&] { return difference(display.capture(), cabinet) > 0.1; })) << "the reels stand still";
    EXPECT_TRUE(eventually([&] { return saved("USER_DATA") != record; })) << "the spin was not saved";
    // The entry came in through the configuration file and must still be there after the game has
    // saved its own data.
    EXPECT_EQ(saved("ALL_greeting"), "hello");
    EXPECT_EQ(game.terminate(), EXIT_SUCCESS) << game.output();
}

} // namespace
} // namespace desktop
