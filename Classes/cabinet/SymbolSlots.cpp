/*
 * Draws one reel cell and animates it when it wins. The constructor resolves the machine's frames
 * once into a map, so that a new symbol costs only a lookup. A win scans a table for the cell's
 * machine and symbol and runs the matching behaviour, which either animates the cell itself or
 * adds child sprites over it. Stopping undoes both kinds but keeps the won mark, which lasts until
 * the next symbol is set.
 */
#include "cabinet/SymbolSlots.h"

#include "cabinet/Figure.h"
#include "foundation/KorobkaSettings.h"
#include "foundation/TextTools.h"

namespace slots {
namespace {

using behaviour::loop;

// The lambda copies the pointer, not the text, so the name must outlive the table; string literals
// do.
Behaviour playOnce(const char* animation) {
    return [=](Sprite& cell) { cell.run(animate(animation)); };
}

// The overlay starts invisible and takes 0.3 + 0.3 = 0.6 for each cycle. As a child of the cell it
// goes when stopAnimation removes the children.
Behaviour pulse(const char* overlay) {
    return [=](Sprite& cell) {
        cell.add<Sprite>({.at = cell.pointAt(0.5f, 0.5f), .z = 1, .opacity = 0}, overlay)
            .run(forever(fadeIn(0.3f), fadeOut(0.3f)));
    };
}

void showTourist(Sprite& cell) {
    cell.add<Sprite>({.at = cell.pointAt(0.5f, 0.5f), .z = 1}, "Yelmir_symbol_turist_anim.png")
        .run(forever(animate("Yelmir_symbol_bonus")));
    cell.add<Sprite>({.at = cell.pointAt(0.5f, 0.12f), .z = 1}, "Yelmir_symbol_bonus.png");
}

struct WinAnimation {
    int machine;
    int symbol;
    Behaviour play;
};

/// A symbol that is not listed keeps its still frame.
const std::vector<WinAnimation>& winAnimations() {
    constexpr int kTopSymbol = 7;
    // Built on the first call and then shared by all cells.
    static const std::vector<WinAnimation> animations{
        {1, kTopSymbol, pulse("drellamy_symbol_drellamy_2.png")},
        {3, symbol::kBonus, loop("Torvelle_symbol_yashik")},
        {3, symbol::kSecondBonus, loop("Torvelle_symbol_zamok")},
        {4, symbol::kWild, loop("Quibbet_symbol_face")},
        {4, symbol::kBonus, loop("Quibbet_symbol_tel")},
        {5, symbol::kBonus, loop("Pellowin_anim_klubnika")},
        {6, symbol::kWild, loop("Zandrel_2_symbol_mask")},
        {6, symbol::kBonus, playOnce("Zandrel_2_symbol_monkey")},
        {7, symbol::kBonus, loop("Pellowin_2_anim_bonus")},
        {8, symbol::kBonus, loop("Bramwick_symbol_krishka")},
        {9, kTopSymbol, pulse("drellamy_2_symbol_drellamy_2.png")},
        {9, symbol::kBonus, loop("drellamy_2_symbol_paceka")},
        {10, symbol::kBonus, loop("Zandrel_symbol_monkey_anim")},
        {11, symbol::kBonus, loop("gorvath_symbol_barrel")},
        {11, symbol::kSecondBonus, playOnce("gorvath_symbol_chest")},
        {12, symbol::kBonus, loop("Caldrovi_symbol_seif")},
        {13, symbol::kWild, loop("Brisolt_symbol_joker")},
        {13, symbol::kBonus, loop("Brisolt_symbol_ostrov_anim")},
        {14, symbol::kBonus, loop("mopple_symbol_pech")},
        {15, symbol::kBonus, showTourist},
    };
    return animations;
}

} // namespace

SymbolSlots::SymbolSlots(int symbol, const Dictionary& frames, int machine)
    : Sprite(frames.text(std::to_string(symbol))), symbol_(symbol), machine_(machine) {
    // Should two keys convert to the same number, emplace keeps the first.
    for (const std::string& code : frames.keys())
        frames_.emplace(toInt(code), assets().frame(frames.text(code)));
    setScale(uiScale());
}

// Running actions and overlays are left alone here; stopAnimation is what ends them.
void SymbolSlots::setDisplay(int symbol) {
    symbol_ = symbol;
    hasWon_ = false;
    showStillFrame();
}

void SymbolSlots::startAnimation(bool restartOnly) {
    // A cell stopped after a win still passes this test, so restarting every cell revives just the
    // winners.
    if (restartOnly && !hasWon_)
        return;
    hasWon_ = true;
    // A cell can lie on several winning lines; its overlays must not pile up.
    stopAnimation();
    for (const WinAnimation& animation : winAnimations()) {
        if (animation.machine == machine_ && animation.symbol == symbol_)
            animation.play(*this);
    }
}

void SymbolSlots::stopAnimation() {
    stopActions();
    removeChildren();
    // Comes last because a stopped frame animation can leave the cell on one of its own frames.
    showStillFrame();
}

void SymbolSlots::showStillFrame() {
    // A served strip may hold a code for which the machine has no picture.
    const auto found = frames_.find(symbol_);
    setFrame(found != frames_.end() ? found->second : nullptr);
}

} // namespace slots
