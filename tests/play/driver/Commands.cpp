/*
 * Carries out script commands on a Playthrough. The constructor fills a map from verb to handler,
 * and run looks the verb up, checks the number of words and calls the handler. Handlers that look
 * for something on screen share find and pointOf, and those that wait go through await, which
 * steps the game until a condition holds. A command that cannot be done or does not hold throws a
 * Failure. Some commands leave state for later ones: a press remembers its point for the release,
 * and reading or matching events removes them from the playthrough's list.
 */
#include "Commands.h"

#include "Unbundle.h"
#include "cabinet/KorobkaLoad.h"
#include "foundation/KorobkaSettings.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"
#include "gl/OffscreenSurface.h"
#include "gl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ranges>
#include <utility>

namespace play {
namespace {

using engine::TouchPhase;
using engine::Vec2;
namespace fs = std::filesystem;

// Seconds of game time, used when a waiting command names no limit of its own.
constexpr double kDefaultPatience = 30;
constexpr int kStepsOfADrag = 6;

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw Failure(complaint);
}

void requireEqual(const std::string& what, const std::string& actual, const std::string& expected) {
    require(actual == expected, what + " is " + actual + ", not " + expected);
}

// A third word is an error and not a silent no, so a misspelt "of" cannot pass for "off".
bool isOneOf(const std::string& word, const char* yes, const char* no) {
    require(word == yes || word == no, std::string("expected ") + yes + " or " + no);
    return word == yes;
}

// Finds the first event that begins with these words, so "missing" alone matches an event of
// "missing" and a file name. The size is compared first, because equal reads as many words of the
// event as start has.
Events::iterator findEvent(Events& events, Arguments start) {
    return std::ranges::find_if(events, [start](const Event& event) {
        return event.size() >= start.size() && std::equal(start.begin(), start.end(), event.begin());
    });
}

// The try covers the whole body, so a runtime error from the surface, the renderer or the writing
// reaches the script as a Failure like other failed commands.
void takeShot(const PlaythroughOptions& options, const std::string& file) try {
    // Declared before the renderer, so it is also destroyed after it.
    const engine::OffscreenSurface surface(options.width, options.height);
    engine::Renderer renderer;
    renderer.drawFrame(engine::director(), {0, 0, options.width, options.height});
    require(engine::writePng(file, surface.readPixels()), "cannot write " + file);
} catch (const std::runtime_error& error) {
    throw Failure(error.what());
}

} // namespace

// The handlers capture this, so a copy of the object would hold commands that still act on the
// original.
Commands::Commands(Playthrough& playthrough, std::ostream& out) : playthrough_(playthrough), out_(out) {
    defineWaiting();
    defineTouching();
    defineSurroundings();
    defineLooking();
    defineChecks();
}

void Commands::run(const std::string& verb, Arguments arguments) {
    const auto found = commands_.find(verb);
    require(found != commands_.end(), "no such command: " + verb);
    const Command& command = found->second;
    // Handlers index their words without further checks, relying on the limits given to define.
    require(arguments.size() >= command.fewestArguments && arguments.size() <= command.mostArguments,
            "wrong number of arguments for " + verb);
    command.perform(arguments);
}

void Commands::define(const std::string& verb, std::size_t fewest, std::size_t most,
                      std::function<void(Arguments)> perform) {
    // emplace keeps an existing entry, so a verb defined twice would keep its first handler.
    commands_.emplace(verb, Command{fewest, most, std::move(perform)});
}

void Commands::defineWaiting() {
    define("wait", 1, 1, [this](Arguments words) { playthrough_.wait(toNumber(words[0])); });
    define("until", 1, 2, [this](Arguments words) {
        await([&] { return !playthrough_.sightsNamed(words[0]).empty(); }, words.subspan(1),
              words[0] + " did not show");
    });
    define("until-gone", 1, 2, [this](Arguments words) {
        await([&] { return playthrough_.sightsNamed(words[0]).empty(); }, words.subspan(1), words[0] + " did not go");
    });
    define("until-state", 1, kAnyNumber, [this](Arguments words) {
        // A number at the end is the patience and not a state. In "until-state screen=lobby 5" the
        // wanted part is the one word screen=lobby, and the 5 goes to await.
        const Arguments wanted = words.first(words.size() - (isNumber(words.back()) ? 1 : 0));
        await([&] { return stateMismatch(wanted).empty(); }, words.subspan(wanted.size()),
              "never " + join(wanted, " "));
    });
}

void Commands::defineTouching() {
    define("tap", 1, 2, [this](Arguments words) { playthrough_.tap(pointOf(words)); });
    define("press", 1, 2, [this](Arguments words) {
        // Kept for release and cancel, which take no point and must end the touch where it began,
        // even if the sprite has moved since.
        finger_ = pointOf(words);
        playthrough_.touch(TouchPhase::Began, finger_);
    });
    define("release", 0, 0, [this](Arguments) { playthrough_.touch(TouchPhase::Ended, finger_); });
    define("cancel", 0, 0, [this](Arguments) { playthrough_.touch(TouchPhase::Cancelled, finger_); });
    define("hold", 2, 2, [this](Arguments words) {
        const double seconds = toNumber(words[1]);
        // Goes through press so that finger_ is set for the release. Only one word is left for the
        // place, so hold takes a name and no ordinal.
        run("press", words.first(1));
        playthrough_.wait(seconds);
        run("release", {});
    });
    define("drag", 4, 4, [this](Arguments words) {
        // Both ends are worked out before the finger goes down, so a target that moves during the
        // drag is not followed.
        const Vec2 from = pointOf(words.first(2));
        const Vec2 to = pointOf(words.last(2));
        playthrough_.touch(TouchPhase::Began, from);
        // The game takes a step before each move, so it sees a gradual drag and not a jump. From x
        // 100 to x 160 the moves land on 110, 120 and so on up to 160, the end point itself.
        for (int step = 1; step <= kStepsOfADrag; ++step) {
            playthrough_.step();
            playthrough_.touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / kStepsOfADrag));
        }
        playthrough_.touch(TouchPhase::Ended, to);
    });
    define("open", 1, 1, [this](Arguments words) { playthrough_.open(static_cast<int>(toInteger(words[0]))); });
}

void Commands::defineSurroundings() {
    // The handlers run long after this function has returned, so they capture the path by value.
    const fs::path data = playthrough_.options().dataDirectory;
    define("host", 1, kAnyNumber,
           [this](Arguments words) { out_ << sendCallback(playthrough_, words[0], words.subspan(1)); });
    define("network", 1, 1, [this](Arguments words) { playthrough_.host().setOnline(isOneOf(words[0], "on", "off")); });
    define("answers", 1, 1,
           [this](Arguments words) { playthrough_.host().manual = isOneOf(words[0], "manual", "auto"); });
    define("pause", 0, 0, [this](Arguments) { playthrough_.pause(); });
    define("resume", 0, 0, [this](Arguments) { playthrough_.resume(); });
    define("draws", 1, kAnyNumber, [this](Arguments words) {
        // The new numbers replace what was still queued. With no numbers after the name the queue
        // is just emptied.
        auto& queue = isOneOf(words[0], "arc4random", "lrand48") ? playthrough_.random().arc4Queue
                                                                 : playthrough_.random().lrandQueue;
        queue.clear();
        for (const std::string& word : words.subspan(1))
            queue.push_back(static_cast<std::uint32_t>(toInteger(word)));
    });
    define("restart", 0, 0, [this](Arguments) { playthrough_.restart(); });
    define("reinstall", 0, 0, [this, data](Arguments) {
        // The files go while the game still runs. This works because the restart ends it without a
        // flush that could write them again. A file that does not exist is no error here.
        fs::remove(data / "gameSettings.plist");
        fs::remove(data / "timeBonus.txt");
        playthrough_.restart();
    });
    define("unbundle", 2, 3, [this, data](Arguments words) {
        unbundle(playthrough_.options().assetDirectory, data / "assets", words[0], words[1],
                 words.size() > 2 ? words[2] : "");
        // The new folder also becomes the asset directory in the options, so a later copy-asset
        // reads from it.
        playthrough_.restartWithAssets(data / "assets");
    });
    define("copy-asset", 2, 2, [this, data](Arguments words) {
        std::error_code error;
        fs::copy_file(fs::path(playthrough_.options().assetDirectory) / words[0], data / words[1],
                      fs::copy_options::overwrite_existing, error);
        require(!error, "cannot copy " + words[0]);
    });
    define("write", 2, 2, [data](Arguments words) {
        // Replaces a file that is already there, and adds no line break after the word.
        require((std::ofstream(data / words[0]) << words[1]).good(), "cannot write " + words[0]);
    });
    // A folder stands where a file should be, so that the game can neither read nor write that file.
    define("folder", 1, 1, [data](Arguments words) {
        std::error_code error;
        // create_directory also returns false when the folder already exists, so making it twice
        // fails.
        require(fs::create_directory(data / words[0], error), "cannot make the folder " + words[0]);
    });
    define("delete", 1, 1, [data](Arguments words) {
        std::error_code error;
        // remove returns false when nothing was there, so the command fails on an absent file. It
        // also removes an empty folder, and so undoes the folder command.
        require(fs::remove(data / words[0], error), "cannot delete " + words[0]);
    });
}

void Commands::defineLooking() {
    define("get", 1, 1,
           [this](Arguments words) { out_ << slots::UserSettings::shared().getStringForKey(words[0]) << '\n'; });
    define("state", 0, 0, [this](Arguments) {
        Words pairs;
        for (const std::string key : Playthrough::kStateKeys)
            pairs.push_back(key + "=" + playthrough_.stateValue(key));
        out_ << join(pairs, " ") << '\n';
    });
    define("scene", 0, 0, [this](Arguments) {
        for (const Sight& sight : playthrough_.sights()) {
            // Fields are parted by tabs and a sight takes one line, so line breaks within a
            // label's text must be folded first.
            out_ << (sight.isLabel ? "label" : "sprite") << '\t' << onOneLine(sight.name) << '\t' << sight.box.x << '\t'
                 << sight.box.y << '\t' << sight.box.width << '\t' << sight.box.height << '\n';
        }
    });
    define("events", 0, 0, [this](Arguments) {
        // The list is emptied as it is printed, so a later expect-event does not find these events
        // again.
        for (const Event& event : std::exchange(playthrough_.events, {}))
            out_ << join(event, "\t") << '\n';
    });
    define("shot", 1, 1, [this](Arguments words) { takeShot(playthrough_.options(), words[0]); });
}

// Checks the symbols on the reels by their places on screen. The rows run from top to bottom, each
// a list of codes parted by commas from left to right. A code is looked up in the machine's symbol
// table for the name of its picture, and a sight of that name must have its centre near the centre
// of the cell.
void Commands::expectReels(Arguments rows) const {
    constexpr float kTolerance = 3;
    // Must come first: the screen is "cabinet" only while returnKorobka gives a cabinet, which the
    // next line dereferences.
    require(playthrough_.stateValue("screen") == "cabinet", "no cabinet is showing");
    const engine::Dictionary& machine = slots::SM::returnKorobka()->settings();
    const Vec2 size = Vec2{662, 392} * slots::uiScale();
    // The window of the reels is centred on the field's background picture, so find throws if that
    // picture is not showing.
    const Vec2 corner = find(machine.text("name_fon_pole")).box.centre() - size * 0.5f;
    const engine::Rect window{corner.x, corner.y, size.x, size.y};

    // Places are fractions of the window, and up grows towards the top. Half a cell below the top
    // edge is the middle of the first row: with three rows, 0.833, then 0.5 and 0.167.
    float up = 1 - 0.5f / slots::kRowCount;
    for (const std::string& row : rows) {
        // The middle of the first reel. With five reels this would be 0.1, followed by 0.3, 0.5
        // and so on.
        float across = 0.5f / slots::kReelCount;
        for (const std::string& code : slots::splitString(row, ",")) {
            const Vec2 centre = window.at(across, up);
            const auto isThere = [&](const Sight& cell) { return (cell.box.centre() - centre).length() <= kTolerance; };
            // The same symbol may show in several cells, so one match at this place is enough.
            require(std::ranges::any_of(playthrough_.sightsNamed(machine.dictionary("symbol").text(code)), isThere),
                    std::string("symbol ").append(code).append(" is not in its place in the row ").append(row));
            across += 1.0f / slots::kReelCount;
        }
        up -= 1.0f / slots::kRowCount;
    }
}

void Commands::defineChecks() {
    define("expect", 1, 2, [this](Arguments words) {
        // A count is compared exactly, so "expect NAME 2" fails on three, while the name alone
        // accepts one or more.
        const std::size_t count = playthrough_.sightsNamed(words[0]).size();
        if (words.size() == 1)
            require(count > 0, words[0] + " is not showing");
        else
            requireEqual("the count of " + words[0], std::to_string(count), words[1]);
    });
    define("expect-no", 1, 1,
           [this](Arguments words) { require(playthrough_.sightsNamed(words[0]).empty(), words[0] + " is showing"); });
    define("expect-state", 1, kAnyNumber, [this](Arguments words) {
        const std::string mismatch = stateMismatch(words);
        require(mismatch.empty(), mismatch);
    });
    define("expect-setting", 2, 2, [](Arguments words) {
        // Reads the running game's settings, whereas expect-saved reads the file on disk.
        requireEqual(words[0], slots::UserSettings::shared().getStringForKey(words[0]), words[1]);
    });
    define("expect-saved", 2, 2, [this](Arguments words) {
        requireEqual("the saved " + words[0], playthrough_.savedValue(words[0]), words[1]);
    });
    define("expect-event", 1, kAnyNumber, [this](Arguments words) {
        const auto found = findEvent(playthrough_.events, words);
        require(found != playthrough_.events.end(), "no event " + join(words, " "));
        // The match and the events before it are dropped, so successive checks also test the
        // order. After A, B, C, expecting B leaves only C, and expecting A then fails.
        playthrough_.events.erase(playthrough_.events.begin(), found + 1);
    });
    define("expect-no-event", 1, kAnyNumber, [this](Arguments words) {
        // Looks only at events not yet printed or matched, and removes none.
        if (const auto found = findEvent(playthrough_.events, words); found != playthrough_.events.end())
            throw Failure("unexpected event " + join(*found, " "));
    });
    define("expect-log", 1, 1, [this](Arguments words) {
        const auto holdsText = [&](const std::string& line) { return line.find(words[0]) != std::string::npos; };
        // Part of a line is enough. A restart clears the log, so only lines since the last one
        // count.
        require(std::ranges::any_of(playthrough_.log, holdsText), "no log line holds " + words[0]);
    });
    define("expect-nothing-missing", 0, 0, [this](Arguments) {
        // This set is kept through restarts, so a name missed in an earlier run still fails the
        // check.
        const Words missing(playthrough_.everMissing.begin(), playthrough_.everMissing.end());
        require(missing.empty(), "missing: " + join(missing, ", "));
    });
    define("expect-looping", 1, 1, [this](Arguments words) {
        requireEqual("the count of looping effects", std::to_string(playthrough_.loopingEffects()), words[0]);
    });
    define("expect-reels", 3, 3, [this](Arguments rows) { expectReels(rows); });
    define("expect-at", 3, 4, [this](Arguments words) {
        const Vec2 point{toNumber(words[1]), toNumber(words[2])};
        const auto count = std::ranges::count_if(playthrough_.sightsNamed(words[0]), [point](const Sight& sight) {
            const Vec2 offset = sight.box.centre() - point;
            return std::hypot(offset.x, offset.y) <= 2;
        });
        // Without a fourth word exactly one sight must have its centre within 2 units of the
        // point. Two copies on top of each other fail.
        require(count == (words.size() == 4 ? toInteger(words[3]) : 1),
                words[0] + " is there " + std::to_string(count) + " times");
    });
    define("expect-in-front", 2, 2, [this](Arguments words) {
        // The sights come in drawing order, so a later one covers an earlier one.
        const std::vector<Sight> seen = playthrough_.sights();
        const auto isNamed = [](const std::string& name) {
            return [&name](const Sight& sight) { return sight.name == name || onOneLine(sight.name) == name; };
        };
        const auto firstInFront = std::ranges::find_if(seen, isNamed(words[0]));
        const auto lastBehind = std::find_if(seen.rbegin(), seen.rend(), isNamed(words[1]));
        require(firstInFront != seen.end(), words[0] + " is not showing");
        require(lastBehind != seen.rend(), words[1] + " is not showing");
        // The first sight of the front name must follow the last sight of the other. base() is one
        // past the reverse match: if that match has index 4, the front one needs index 5 or more.
        require(firstInFront >= lastBehind.base(), words[0] + " is drawn before " + words[1]);
    });
    define("expect-rotation", 2, 2, [this](Arguments words) {
        const float rotation = find(words[0]).rotation;
        // The remainder compares angles around the circle: 359.5 against 0 gives -0.5 and passes,
        // where a plain difference would not.
        require(std::abs(std::remainder(rotation - toNumber(words[1]), 360)) <= 1,
                words[0] + " is turned by " + std::to_string(rotation));
    });
}

// The ordinal counts from 1, from left to right, as sightsNamed sorts its result.
Sight Commands::find(const std::string& name, std::int64_t ordinal) const {
    const std::vector<Sight> found = playthrough_.sightsNamed(name);
    require(ordinal >= 1 && ordinal <= std::ssize(found),
            name + " is not showing" + (found.empty() ? "" : " so often"));
    return found[static_cast<std::size_t>(ordinal - 1)];
}

Vec2 Commands::pointOf(Arguments arguments) const {
    // Two words are a point only if the first is a number: "100 200" is a place, "coin 2" the
    // second coin from the left. A single number is taken as a name, such as a label's text.
    if (arguments.size() == 2 && isNumber(arguments[0]))
        return {toNumber(arguments[0]), toNumber(arguments[1])};
    return find(arguments[0], arguments.size() == 2 ? toInteger(arguments[1]) : 1).box.centre();
}

std::string Commands::stateMismatch(Arguments expected) const {
    for (const std::string& pair : expected) {
        const std::string key = pair.substr(0, pair.find('='));
        // Values are compared as text. A word with no equals sign is taken whole as the key and
        // never matches, so the answer shows the state's true value. An unknown key throws in
        // stateValue.
        if (std::string actual = key + "=" + playthrough_.stateValue(key); actual != pair)
            return actual.append(", not ").append(pair);
    }
    return "";
}

void Commands::await(const std::function<bool()>& done, Arguments seconds, const std::string& complaint) {
    // waitUntil tests the condition before its first step, so something that already holds costs
    // no game time.
    require(playthrough_.waitUntil(done, seconds.empty() ? kDefaultPatience : toNumber(seconds[0])), complaint);
}

} // namespace play
