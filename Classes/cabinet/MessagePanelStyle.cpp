/*
 * Keeps the look of the message panel for all 17 machines in one table and hands out the row of
 * the machine asked for. Constants at the top hold the settings that several machines share, and a
 * row spells out only what differs from them or from the defaults in the header. The table is
 * built on the first request and kept until the program ends, so callers can hold on to the style
 * they are given.
 */
#include "cabinet/MessagePanelStyle.h"

#include "cabinet/PerMachine.h"
#include "foundation/KorobkaSettings.h"

namespace slots {
namespace {

using color::kWhite;
using symbol::kBonus;
using symbol::kScatter;
using symbol::kSecondBonus;
using symbol::kWild;

constexpr Color kLightBlue{114, 209, 246};

// For machines that have no wording of their own for these symbols.
constexpr Hint kPlainBonus{"BONUS\nSYMBOL", kBonus};
constexpr Hint kPlainWild{"WILD\nSYMBOL", kWild};

// The values are the column's x, left of the panel's centre, the distance between its lines, and
// the text style.
constexpr TriggerCounts kWhiteCounts{-76, 18, {0.5f, kWhite}};
constexpr TriggerCounts kBlueCounts{-83, 18, {0.5f, kLightBlue}};
constexpr TriggerCounts kLargeCounts{-83, 18, {0.55f, kLightBlue}};
// Names a scale alone, so the colour stays the default yellow of `TextStyle`.
constexpr TriggerCounts kWideCounts{-102, 12, {0.45f}};

// The symbol's spot comes first and the caption's second: here the symbol stands 34 units left of
// the centre and the caption 40 units right of it.
constexpr HintLayout kHiveHint{{{-34, 2}, 0.46f}, {{40, 1}, 0.5f}};
constexpr HintLayout kSmallHint{{{-40, 2}, 0.46f}, {{40, 1}, 0.5f}};
constexpr HintLayout kLargeHint{{{-40, 2}, 0.46f}, {{40, 1}, 0.7f}};
constexpr HintLayout kWideHint{{{-65, 1}, 0.35f}, {{30, 1}, 0.48f}};
constexpr HintLayout kWildHint{{{-50, 2}, 0.45f}, {{30, 0}, 0.7f}};
// Both scales are smaller than in `kWildHint`, because the wide panels use longer captions.
constexpr HintLayout kWideWildHint{{{-65, 3}, 0.35f}, {{30, 0}, 0.48f}};

// The wide panels differ only in the scale of the symbols. The caption stands at -100 and the
// first symbol at -40; with a spacing of 35, a run of three has its symbols at -40, -5 and 30, and
// pushes the prize 105 units to the right.
constexpr RunLayout wideRun(float symbolScale) {
    return {{{-100, 2}, 0.6f}, {{-40, 2}, symbolScale}, 35, 35};
}

// The designated initialisers have to follow the order in which `MessagePanelStyle` declares its
// fields, or the code does not compile. A field left out takes the header's default: machine 2
// names no `prize` and so gets a scale of 0.75 in yellow.
PerMachine<MessagePanelStyle> makeStyles() {
    // clang-format off
    const MessagePanelStyle hive{
         .place = {0.332f, 0.263f}, .idleScale = 0.65f, .hints = {{"HIVE\nBONUS\nSYMBOL", kBonus}, kPlainWild},
         .triggerCounts = kWhiteCounts, .triggerHint = kHiveHint, .wildHint = kWildHint,
         .prize = {0.75f, kWhite}, .offer = {0.7f}, .win = {0.65f, kWhite}};
    // Rows are matched to machines by position alone, so inserting or moving one shifts every
    // machine after it. Machines 1 and 9 share `hive`, and a change to it reaches both. Machines
    // 4, 6, 7, 11 and 14 are the wide ones: they set `run`, leave out `prize`, and give a
    // `winCaption` without the line break. Rows whose hints include no wild leave `wildHint` out
    // as well. A place counts in window heights on both axes: in a window 640 high, `hive` stands
    // about 212 right of the middle and 168 above the bottom.
    return {{
        // 1
        hive,
        // 2
        {.place = {0.32f, 0.265f}, .idleScale = 0.7f, .hints = {{"ROPE\nBONUS\nSYMBOL", kBonus}, kPlainWild},
         .triggerCounts = {-83, 18, {0.5f, kWhite}}, .triggerHint = kSmallHint, .wildHint = kWildHint,
         .offer = {0.75f}, .win = {0.7f, kWhite}},
        // 3
        {.place = {0.316f, 0.236f}, .idleScale = 0.7f,
         .hints = {{"BOX\nBONUS\nSYMBOL", kBonus}, kPlainWild, {"LOCK\nBONUS\nSYMBOL", kSecondBonus}},
         .triggerCounts = kBlueCounts, .triggerHint = kSmallHint, .wildHint = kWildHint,
         .offer = {0.75f}, .win = {0.7f, kWhite}},
        // 4
        {.place = {0, 0.34f}, .idleScale = 0.6f,
         .hints = {{"QUIBBET\nBONUS GAME", kBonus}, {"QUIBBET\nWILD SYMBOL", kWild}},
         .triggerCounts = kWideCounts, .triggerHint = kWideHint, .wildHint = kWideWildHint,
         .run = wideRun(0.35f), .offer = {0.65f, kWhite}, .winCaption = "WIN:", .win = {0.6f}},
        // 5
        {.place = {0.293f, 0.245f}, .idleScale = 0.7f, .hints = {kPlainBonus},
         .triggerCounts = kLargeCounts, .triggerHint = kLargeHint,
         .offer = {0.75f}, .win = {0.7f, kWhite}},
        // 6
        {.place = {0.04f, 0.295f}, .idleScale = 0.6f,
         .hints = {{"ZANDREL 2\nBONUS GAME", kBonus}, {"ZANDREL 2\nWILD SYMBOL", kWild}},
         .triggerCounts = kWideCounts, .triggerHint = {{{-70, 1}, 0.46f}, {{30, 1}, 0.48f}},
         .wildHint = {{{-70, 3}, 0.4f}, {{30, 0}, 0.48f}},
         .run = wideRun(0.36f), .offer = {0.65f}, .winCaption = "WIN: ", .win = {0.6f, kWhite}},
        // 7
        {.place = {0, 0.275f}, .idleScale = 0.6f,
         .hints = {{"PELLOWIN 2\nBONUS GAME", kBonus}, {"PELLOWIN 2\nWILD SYMBOL", kWild},
                   {"PELLOWIN 2\nFREE GAMES", kScatter}},
         .triggerCounts = {-105, 12, {0.45f}}, .triggerHint = {{{-70, 2}, 0.33f}, {{50, 1}, 0.48f}},
         .wildHint = {{{-70, 2}, 0.33f}, {{30, 0}, 0.48f}},
         .run = wideRun(0.33f), .offer = {0.65f, kWhite}, .winCaption = "WIN:", .win = {0.6f}},
        // 8
        {.place = {0.32f, 0.243f}, .idleScale = 0.7f, .hints = {kPlainBonus},
         .triggerCounts = kLargeCounts, .triggerHint = kLargeHint,
         .prize = {0.75f, kWhite}, .offer = {0.7f}, .win = {0.65f, kWhite}},
        // 9
        hive,
        // 10
        {.place = {0.295f, 0.235f}, .idleScale = 0.7f, .hints = {kPlainBonus},
         .triggerCounts = kLargeCounts, .triggerHint = kLargeHint,
         .offer = {0.75f}, .win = {0.7f, kWhite}},
        // 11
        {.place = {0, 0.273f}, .idleScale = 0.6f,
         .hints = {{"GORVATH BARREL\nBONUS GAME", kBonus}, {"GORVATH CHEST\nBONUS GAME", kSecondBonus},
                   {"GORVATH\nWILD SYMBOL", kWild}},
         .triggerCounts = {-75, 8, {0.3f}}, .triggerHint = {{{-45, 2}, 0.23f}, {{30, 1}, 0.4f}},
         .wildHint = {{{-50, 2}, 0.23f}, {{30, 0}, 0.4f}},
         .run = RunLayout{{{-80, 1}, 0.5f}, {{-35, 2}, 0.23f}, 28, 30},
         .offer = {0.65f}, .winCaption = "WIN:", .win = {0.6f, kWhite}},
        // 12
        {.place = {0.32f, 0.238f}, .idleScale = 0.7f, .hints = {{"SAFE\nBONUS\nSYMBOL", kBonus}, kPlainWild},
         .triggerCounts = kBlueCounts, .triggerHint = kSmallHint, .wildHint = kWildHint,
         .offer = {0.75f}, .win = {0.7f, kWhite}},
        // 13
        {.place = {0.338f, 0.262f}, .idleScale = 0.65f, .hints = {{"BRISOLT\nBONUS\nSYMBOL", kBonus}, kPlainWild},
         .triggerCounts = kWhiteCounts, .triggerHint = {{{-36, 2}, 0.46f}, {{40, 1}, 0.5f}}, .wildHint = kWildHint,
         .offer = {0.7f}, .win = {0.65f, kWhite}},
        // 14
        {.place = {0, 0.334f}, .idleScale = 0.6f,
         .hints = {{"MOPPLE STOVE\nBONUS GAME", kBonus}, {"MOPPLE\nWILD SYMBOL", kWild}},
         .triggerCounts = kWideCounts, .triggerHint = kWideHint, .wildHint = kWideWildHint,
         .run = wideRun(0.35f), .offer = {0.65f, kWhite}, .winCaption = "WIN:", .win = {0.6f}},
        // 15
        {.place = {0.332f, 0.2105f}, .idleScale = 0.5f, .hints = {kPlainBonus},
         .triggerCounts = {-70, 16, {0.5f, kLightBlue}}, .triggerHint = {{{-38, 0.2f}, 0.36f}, {{40, 1}, 0.5f}},
         .prize = {0.5f}, .offer = {0.5f}, .win = {0.5f, kWhite}},
        // 16
        {.place = {0.28f, 0.225f}, .idleScale = 0.7f, .hints = {kPlainBonus},
         .triggerCounts = kLargeCounts, .triggerHint = kLargeHint,
         .offer = {0.75f}, .win = {0.7f, kWhite}},
        // 17
        {.place = {0.19f, 0.21f}, .idleScale = 0.55f, .hints = {kPlainBonus},
         .triggerCounts = {-75, 16, {0.5f, kLightBlue}}, .triggerHint = {{{-38, 2}, 0.44f}, {{40, 1}, 0.6f}},
         .offer = {0.7f}, .win = {0.7f, kWhite}},
    }};
    // clang-format on
}

} // namespace

const MessagePanelStyle& messagePanelStyle(int machine) {
    // Initialised once, on the first call, even if several threads arrive together. It cannot be a
    // constant like those above, since `hints` is a vector that allocates.
    static const PerMachine<MessagePanelStyle> styles = makeStyles();
    return rowOf(styles, machine);
}

} // namespace slots
