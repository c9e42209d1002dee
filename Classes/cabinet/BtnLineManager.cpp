/*
 * Places a lit and a dark picture on each spot that the machine's settings give for a line, and
 * shows one of the two at a time. A line may have a spot on either side, so one line can own two
 * indicators. The blinking runs as actions on the manager itself, which is why a single
 * stopActions in btn_line_o ends all of it.
 */
#include "cabinet/BtnLineManager.h"

#include "cabinet/PodshetWin.h"
#include "foundation/TextTools.h"

#include <cstdlib>

namespace slots {
namespace {

constexpr float kBlinkSeconds = 0.3f;

/// "x#y": a fraction of the design's width from the middle, and a fraction of the window's height.
std::optional<Vec2> parsePlace(const std::string& text) {
    const std::vector<std::string> numbers = splitString(text, "#");
    if (numbers.size() != 2)
        return std::nullopt;
    // Text that is not a number counts as 0, as strtof has it.
    return Vec2{acrossDesign(std::strtof(numbers[0].c_str(), nullptr)),
                std::strtof(numbers[1].c_str(), nullptr) * winHeight()};
}

} // namespace

BtnLineManager::BtnLineManager(const Dictionary& settings, int lineCount) {
    initBtnLine(settings, lineCount);
    btn_line_o(lineCount);
}

void BtnLineManager::initBtnLine(const Dictionary& settings, int lineCount) {
    const std::string& codeName = settings.text("name");
    for (const char* side : {"1", "2"}) {
        const Dictionary& places = settings.dictionary("Btn_line_set").dictionary(side);
        for (int line = 0; line < lineCount; ++line) {
            const std::string number = std::to_string(line + 1);
            const std::optional<Vec2> place = parsePlace(places.text("btn_" + number));
            if (!place)
                continue;
            const auto addPicture = [&](const char* state) -> Sprite& {
                return add<Sprite>({.at = *place, .scale = uiScale()},
                                   std::string(codeName).append(state).append(number) + ".png");
            };
            indicators_.push_back({line, addPicture("_line_a_"), addPicture("_line_n_")});
        }
    }
}

void BtnLineManager::btn_line_o(int activeLines) {
    // Must come first, or a running blink would soon undo the visibility set below.
    stopActions();
    for (const Indicator& indicator : indicators_)
        indicator.setLit(indicator.line < activeLines);
}

void BtnLineManager::animBtnWinLine() {
    for (const LineWin& win : SM::returnPodshet()->lineWins()) {
        for (const Indicator& indicator : indicators_) {
            // The indicator is captured by value, so the action does not lean on the loop's
            // reference. One round takes 0.6 seconds.
            if (indicator.line == win.line)
                run(forever(call([indicator] { indicator.setLit(false); }), delay(kBlinkSeconds),
                            call([indicator] { indicator.setLit(true); }), delay(kBlinkSeconds)));
        }
    }
}

void BtnLineManager::Indicator::setLit(bool on) const {
    lit->setVisible(on);
    dark->setVisible(!on);
}

} // namespace slots
