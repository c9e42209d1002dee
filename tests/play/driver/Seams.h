// Stand-ins for the clock, the generators and the loudspeaker, and the record of what the game did.
#pragma once

#include "audio/AudioOutput.h"
#include "core/Clock.h"
#include "core/FramePacer.h"
#include "core/Random.h"

#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace play {

/// A kind (`host`, `sound`, `music` or `missing`) and its details.
using Event = std::vector<std::string>;
using Events = std::deque<Event>;

class VirtualClock final : public engine::Clock {
public:
    std::time_t now() const override { return kStart + steps_ / engine::kStepsPerSecond; }
    void step() { ++steps_; }

private:
    static constexpr std::time_t kStart = 1'800'000'000;
    std::int64_t steps_ = 0;
};

/// Draws the queued values first, and then goes on from the seed.
class ScriptedRandom final : public engine::Random {
public:
    explicit ScriptedRandom(std::uint32_t seed) : arc4Source_(seed), lrandSource_(~seed) {}

    std::uint32_t arc4random() override { return next(arc4Queue, arc4Source_); }
    std::int32_t lrand48() override { return static_cast<std::int32_t>(next(lrandQueue, lrandSource_) & 0x7fffffffU); }

    std::deque<std::uint32_t> arc4Queue;
    std::deque<std::uint32_t> lrandQueue;

private:
    static std::uint32_t next(std::deque<std::uint32_t>& queue, std::mt19937& source) {
        if (queue.empty())
            return static_cast<std::uint32_t>(source());
        const std::uint32_t value = queue.front();
        queue.pop_front();
        return value;
    }

    std::mt19937 arc4Source_;
    std::mt19937 lrandSource_;
};

class RecordingAudio final : public engine::AudioOutput {
public:
    explicit RecordingAudio(Events& events) : events_(events) {}

    void playEffect(const std::string& path, bool loop) override {
        record("sound", path);
        looping_ += loop ? 1 : 0;
    }
    void playMusic(const std::string& path, bool /*loop*/) override { record("music", path); }
    void stopEffects() override { looping_ = 0; }
    void reset() override { looping_ = 0; }

    [[nodiscard]] int loopingEffects() const { return looping_; }

private:
    void record(const char* kind, const std::filesystem::path& file) { events_.push_back({kind, file.filename()}); }

    Events& events_;
    int looping_ = 0;
};

} // namespace play
