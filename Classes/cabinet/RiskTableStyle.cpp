/*
 * Builds one style per machine the first time a style is asked for and then hands out the row for
 * a machine number. The rows are plain data, mostly positions and frame names. Small constant
 * builders fill in the sets of results that several machines share, and small functions on a
 * sprite serve as the behaviours of the character at the table. Those reactions receive only the
 * character's sprite, so whatever they need from it must be reachable through its children.
 */
#include "cabinet/RiskTableStyle.h"

#include "cabinet/PerMachine.h"

namespace slots {
namespace {

using namespace announce;
using namespace behaviour;
using color::kRed;
using color::kWhite;
using color::kYellow;
using Caption = RiskTableStyle::Caption;
using Results = RiskTableStyle::Results;

constexpr Color kGrey{166, 166, 166};
constexpr Color kOrchid{197, 68, 201};

// The last character is what matters: after the line break whatever is appended starts a second
// line, and after the space it stays on the first.
constexpr const char* kTwoLines = "double to\n";
constexpr const char* kOneLine = "double to ";

// The three entries are positional and follow the order of `Results`: win, loss, tie. The builder
// gives them one colour, so a row that wants a different colour or a picture for one result lists
// its three announcements itself, as machines 6 and 14 do.
constexpr Results plainWords(Color color) {
    return {Text{"WIN", color}, Text{"LOSE", color}, Text{"FORWARD", color}};
}

// Differs from `plainWords` in the word for a loss as well as in having a colour for each result.
constexpr Results kColouredWords{Text{"WIN", kWhite}, Text{"LOSS", kRed}, Text{"FORWARD", kYellow}};

// The loss has a place of its own because its picture may need a nudge: machine 10 puts the win
// and the tie at a height of 0.26 and the loss at 0.25. The frames are the same for each machine
// that uses bubbles, whatever prefix its other pictures have.
constexpr Results bubbles(Vec2 at, Vec2 lossAt) {
    return {Bubble{at, "Zandrel_DUBLE_oblako_YOU WIN.png"}, Bubble{lossAt, "Zandrel_DUBLE_oblako_LOSS.png"},
            Bubble{at, "Zandrel_DUBLE_oblako_FORWARD.png"}};
}

// For the usual case, in which all three bubbles share one place.
constexpr Results bubbles(Vec2 at) {
    return bubbles(at, at);
}

// Machine 11 uses this as its win reaction. Its character has no behaviour of its own and no
// reaction to an offer or a loss, so this is the one animation its row gives it.
void cheer(Sprite& gunner) {
    gunner.run(animate("gorvath_gorvath"));
}

// The link between `addHead`, which sets this tag, and `stillHead`, which finds the head by it.
// The reactions get the body, so without the tag they could not reach the head.
constexpr int kHeadTag = 1;

// Stands in a figure's behaviour slot but animates nothing: it hangs the head on the body as a
// child, so the head goes where the body goes. The place is in the body's own units, unlike the
// fractions used in the rows below. It has to run on the body before any of the reactions that
// move the head.
void addHead(Sprite& agent) {
    agent.add<Sprite>({.at = {112, 198}, .z = -4, .tag = kHeadTag}, "Caldrovi_bonus_caldrovi_bashka_ruki_3.png");
}

// Requires that `addHead` has run on this sprite, since the child is used without a test for null.
// Stopping the actions comes first because `ponder` leaves an endless animation behind, which
// would replace a newly set frame at its next step and would pile up if started twice.
Sprite& stillHead(Sprite& agent) {
    Sprite& head = *agent.childWithTag<Sprite>(kHeadTag);
    head.stopActions();
    return head;
}

// Never ends by itself. The next reaction that goes through `stillHead` stops it: a win or a loss
// through `pullFace`, or another offer.
void ponder(Sprite& agent) {
    stillHead(agent).run(forever(animate("Caldrovi_bonus_caldrovi_bashka_ruki")));
}

// The returned function keeps the pointer, not a copy of the text, so the name must outlive the
// style. The callers pass string literals, which last as long as the program.
Behaviour pullFace(const char* frame) {
    return [=](Sprite& agent) { stillHead(agent).setFrame(frame); };
}

// clang-format off
RiskTableStyle hiveTable(float dealerY, float offerScale) {
    // Machines 1 and 9 share everything but two numbers: the dealer stands at 0.495 or 0.49, and
    // the offer is scaled by 0.8 or 1. The layout names only the dealer's card and the pointer's
    // height, so the first card and the table keep their default places. No step number is set, so
    // that caption stays empty.
    return {.layout = {{-0.384f, 0.698f}, 0.516f}, .pointer = "Drellamy_1_DUBLE_RICK.png",
            .messageAt = {0.685f, 0.18f}, .messageScale = 0.7f,
            .figures = {{"Drellamy_1_DUBLE_DEALER.png", {0.236f, dealerY}},
                        {"drellamy_anim_hrap.png", {0.281f, 0.268f}, 1, snore},
                        {"drellamy_anim_eye.png", {0.278f, 0.267f}, 1, blink(10, 0.2f, 2)}},
            .offer = {kTwoLines, offerScale}, .results = plainWords(kYellow)};
}

// A row is known only by its position, so rows must not be swapped or left out. Named fields must
// follow the order of their declaration, and those left out keep their defaults: the ordinary
// deck, a message scale of 1, no step captions and no reactions. In the short form of a layout the
// numbers are the dealer's card, the pointer's height and then the first card's place, which
// machines 6 and 11 shift to -0.192 and -0.178. Machines 15 and 17 name their fields because they
// skip that one to set the table's height.
PerMachine<RiskTableStyle> makeStyles() {
    return {{
        // 1
        hiveTable(0.495f, 0.8f),
        // 2
        {.layout = {{-0.384f, 0.628f}, 0.47f}, .pointer = "Spindrel_DUBLE_PICK.png",
         .messageAt = {0.681f, 0.177f}, .messageScale = 0.7f, .stepNumber = Caption{{0.559f, 0.87f}, kYellow, 0.9f},
         .figures = {{"Spindrel_anim_fire_4.png", {0.426f, 0.256f}, 1, loop("Spindrel_anim_fire")},
                     {"Spindrel_anim_alp_1.png", {0.502f, 0.282f}, 1, waitThenPlay(12, "Spindrel_anim_alp")}},
         .offer = {kTwoLines, 0.9f}, .results = plainWords(kYellow)},
        // 3
        {.layout = {{-0.384f, 0.602f}, 0.452f}, .pointer = "Torvelle_DUBLE_PICK.png",
         .messageAt = {0.65f, 0.19f}, .messageScale = 0.7f, .stepNumber = Caption{{0.549f, 0.806f}, kYellow, 0.9f},
         .figures = {{"Torvelle_DUBLE_DEALER.png", {0.245f, 0.399f}},
                     {"Torvelle_anim_kot_1.png", {0.203f, 0.2f}, 1, loop("Torvelle_anim_kot")},
                     {"Torvelle_bonus_anim_Alik_9.png", {0.336f, 0.235f}, 1, medley("Torvelle_anim_alik_", 6, 1)}},
         .offer = {kTwoLines, 1.4f}, .results = bubbles({0.42f, 0.09f})},
        // 4
        {.layout = {{-0.384f, 0.615f}, 0.458f}, .pointer = "Quibbet_DUBLE_PICK.png",
         .messageAt = {0.5f, 0.212f}, .stepNumber = Caption{{0.595f, 0.879f}, kGrey},
         .figures = {{"Quibbet_DUBLE_DEALER.png", {0.236f, 0.41f}},
                     {"quibbet_anim_1.png", {0.184f, 0.34f}, 1, playThenRest("quibbet_anim", 6)}},
         .offer = {kOneLine, 0.7f},
         .results = {Picture{"Quibbet_DUBLE_WIN.png"}, Picture{"Quibbet_DUBLE_LOSE.png"},
                     Picture{"Quibbet_DUBLE_FORWARD.png"}}},
        // 5
        {.layout = {{-0.375f, 0.64f}, 0.458f}, .pointer = "Pellowin_1_DUBLE_PICK.png",
         .messageAt = {0.688f, 0.087f}, .stepNumber = Caption{{0.558f, 0.849f}},
         .figures = {{"Pellowin_1_DUBLE_DEALER.png", {0.247f, 0.42f}},
                     {"Pellowin_klubnika_glaza_1.png", {0.384f, 0.166f}, 1, waitThenPlay(3, "Pellowin_klubnika_glaza")},
                     {"Pellowin_klubnika_ruka_2_1.png", {0.383f, 0.068f}, 2, loop("Pellowin_klubnika_ruka_2")},
                     {"Pellowin_klubnika_ruka_1_1.png", {0.322f, 0.178f}}},
         .offer = {kTwoLines, 0.8f}, .results = bubbles({0.465f, 0.1f})},
        // 6
        {.layout = {{-0.3855f, 0.656f}, 0.505f, -0.192f}, .pointer = "Zandrel_2_DUBLE_PICK.png",
         .messageAt = {0.5f, 0.31f}, .stepNumber = Caption{{0.555f, 0.865f}},
         .figures = {{"Zandrel_2_babochka_1.png", {0.707f, 0.146f}, 1, waitThenPlay(2, "Zandrel_2_babochka")},
                     {"Zandrel_2_monkey_anim_0.png", {0.32f, 0.328f}},
                     {"Zandrel_2_grib.png", {0.418f, 0.178f}}},
         .offer = {kOneLine, 0.7f},
         .results = {Picture{"Zandrel_2_DUBLE_WIN_1.png"}, Text{"LOSE", kRed}, Picture{"Zandrel_2_DUBLE_FORWARD.png"}}},
        // 7
        {.layout = {{-0.39f, 0.608f}, 0.44f}, .pointer = "Pellowin_DUBLE_PISK.png",
         .messageAt = {0.5f, 0.228f}, .stepNumber = Caption{{0.535f, 0.822f}, kGrey},
         .figures = {{"Pellowin_DUBLE_DEALER.png", {0.236f, 0.39f}}},
         .offer = {kOneLine, 1, kOrchid}, .results = plainWords(kYellow)},
        // 8
        {.layout = {{-0.39f, 0.72f}, 0.572f}, .deck = Deck::Jars, .pointer = "Bramwick_DUBLE_PICK.png",
         .messageAt = {0.682f, 0.154f}, .stepNumber = Caption{{0.545f, 0.903f}, kRed},
         .figures = {{"Bramwick_DUBLE_BARMAN.png", {0.246f, 0.57f}},
                     {"Bramwick_eyes.png", {0.418f, 0.234f}, 1, glanceAround}},
         .offer = {kTwoLines, 0.8f}, .results = bubbles({0.487f, 0.21f})},
        // 9
        hiveTable(0.49f, 1),
        // 10
        {.layout = {{-0.375f, 0.682f}, 0.52f}, .pointer = "Zandrel_DUBLE_PICK.png",
         .messageAt = {0.618f, 0.257f}, .stepNumber = Caption{{0.544f, 0.889f}, kGrey, 0.8f},
         .figures = {{"Zandrel_DUBLE_DEALER.png", {0.2562f, 0.495f}},
                     {"Zandrel_Bonus_anim_1.png", {0.221f, 0.45f}, 1, loop("Zandrel_Bonus_anim")}},
         .offer = {kTwoLines, 0.7f}, .results = bubbles({0.32f, 0.26f}, {0.32f, 0.25f})},
        // 11
        {.layout = {{-0.392f, 0.658f}, 0.49f, -0.178f}, .pointer = "Gorvath_DUBLE_PICK.png",
         .messageAt = {0.5f, 0.241f},
         .figures = {{"gorvath_gorvath_1.png", {0.298f, 0.258f}, 1, {}, role::kCharacter},
                     {"gorvath_bonus2_mortir_0.png", {0.632f, 0.292f}, 2}},
         .offer = {kOneLine, 0.7f}, .results = bubbles({0.295f, 0.225f}), .reactions = {.win = cheer}},
        // 12
        {.layout = {{-0.3865f, 0.66f}, 0.48f}, .pointer = "Caldrovi_DUBLE_PISK.png",
         .messageAt = {0.701f, 0.111f}, .stepNumber = Caption{{0.552f, 0.84f}, kGrey, 0.8f},
         .figures = {{"Caldrovi_DUBLE_DEALER.png", {0.247f, 0.435f}},
                     {"Caldrovi_bonus_caldrovi_tuloviche.png", {0.24f, 0.07f}, 2, addHead, role::kCharacter}},
         .offer = {kTwoLines, 0.7f, kWhite}, .results = plainWords(kWhite),
         .reactions = {.offer = ponder,
                       .win = pullFace("Caldrovi_bonus_caldrovi_bashka_ruki_6.png"),
                       .loss = pullFace("Caldrovi_bonus_caldrovi_bashka_ruki_10.png")}},
        // 13
        {.layout = {{-0.375f, 0.67f}, 0.505f}, .pointer = "Brisolt_DUBLE_PICK.png",
         .messageAt = {0.691f, 0.184f},
         .figures = {{"Brisolt_DUBLE_DEALER.png", {0.238f, 0.485f}},
                     {"Brisolt_anim_chaika_1.png", {0.561f, 0.25f}, 3, medley("Brisolt_anim_chaika_", 3, 1)},
                     {"Brisolt_anim_moryak_eyes.png", {0.303f, 0.24f}, 1, blink(3, 0.3f, 0.3f)}},
         .offer = {kTwoLines, 0.7f, kWhite}, .results = bubbles({0.365f, 0.22f})},
        // 14
        {.layout = {{-0.383f, 0.626f}, 0.48f}, .pointer = "Mopple_DUBLE_PISK.png",
         .messageAt = {0.5f, 0.2f}, .stepNumber = Caption{{0.552f, 0.835f}, kYellow, 0.8f},
         .figures = {{"Mopple_DUBLE_DEALER.png", {0.247f, 0.435f}},
                     {"mopple_babka_1.png", {0.245f, 0.308f}, 3, loop("mopple_babka")},
                     {"mopple_bonus_cat_1.png", {0.324f, 0.201f}, 3, medley("mopple_bonus_cat_", 3, 5)}},
         .offer = {kOneLine, 0.7f},
         .results = {Picture{"Mopple_DUBLE_WIN.png"}, Text{"LOSS", kRed}, Picture{"Mopple_DUBLE_FORWARD.png"}}},
        // 15: the table covers only the reels, and its messages fall on the cabinet's panel below.
        {.layout = {.dealerCard = {-0.37f, 0.61f}, .pointerY = 0.452f, .tableY = 0.61f},
         .pointer = "Yelmir_DUBLE_Pick.png", .messageAt = {0.685f, -0.28f},
         .figures = {{"Yelmir_DUBLE_Dealer.png", {0.25f, 0.26f}}},
         .offer = {kOneLine, 0.7f}, .results = kColouredWords},
        // 16
        {.layout = {{-0.375f, 0.57f}, 0.415f}, .pointer = "quessaly_bonus3_pick.png", .messageAt = {0.618f, 0.2f},
         .stepNumber = Caption{{0.565f, 0.73f}}, .stepTitle = Caption{{0.485f, 0.73f}, kYellow, 0.9f},
         .figures = {{"quessaly_bonus3_dealer.png", {0.26f, 0.4f}}},
         .offer = {kOneLine, 0.7f}, .results = kColouredWords},
        // 17: a low table, as on 15.
        {.layout = {.dealerCard = {-0.39f, 0.63f}, .pointerY = 0.452f, .tableY = 0.59f},
         .pointer = "Tavvish_DUBLE_Rick.png", .messageAt = {0.607f, -0.25f},
         .figures = {{"Tavvish_DUBLE_Dealer.png", {0.24f, 0.32f}}},
         .offer = {kOneLine, 0.7f}, .results = kColouredWords},
    }};
}
// clang-format on

} // namespace

// The rows are built once, on the first call, and live until the program ends. `RiskTable` relies
// on that, as it keeps a reference to its style and no copy.
const RiskTableStyle& riskTableStyle(int machine) {
    static const PerMachine<RiskTableStyle> styles = makeStyles();
    return rowOf(styles, machine);
}

} // namespace slots
