/*
 * Runs the whole game inside the test process and lets callers drive and inspect it. Game time
 * moves only in step, which wait, waitUntil and reaches repeat. start builds the runtime, the host
 * and the application, and stop takes the game down and clears its process-wide state, so a
 * restart can happen within one process. Touches go straight to the director. What callers learn
 * comes from the visible scene, the game's shared objects or the settings file on disk.
 */
#include "Playthrough.h"

#include "Words.h"
#include "bonus/BonusLayer.h"
#include "cabinet/GoldManager.h"
#include "cabinet/KorobkaLoad.h"
#include "cabinet/LevelManager.h"
#include "cabinet/PodshetWin.h"
#include "foundation/HostCallbacks.h"
#include "foundation/LoaderLayer.h"
#include "foundation/Machines.h"
#include "foundation/ProcessState.h"
#include "lobby/MainMenuLayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace play {
namespace {

using namespace slots;

std::int64_t stepsIn(double seconds) {
    // Rounded to the nearest step, so a time under half a step gives none.
    return std::llround(seconds * kStepsPerSecond);
}

const char* currentScreen() {
    const LoaderLayer* overlay = SM::returnLoadLayer();
    // An overlay other than the wait spinner counts as loading even when a cabinet or lobby
    // already exists beneath it.
    if (overlay && overlay->kind() != LoaderLayer::Kind::WaitSpinner)
        return "loading";
    return SM::returnKorobka() ? "cabinet" : SM::returnMenu() ? "lobby" : "loading";
}

bool awaitsPick(const KorobkaLoad& cabinet) {
    // Looks at the cabinet's direct children only.
    return std::ranges::any_of(cabinet.children(), [](const auto& child) {
        const auto* game = dynamic_cast<const BonusLayer*>(child.get());
        return game && game->awaitsPick();
    });
}

bool overlapsWindow(const Rect& box) {
    // The comparisons are strict: a box that merely touches an edge of the window does not show.
    return box.right() > 0 && box.left() < winWidth() && box.top() > 0 && box.bottom() < winHeight();
}

} // namespace

Playthrough::Playthrough(PlaythroughOptions options)
    : options_(std::move(options)), logRedirect_([this](std::string_view line) {
          log.emplace_back(line);
          if (options_.echoLog)
              std::cerr << line << '\n';
      }),
      random_(std::make_shared<ScriptedRandom>(options_.seed)) {
    std::filesystem::create_directories(options_.dataDirectory);
    start();
}

Playthrough::~Playthrough() {
    stop();
}

// The runtime comes first, because assets() is used right after it. The observer and the host are
// in place before the application is made, so a file missed while it starts is recorded too.
void Playthrough::start() {
    runtime_.emplace(RuntimeOptions{options_.assetDirectory, options_.dataDirectory, audio_, clock_, random_});
    assets().observeMissing([this](std::string_view name) {
        everMissing.emplace(name);
        events.push_back({"missing", std::string(name)});
    });
    host_.emplace(desktop::ServiceOptions{.russian = options_.russian}, events);
    host_->manual = options_.manualHost;
    callbacks::startTimer(*host_);
    application_.emplace(options_.width, options_.height);
}

void Playthrough::stop() {
    application_.reset();
    runtime_.reset();
    // The process does not really end, so state that would die with it must be cleared by hand.
    forgetProcessState();
}

void Playthrough::restart() {
    // start makes a new host, so its online and manual settings are carried over. The clock, the
    // random source and the recorded events are not reset.
    const bool online = host_->online();
    options_.manualHost = host_->manual;
    stop();
    // Cleared after the stop, so lines logged while closing are dropped too.
    log.clear();
    start();
    host_->setOnline(online);
}

void Playthrough::restartWithAssets(std::string assetDirectory) {
    options_.assetDirectory = std::move(assetDirectory);
    restart();
}

void Playthrough::step() {
    // Answers come before the director's step, so the game can act on them in the same step.
    host_->deliverAnswers();
    clock_->step();
    director().step();
}

void Playthrough::wait(double seconds) {
    for (std::int64_t left = stepsIn(seconds); left > 0; --left)
        step();
}

bool Playthrough::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first step and once more after the last. With two steps
    // allowed it is tested up to three times, and with none just once.
    for (std::int64_t left = stepsIn(seconds); !done(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

bool Playthrough::reaches(std::string_view key, std::string_view value, double seconds) {
    return waitUntil([&] { return stateValue(key) == value; }, seconds);
}

void Playthrough::touch(TouchPhase phase, Vec2 point) {
    director().touch(phase, 0, point);
}

void Playthrough::tap(Vec2 point) {
    // No step passes between the two phases, so the tap takes no game time.
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Playthrough::open(int machine) {
    // Also makes sure that returnMenu is not null below, since the screen is "lobby" only when
    // there is a menu.
    if (stateValue("screen") != "lobby")
        throw Failure("the lobby is not showing");
    if (!isMachine(machine))
        throw Failure("no such machine");
    SM::returnMenu()->btnOpenSlot(machine);
}

std::vector<Sight> Playthrough::sights() const {
    std::vector<Sight> sights;
    director().scene().visitVisible({}, [&sights](const Node& node, const Transform& toWindow) {
        const Rect box = toWindow.apply(Rect{0, 0, node.size().x, node.size().y});
        // Nodes that are fully transparent, have no width or lie outside the window are left out.
        if (node.opacity() == 0 || box.width <= 0 || !overlapsWindow(box))
            return;
        if (const auto* label = dynamic_cast<const Label*>(&node))
            sights.push_back({true, label->text(), box, node.rotation()});
        else if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame())
            sights.push_back({false, sprite->frame()->name, box, node.rotation()});
    });
    return sights;
}

std::vector<Sight> Playthrough::sightsNamed(std::string_view name) const {
    std::vector<Sight> found = sights();
    // A label of several lines can be asked for by its text as it is or by its form on one line.
    std::erase_if(found, [name](const Sight& sight) { return sight.name != name && onOneLine(sight.name) != name; });
    // Stable, so sights with the same x keep their drawing order and an ordinal always means the
    // same one.
    std::ranges::stable_sort(found, {}, [](const Sight& sight) { return sight.box.centre().x; });
    return found;
}

std::string Playthrough::stateValue(std::string_view key) const {
    // Null outside a cabinet, where the cabinet's keys answer "0" and do not fail.
    const KorobkaLoad* cabinet = SM::returnKorobka();
    if (key == "screen")
        return currentScreen();
    if (key == "machine")
        return std::to_string(cabinet ? cabinet->machine() : 0);
    if (key == "busy")
        return cabinet && cabinet->busy() ? "1" : "0";
    if (key == "bonus")
        return cabinet && cabinet->inBonusGame() ? "1" : "0";
    if (key == "pick")
        return cabinet && awaitsPick(*cabinet) ? "1" : "0";
    if (key == "risk")
        return cabinet && cabinet->riskOpen() ? "1" : "0";
    if (key == "balance")
        return SM::returnGoldM() ? SM::returnGoldM()->get_gold().text() : "0";
    if (key == "level")
        return std::to_string(SM::returnLevelM() ? SM::returnLevelM()->getLevel() : 0);
    if (key == "win")
        return SM::returnPodshet() ? SM::returnPodshet()->get_win().text() : "0";
    if (key == "saved") {
        const std::string record = savedValue("USER_DATA");
        // The part before the first comma: a record "500,3" gives "500". With no comma the whole
        // record is returned.
        return record.substr(0, record.find(','));
    }
    throw Failure("no such state: " + std::string(key));
}

std::string Playthrough::savedValue(std::string_view key) const {
    // Read from disk on each call, so changes the game has not yet written do not show. A file
    // that cannot be read gives an empty value.
    const auto saved = readPropertyList(files().writableDirectory() + "gameSettings.plist");
    return saved ? saved->text(key) : "";
}

} // namespace play
