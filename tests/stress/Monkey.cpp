/*
 * Draws each deed of a random player from one seeded generator and turns it into play commands.
 * They pass through order(), so the script records what the dice chose rather than the chances.
 * setUp() stores the player's settings before log-in, act() is then repeated, and returnToLobby()
 * closes the episode. wait() adds up the time that secondsPlayed() reports and by which the caller
 * ends the play.
 */
#include "Monkey.h"

#include "foundation/ModalLayer.h"

#include <algorithm>

namespace stress {
namespace {

using std::to_string;

constexpr const char* kSpinButton = "Btn_spin_1_Txt.png";
constexpr const char* kCloseButton = "BTN_Close_normal.png";
/// Enough half-seconds to sit out a long series of free spins with their bonus games.
constexpr int kMostStepsToLobby = 20000;

bool somethingCoversTheGame() {
    return slots::ModalLayer::topmost() || slots::SM::returnLoadLayer();
}

} // namespace

// answers_ must stay declared ahead of commands_ in the class: members are built in declaration
// order, and commands_ is handed answers_ here.
Monkey::Monkey(play::Playthrough& playthrough, std::uint32_t seed, std::ostream& script)
    : playthrough_(playthrough), commands_(playthrough, answers_), script_(script), dice_(seed) {}

// Gives 0 to count - 1. The count must be above 0, since it is the divisor.
int Monkey::below(int count) {
    return static_cast<int>(dice_() % static_cast<unsigned>(count));
}

bool Monkey::isState(const char* key, const char* value) const {
    return playthrough_.stateValue(key) == value;
}

std::string Monkey::anyX() {
    return to_string(below(playthrough_.options().width));
}

std::string Monkey::anyY() {
    return to_string(below(playthrough_.options().height));
}

// std::endl flushes the line before the command runs, so a command that crashes the game is still
// the last one in the script. The command must hold at least its name.
void Monkey::order(const play::Words& command) {
    script_ << play::join(command, " ") << std::endl;
    commands_.run(command[0], play::Arguments(command).subspan(1));
}

void Monkey::wait(double seconds) {
    order({"wait", to_string(seconds)});
    seconds_ += seconds;
}

std::string Monkey::richStrip() {
    play::Words strip{"1", "2", "b", "3", "w", "1", "b2", "4", "55", "2", "1", "6", "s", "9", oneOf({"b", "b2"})};
    std::shuffle(strip.begin(), strip.end(), dice_);
    return play::join(strip, ",");
}

void Monkey::setUp(int machine) {
    const std::string balance = oneOf({"0", "40", "1000", "500000", "90000000", "5000000000"});
    const std::string level = oneOf({"1", "1", "3", "9", "45"});
    order({"host", "setUserSettingString", "USER_DATA", balance + "," + level + ",2000,0.0.0.0.0.0.0.0"});
    order({"host", "setUserSettingInteger", "USER_Status", oneOf({"0", "590", "60000", "10000000"})});
    if (below(2) == 0)
        return;
    const std::string prefix = "k" + to_string(machine) + "_";
    order({"host", "setUserSettingString", prefix + "setting_array_scatter", "1,2,3"});
    for (int reel = 1; reel <= 5; ++reel)
        order({"host", "setUserSettingString", prefix + "setting_rnd_s1_" + to_string(reel), richStrip()});
}

// A band whose condition fails passes its roll on to the later ones. A roll of 20 closes a window
// if something covers the game, opens the machine if the lobby is free, taps the double button if
// there is a win, and otherwise taps spin.
void Monkey::act(int machine) {
    const int roll = below(100);
    if (roll < 4) {
        callBack();
    } else if (roll < 8) {
        disturb();
    } else if (roll < 11) {
        order({"drag", anyX(), anyY(), anyX(), anyY()});
    } else if (roll < 25 && somethingCoversTheGame()) {
        closeWindow();
    } else if (roll < 35 && isState("screen", "lobby") && !somethingCoversTheGame()) {
        order({"open", to_string(machine)});
    } else if (roll < 40 && !isState("win", "0")) {
        tapTopmost("Duble_txt_normal.png");
    } else if (roll < 60) {
        tapTopmost(kSpinButton);
    } else {
        tapSomething();
    }
    wait(oneOf({0.0, 0.0, 0.02, 0.1, 0.3, 0.6, 1.0, 2.5}));
}

void Monkey::tapCentre(const play::Sight& sight) {
    const engine::Vec2 centre = sight.box.centre();
    order({"tap", to_string(static_cast<int>(centre.x)), to_string(static_cast<int>(centre.y))});
}

void Monkey::tapSomething() {
    const std::vector<play::Sight> sights = playthrough_.sights();
    // The test for emptiness comes first and keeps below() from being given 0 further down. With
    // sights to choose from, one tap in three is still blind.
    if (sights.empty() || below(3) == 0)
        order({"tap", anyX(), anyY()});
    else
        tapCentre(sights[static_cast<std::size_t>(below(static_cast<int>(sights.size())))]);
}

// Searches from the back, as the last sight of a name counts as the topmost. Without a match it
// orders nothing and returns false, on which closeWindow() tries its second button.
bool Monkey::tapTopmost(std::string_view name) {
    const std::vector<play::Sight> sights = playthrough_.sights();
    const auto found =
        std::find_if(sights.rbegin(), sights.rend(), [name](const auto& sight) { return sight.name == name; });
    if (found != sights.rend())
        tapCentre(*found);
    return found != sights.rend();
}

void Monkey::closeWindow() {
    if (!tapTopmost(kCloseButton))
        tapTopmost("BackToGame_Btn_normal.png");
}

void Monkey::callBack() {
    // Happens once in 400 calls. The flag is never cleared, so returnToLobby() then returns at
    // once.
    if (below(400) == 0) {
        updatePromptShown_ = true;
        order({"host", "openUpdateWindow", "https://example.org"});
        return;
    }
    // The arguments of all the callbacks are drawn before one is chosen, so each pass takes ten
    // draws: nine for arguments and one for the choice.
    play::Words command = oneOf<play::Words>({
        {"completeOfferWall", to_string(below(5000))},
        {"completeBuyInApp", oneOf({"12000", "2400000", "ERROR", "unknown"})},
        {"completeBuyInApp", oneOf({"silver_wheel", "gold_wheel", "platinum_wheel"})},
        {"completeLoadInApp", to_string(below(2))},
        {"collectBonusEndRequest", to_string(below(2))},
        {"otvetBonusTimeId", to_string(below(9000) - 1), to_string(below(18000))},
        {"downloadAtlasEnded", to_string(below(21) - 1), to_string(below(21) - 1)},
        {"downloadAtlasError"},
        {"openGameParseId"},
        {"setParseUserId", "monkey"},
        {"iSopenBanner", "1", "1", "1", "0"},
        {"autorizeVKcomplete"},
        {"autorizeVKerror"},
        {"startTimer"},
    });
    command.insert(command.begin(), "host");
    order(command);
}

void Monkey::reportCredit() {
    order(oneOf<play::Words>({
        {"host", "completeOfferWall", to_string(below(5000))},
        {"host", "completeBuyInApp",
         oneOf({"12000", "2400000", "ERROR", "unknown", "silver_wheel", "gold_wheel", "platinum_wheel"})},
        {"host", "autorizeVKcomplete"},
    }));
}

// Rolls 2 and 3 share the default, so half of the calls press. Every pause is resumed and every
// press released or cancelled within the same deed.
void Monkey::disturb() {
    switch (below(4)) {
    case 0:
        order({"network", oneOf({"on", "on", "off"})});
        break;
    case 1:
        order({"pause"});
        if (below(2) == 0)
            callBack();
        // Ordered directly and not through wait(), so these seconds are not counted as played.
        order({"wait", oneOf({"1", "12"})});
        order({"resume"});
        break;
    default:
        if (playthrough_.sightsNamed(kSpinButton).empty())
            order({"press", anyX(), anyY()});
        else
            order({"press", kSpinButton});
        wait(oneOf({0.3, 0.8}));
        if (below(3) == 0)
            callBack();
        order({oneOf({"release", "release", "cancel"})});
    }
}

void Monkey::returnToLobby() {
    if (updatePromptShown_)
        return;
    // disturb() may have left the network off.
    order({"network", "on"});
    for (int steps = 0; !isState("screen", "lobby") || somethingCoversTheGame(); ++steps) {
        if (steps == kMostStepsToLobby)
            throw play::Failure("the player cannot get back to the lobby");
        stepTowardsLobby();
        wait(0.5);
    }
    order({"tap", "BTN_Setting_Txt_1.png"});
    order({"expect", "OPTIONS"});
}

// What covers the game goes first, then the risk game, then the way out. A button that does not
// show is no error: returnToLobby() tries again half a second later.
void Monkey::stepTowardsLobby() {
    if (somethingCoversTheGame())
        closeWindow();
    else if (isState("risk", "1"))
        tapTopmost("take win2.png");
    else
        tapTopmost("BTN_Lobby_Txt_1.png"); // Any touch also stops auto spin.
}

} // namespace stress
