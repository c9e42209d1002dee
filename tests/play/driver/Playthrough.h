// The real game with no window, on virtual time: what scripts, the monkey and the benchmarks all drive.
#pragma once

#include "RecordingHost.h"
#include "Runtime.h"
#include "core/Log.h"
#include "foundation/Application.h"

#include <array>
#include <optional>
#include <set>

namespace play {

struct PlaythroughOptions {
    std::string dataDirectory{};
    std::string assetDirectory = SLOTS_ASSETS;
    int width = 1024;
    int height = 768;
    std::uint32_t seed = 1;
    bool russian = false;
    bool manualHost = false;
    /// Whether the game's log also goes to standard error.
    bool echoLog = true;
};

/// A sprite or label that shows in the window.
struct Sight {
    bool isLabel;
    std::string name;
    engine::Rect box;
    float rotation;
};

class Playthrough {
public:
    explicit Playthrough(PlaythroughOptions options);
    ~Playthrough();

    /// Ends the game without a flush, as a kill would, and starts it again.
    void restart();
    void restartWithAssets(std::string assetDirectory);
    /// The host answers, the clock ticks and the game takes one step.
    void step();
    void wait(double seconds);
    /// Steps until `done`; false if that has not come about after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, double seconds);
    /// The same, until one of `kStateKeys` has this value.
    [[nodiscard]] bool reaches(std::string_view key, std::string_view value, double seconds);

    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void tap(engine::Vec2 point);
    /// Opens a machine from the lobby, whatever the player's level.
    void open(int machine);
    void pause() { application_->enterBackground(); }
    void resume() { application_->enterForeground(); }

    /// In drawing order.
    [[nodiscard]] std::vector<Sight> sights() const;
    /// From left to right.
    [[nodiscard]] std::vector<Sight> sightsNamed(std::string_view name) const;
    /// One of `kStateKeys`.
    [[nodiscard]] std::string stateValue(std::string_view key) const;
    /// A value as the settings file holds it.
    [[nodiscard]] std::string savedValue(std::string_view key) const;

    [[nodiscard]] const PlaythroughOptions& options() const { return options_; }
    [[nodiscard]] RecordingHost& host() { return *host_; }
    [[nodiscard]] ScriptedRandom& random() { return *random_; }
    [[nodiscard]] int loopingEffects() const { return audio_->loopingEffects(); }

    static constexpr std::array kStateKeys{"screen",  "machine", "busy", "bonus", "risk",
                                           "balance", "level",   "win",  "saved", "pick"};

    Events events;
    std::set<std::string> everMissing;
    std::vector<std::string> log;

private:
    void start();
    void stop();

    PlaythroughOptions options_;
    engine::LogRedirect logRedirect_;
    std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
    std::shared_ptr<ScriptedRandom> random_;
    std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>(events);
    std::optional<engine::Runtime> runtime_;
    std::optional<RecordingHost> host_;
    std::optional<slots::Application> application_;
};

} // namespace play
