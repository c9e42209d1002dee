// What the credits that waited for the log-in add to it: the log-in's own work with none, 20,000 and 200,000 of them,
// offer walls of one coin each. The time grows with their number, so the last two should stand as 1 to 10.
#include "Benchmarks.h"
#include "Playthrough.h"
#include "Timing.h"
#include "core/Base64.h"
#include "foundation/HostCallbacks.h"
#include "foundation/SettingKeys.h"
#include "support/TemporaryDirectory.h"

#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kRounds = 5;

/// The milliseconds of the log-in's work, from the host's answer to the lobby, with this many credits waiting.
double logInMilliseconds(int credits) {
    const support::TemporaryDirectory data;
    const std::string file = data.path() + "gameSettings.plist";
    const play::PlaythroughOptions options{.dataDirectory = data.path(), .manualHost = true, .echoLog = false};
    play::Playthrough(options).wait(0);

    engine::Dictionary settings = engine::readPropertyList(file).value();
    std::string waiting;
    for (int credit = 0; credit < credits; ++credit)
        waiting += "w" + engine::encodeBase64("1") + "\n";
    settings.set(slots::key::kHeldCredits, waiting);
    if (!engine::replaceFile(file, engine::formatPropertyList(settings)))
        throw std::runtime_error("cannot write " + file);

    play::Playthrough game(options);
    game.wait(4);
    const double milliseconds = millisecondsOf([] { slots::callbacks::openGameParseId(); });
    if (game.savedValue(slots::key::kUserData) != std::to_string(1000 + credits) + ",1,0,0.0.0.0.0.0.0.0")
        throw std::runtime_error("the log-in does not pay " + std::to_string(credits) + " credits");
    return milliseconds;
}

double medianLogIn(int credits) {
    std::vector<double> samples;
    samples.reserve(kRounds);
    for (int round = 0; round < kRounds; ++round)
        samples.push_back(logInMilliseconds(credits));
    return median(samples);
}

} // namespace

void credits(Arguments /*arguments*/) {
    const double none = medianLogIn(0);
    const double some = medianLogIn(20'000) - none;
    const double many = medianLogIn(200'000) - none;
    std::printf("log_in_ms=%.1f\nadded_by_20000_ms=%.1f\nadded_by_200000_ms=%.1f\nratio=%.1f\n", none, some, many,
                many / some);
}

} // namespace bench
