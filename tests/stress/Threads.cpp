// threads: callbacks, touches and pauses from other threads while frames run, all through the native library's lock.
// No credit may be lost. Under the `threads` preset, ThreadSanitizer watches too.
#include "NativeGame.h"

#include "core/Log.h"
#include "foundation/HostCallbacks.h"
#include "foundation/UserData.h"
#include "foundation/UserSettings.h"
#include "support/TemporaryDirectory.h"

#include <iostream>
#include <thread>

namespace {

using namespace slots;
using namespace std::chrono_literals;

constexpr int kRounds = 150;
constexpr int kStartingCoins = 1000;
constexpr int kPackCoins = 12000;
constexpr int kStepsToLogIn = 200;

/// There is no Java here. Without an activity the game runs offline, and only an exception would use the environment.
void enter(const std::function<void(NativeGame&)>& work) {
    NativeGame::enter(nullptr, work);
}

std::jthread repeatedly(std::function<void(NativeGame&)> work) {
    return std::jthread([work = std::move(work)] {
        for (int round = 0; round < kRounds; ++round) {
            enter(work);
            std::this_thread::sleep_for(2ms);
        }
    });
}

} // namespace

int main() try {
    const support::TemporaryDirectory data;
    const engine::LogRedirect quiet([](std::string_view) {});
    enter([&](NativeGame& game) {
        game.setDirectories(SLOTS_ASSETS, data.path());
        game.init(1024, 768);
        // A pack that earns no VIP points pays the same every time.
        callbacks::setUserSettingString("ALL_inAppSettings", "pack#" + std::to_string(kPackCoins));
    });
    {
        const std::jthread frames([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                enter([](NativeGame& game) { game.frame(3); });
                std::this_thread::sleep_for(1ms);
            }
        });
        const std::array others{
            repeatedly([](NativeGame&) { callbacks::completeOfferWall(1); }),
            repeatedly([](NativeGame&) { callbacks::completeBuyInApp("pack"); }),
            repeatedly([](NativeGame& game) {
                callbacks::otvetBonusTimeId(0, 100);
                callbacks::downloadAtlasEnded(14, 0);
                game.pause();
                game.resume();
                game.touch(engine::TouchPhase::Began, 0, {970, 320});
                game.touch(engine::TouchPhase::Ended, 0, {970, 320});
            }),
        };
        // A jthread is asked to stop and joined as it goes: the others first, and then the frames.
    }

    Coins balance;
    enter([&](NativeGame& game) {
        game.frame(kStepsToLogIn);
        balance = parseUserData(UserSettings::shared().getStringForKey(key::kUserData)).balance;
    });
    const Coins expected = kStartingCoins + kRounds * (1 + kPackCoins);
    std::cout << "balance=" << balance.text() << " expected=" << expected.text() << '\n';
    return balance == expected ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
