/*
 * Holds what the bonus pages of the pay table say and show, as plain data without any drawing.
 * Small helpers make the rows that recur, two page builders arrange them into the common layouts,
 * and games that fit neither write out their own rows. One table then gives each machine its list
 * of pages. The table is built at the first request and is only read after that, so callers share
 * it by reference.
 */
#include "cabinet/PayTableStories.h"

#include "cabinet/PerMachine.h"
#include "foundation/KorobkaSettings.h"

namespace slots::story {
namespace {

// Most pages put this arrow before START BONUS and the other one before a prize picture;
// chestGame() uses the second for both jobs.
constexpr Arrow kLeadsTo{"Pay_Table_Arrow.png"};
constexpr Arrow kWins{"Pay_Table_Arrow_1.png"};
constexpr Caption kStartBonus{"START BONUS"};

// Text and Caption keep bare pointers and the finished pages live as long as the program, so their
// words must be string literals. A string put together at run time would be gone before the page
// is drawn. Picture can take joined names because it owns a std::string.
constexpr const char* kAnySymbols = "If 3 or more symbols appear\nin any position on the reels.";
constexpr const char* kStoveSymbols = "If 3 or more stove symbols\nappear in any position\non the reels.";
constexpr const char* kStrawberries = "If 3 or more strawberry's symbols appear\nin any position on the reels.";
constexpr const char* kMonkeySurvives = "If the monkey remain is alive after will pull\nout all ropes...";

/// The three pictures that every machine has, named after its prefix.
struct Pictures {
    // The prefix brings its own underscore: "Spindrel_" gives "Spindrel_Pay_Table_1.jpg",
    // "Spindrel_Pay_Table_2.png" and "Spindrel_Pay_Table_3.png". Only the first is a .jpg, so a
    // game whose files end otherwise has to name its frames itself, as freeGames() and boxGame()
    // do.
    explicit Pictures(const std::string& prefix)
        : trigger{prefix + "Pay_Table_1.jpg"}, danger{prefix + "Pay_Table_2.png"}, prize{prefix + "Pay_Table_3.png"} {}

    Picture trigger;
    Picture danger;
    Picture prize;
};

// The items stand in reading order: picture, condition, arrow, START BONUS. lockGame() relies on
// the picture being first.
Row opening(Picture picture, const char* trigger, float weight = 1) {
    return {{std::move(picture), Text{trigger}, kLeadsTo, kStartBonus}, weight};
}

// What sets this row apart is the third value, belowDivider. It need not be the last row of a
// page: holesAndExpedition() also uses it in the middle.
Row finale(std::vector<Item> items, float weight = 1) {
    return {std::move(items), weight, true};
}

/// The usual story: what starts the game, what to beware of, and what its end may bring.
Page adventure(const char* prefix, const char* title, const char* trigger, Text danger, Text superGame) {
    // Gives three rows of equal weight. In the row lists here the outer braces make a Row and the
    // inner ones its items, so the warning row, a picture and its text, keeps weight 1 and has no
    // divider.
    const Pictures pictures(prefix);
    return {
        title,
        {opening(pictures.trigger, trigger), {{pictures.danger, danger}}, finale({superGame, kWins, pictures.prize})}};
}

/// A game whose second picture needs no warning.
Page stroll(const char* prefix, const char* title, const char* trigger, Text superGame) {
    // The second picture moves into the last row, in front of the text, so the page has two rows
    // instead of three.
    const Pictures pictures(prefix);
    return {title, {opening(pictures.trigger, trigger), finale({pictures.danger, superGame, kWins, pictures.prize})}};
}

// Machines 1 and 9 both show this page, so a change here reaches both.
Page hiveGame() {
    return adventure("Drellamy_", "DRELLAMY BONUS",
                     "If 3 or more beehive symbols\nappear in any position\non the reels.",
                     {"Beware of the evil wasp! If\nit attacks you,your bonus\ngame is over."},
                     {"Tay to open all hiven, and not to meet the wasp! Then...", "DRELLAMY SUPER BONUS"});
}

Page feverGame(const char* prefix) {
    // Machines 5 and 7 share the words, and the prefix only changes the pictures. The page goes
    // without a title, which Page allows to be null. The closing row holds nothing but text and
    // gets 0.55 against the 1 of each row above it.
    const Pictures pictures(prefix);
    return {nullptr,
            {opening(pictures.trigger, kStrawberries),
             {{pictures.danger, Text{"The fever plays 3 reels to match with\noutside running lamp for symbol pair."},
               kWins, pictures.prize}},
             finale({Text{"Stop exit window ends fever game for 1 time. The fever multiplied by total played bet "
                          "value.\nAll fever wins are added."}},
                    0.55f)}};
}

// The second page of machine 7. Its first frame is a .png and its second a .jpg, the reverse of
// what Pictures would make, so the names are written out. The first row ends with the condition,
// because the row below it tells what follows.
Page freeGames() {
    return {nullptr,
            {{{Picture{"Pellowin_21_Pay_Table_1.png"}, Text{kStrawberries}}},
             {{Text{"The free games will be starting."}, kLeadsTo, Picture{"Pellowin_21_Pay_Table_2.jpg"}}},
             finale({Text{"1. Game in mode bonus free games occurs automatically.\n2. The quanity dropping out bonus "
                          "free ganes is summariezed.\n3. Additional prizes mode bonus free games can receive in "
                          "bonus games."}},
                    0.75f)}};
}

Page lockGame() {
    Page page = adventure("Torvelle_", "TORVELLE BONUS", kAnySymbols, {"Use the super key\nto open any lock."},
                          {"I you have opened all locks...", "TORVELLE SUPER PRIZE"});
    // Inside this function the name hides the helper opening(), which has already done its work
    // within adventure().
    std::vector<Item>& opening = page.rows.front().items;
    // Position 1 lies between the picture and the condition, so the row reads picture, symbol,
    // condition, arrow, START BONUS. The position exists because opening() always puts a picture
    // first.
    opening.insert(opening.begin() + 1, Symbol{symbol::kBonus, "BOX\nBONUS\nSYMBOL"});
    return page;
}

// Follows the lock game on machine 3 and goes on with the numbers of its pictures, 4 to 7 after 1
// to 3. The last row shows what ends the game, not a prize; finale() is used here for the divider.
Page boxGame() {
    return {
        "TORVELLE BONUS",
        {{{Picture{"Torvelle_Pay_Table_4.jpg"}, Text{kAnySymbols}}},
         {{Text{"Open boxes to find a prize.\nIf you have found these things:"}, Picture{"Torvelle_Pay_Table_5.jpg"},
           Caption{"indicators will rise."}, Picture{"Torvelle_Pay_Table_6.png"}}},
         finale({Text{"If you have found this\nthing: bonus game over.", "BONUS GAME OVER"},
                 Picture{"Torvelle_Pay_Table_7.png"}})}};
}

Page barrelGame() {
    const Pictures pictures("Gorvath_");
    const Text steps{.body = "You see ten barrels and two rottating dies.\nEach barrel contains gem and you can\nopen "
                             "all barrels and take all gems.\nGame begins froms barrel placed in font\nof the gun. You "
                             "must select one of two\ndies to stop it.\nStopped die indicates number of "
                             "steps...\nBarrel which remains after this number of\nsteps willbe openned. And you take "
                             "gem.\nThen everything repeats...\nBonus is finished when you try to open\nalready opened "
                             "barrel.",
                     .heading = "WIN IN THIS BONUS IS ENSURED!",
                     .margin = "1.\n\n\n2.\n\n\n3.\n4.\n\n\n5."};
    // The twelve lines and their heading need the height, hence 2.6 against the 1 of the opening
    // row.
    return {"GORVATH BONUS",
            {opening(pictures.trigger, "If 3 or more barrel\nsymbols appear in\nany position on the reels."),
             finale({pictures.danger, steps, kWins, pictures.prize}, 2.6f)}};
}

// The first frame is "Gorvath_Pay_Table_2.jpg", while barrelGame() gets "Gorvath_Pay_Table_2.png"
// from the same prefix: two names that differ only in their ending. No row here stands below a
// divider.
Page chestGame() {
    return {
        "GORVATH BONUS",
        {{{Picture{"Gorvath_Pay_Table_2.jpg"},
           Text{"If 3 or more chest symbols\nappear in any position\non the reels."}, kWins, kStartBonus}},
         {{Picture{"gorvath_bonus2_chest_8.png"}, Text{"If you open chest with\ntreasure then you have\na prize."}}},
         {{Picture{"gorvath_bonus2_chest_7.png"},
           Text{"Bonus is finished when\nyou open all chests\nor chest with a skeleton."}}}}};
}

std::vector<Page> holesAndExpedition() {
    // Both pages draw on this set, and the prize picture appears on each of them.
    const Pictures pictures("Yelmir_");
    const char* trigger = "If 3 or more stove symbols appear\nin any position on the reels.\nSelect hole and get wins.";
    // The order is opening, a low row of weight 0.4 below a divider, the warning, and the prize
    // picture below a second divider.
    const Page holes{"BONUS GAME",
                     {opening(pictures.trigger, trigger),
                      finale({Text{"If you find a tambourlne"}, kWins, Caption{"SUPER BONUS"}}, 0.4f),
                      {{pictures.danger, Text{"Make right choice or die."}}},
                      // The second game, which the next page tells of.
                      finale({pictures.prize})}};
    const Page expedition{
        nullptr,
        {{{pictures.prize}, 1.6f},
         {{Text{"If 3 or more symbols\nappear in any position\non the reels.\nPress symbols for win."}}}}};
    // The order of this list is the order in which the player leafs through the pages.
    return {holes, expedition};
}

// A row belongs to a machine by its position alone; the numbers in the comments are only labels,
// so a row put in the middle shifts every later machine. With fewer rows than kMachineCount the
// code still compiles, and the last machines get an empty list of pages. Row 15 has no braces of
// its own because its function already returns a list.
PerMachine<std::vector<Page>> makePages() {
    // clang-format off
    return {{
        /*  1 */ {hiveGame()},
        /*  2 */ {adventure("Spindrel_", "SPINDREL BONUS",
                            "If 3 or more rope symbols\nappear in any position\non the reels.",
                            {"If you will climb to the\nmonster cave then\nbonus game over."},
                            {"If the spindrel remain is alive after will climb all rope...", "SPINDREL SUPER PRIZE"})},
        /*  3 */ {lockGame(), boxGame()},
        /*  4 */ {adventure("Quibbet_", "TUB BONUS", "If 3 or more tur symbols\nappear in any position\non the reels.",
                            {"An umbrella protects from\nmud out of the tub. It appears\nwhen the bet is hich."},
                            {"If you turn 5 tubs and don't cet muddy then..", "QUIBBET SUPER BONUS"})},
        /*  5 */ {feverGame("Pellowin_1_")},
        /*  6 */ {adventure("Monkey_2_", "ZANDREL BONUS",
                            "If 3 or more monkey symbols\nappear in any position\non the reels.",
                            {"In super bonus game you can tay\nto increase your super prize searching\nfor treasure in "
                             "hiding places or you can\ntake it. If you meet this spider you will\nlose super prize."},
                            {kMonkeySurvives, "ZANDREL SUPER BONUS"})},
        /*  7 */ {feverGame("Pellowin_2_"), freeGames()},
        /*  8 */ {stroll("Bramwick_", "BRAMWICK BONUS",
                         "If 3 or more cover's symbols\nappear in any position\non the reels.",
                         {"If all cover's include bonus then...", "SUPER BONUS GAME"})},
        /*  9 */ {hiveGame()},
        /* 10 */ {stroll("Monkey_1_", "ZANDREL BONUS", kAnySymbols, {kMonkeySurvives, "SUPER BONUS GAME"})},
        /* 11 */ {barrelGame(), chestGame()},
        /* 12 */ {adventure("Caldrovi_", "CALDROVI BONUS", kAnySymbols,
                            {"If you have found\nradio-cathie then super\nbonus game winner.", "BONUS GAME WINNER"},
                            {"If caldrovi remain is alive after will open all\nsafes...", "CALDROVI SUPER BONUS"})},
        /* 13 */ {adventure("Brisolt_", "BRISOLT BONUS",
                            "If 3 or more brisolt symbols\nappear in any position\non the reels.",
                            {"Beware of the trap! If you are\ncaucht then the super bonus\nwill be finished."},
                            {"If you cat to the brisolt, you...", "BRISOLT SUPER BONUS"})},
        /* 14 */ {adventure("Mopple_", "STOVE BONUS", kStoveSymbols,
                            {"Bewera of the wolf! If you\nmeet with him then the supe\nbonus will be finished."},
                            {"If you find mopple or open all the ovens then...", "MOPPLE SUPER BONUS"})},
        /* 15 */ holesAndExpedition(),
        /* 16 */ {adventure("quessaly_", "BONUS",
                            "If 3 or more stove symbols\noccur in any position, press\nthe \"start\" button to hop the "
                            "frog\nto the bonus lily pads.",
                            {"Watch out! \"ALLY\"GATOR\nends the bonus feature."},
                            {"At bonus feature ends if the frog falls in the\nwater."})},
        /* 17 */ {stroll("Tavvish_", "TAVVISH BONUS", kStoveSymbols, {"Open barrel's of beer and get wins"})},
    }};
    // clang-format on
}

} // namespace

const std::vector<Page>& pagesOf(int machine) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. Machines count from 1: machine 3 reads index 2. Machine 0 or one past the last makes
    // rowOf() throw std::out_of_range.
    static const PerMachine<std::vector<Page>> pages = makePages();
    return rowOf(pages, machine);
}

} // namespace slots::story
