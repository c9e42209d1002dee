// A seeded player who taps, holds and swipes at random, with a host that calls back at any moment. It acts only
// through playtest's commands, so that the script it leaves behind replays the same game.
#pragma once

#include "Commands.h"

#include <random>
#include <sstream>

namespace stress {

class Monkey {
public:
    Monkey(play::Playthrough& playthrough, std::uint32_t seed, std::ostream& script);

    /// Before log-in: a player of some wealth and level, and often a machine whose rare symbols are common.
    void setUp(int machine);
    /// One deed, and a moment's wait.
    void act(int machine);
    /// The host reports one of the credits that it can: a purchase, a failed one, an offer wall or a social log-in.
    void reportCredit();
    /// Finds its way to the lobby as a sensible player would, and checks that the lobby answers. Throws a Failure when
    /// it is stuck.
    void returnToLobby();
    /// Runs a command and writes it down.
    void order(const play::Words& command);

    [[nodiscard]] double secondsPlayed() const { return seconds_; }

private:
    [[nodiscard]] int below(int count);
    template <typename T>
    [[nodiscard]] T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }
    [[nodiscard]] bool isState(const char* key, const char* value) const;
    [[nodiscard]] std::string anyX();
    [[nodiscard]] std::string anyY();
    [[nodiscard]] std::string richStrip();

    void wait(double seconds);
    void tapCentre(const play::Sight& sight);
    void tapSomething();
    /// Taps the topmost thing of this name, if one shows.
    bool tapTopmost(std::string_view name);
    void closeWindow();
    void callBack();
    void disturb();
    void stepTowardsLobby();

    play::Playthrough& playthrough_;
    std::ostringstream answers_;
    play::Commands commands_;
    std::ostream& script_;
    std::mt19937 dice_;
    double seconds_ = 0;
    bool updatePromptShown_ = false;
};

} // namespace stress
