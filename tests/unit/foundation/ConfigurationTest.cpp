/*
 * Checks how stored texts become typed values, from splitting and number reading up to machine
 * definitions, lobby tables and the player's record. Many tests lay a few changed texts over the
 * first-run values and parse the result, so a failure points at the changed key. The two larger
 * parsers refuse bad input differently: parseMachine throws a RefusedSetting, while
 * parseLobbyTables reports it to a callback and puts the first-run table in its place.
 */
#include "foundation/KorobkaSettings.h"
#include "foundation/LobbyTables.h"
#include "foundation/Machines.h"
#include "foundation/SettingKeys.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"
#include "foundation/UserData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>

namespace slots {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;
using Changes = std::map<std::string, std::string>;

// The returned reader owns its map, so it may outlive the caller's. A changed key wins even when
// its text is empty, which is how the cases below blank a setting; other keys fall through to
// firstRunValue.
SettingReader firstRunWith(Changes changes) {
    return [changes = std::move(changes)](const std::string& key) {
        return changes.contains(key) ? changes.at(key) : firstRunValue(key);
    };
}

// For input that must be accepted: a refusal would otherwise be hidden by the first-run table that
// replaces the broken one, so it is turned into a failure here.
LobbyTables acceptedTables(Changes changes) {
    return parseLobbyTables(firstRunWith(std::move(changes)),
                            [](const RefusedSetting& refused) { ADD_FAILURE() << refused.what(); });
}

bool holds(const StripSet& strips, int code) {
    return std::ranges::any_of(strips, [code](const auto& strip) { return std::ranges::count(strip, code) > 0; });
}

TEST(TextTools, SplitsAtEveryDelimiterAndDropsEmptyPieces) {
    // The second argument is a set of single characters, not one delimiter of two characters.
    EXPECT_THAT(splitString(",a,,b#c#", ",#"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(splitString(",,", ","), IsEmpty());
}

TEST(TextTools, ReadsLeadingNumbersAndSaturates) {
    // Reading stops at the first character that does not belong to the number, so "12ab" gives 12
    // and "ab" gives 0. Values outside int stop at its nearest end instead of wrapping.
    EXPECT_THAT(splitInts("12ab,ab, -7,+3,99999999999,-99999999999", ","), ElementsAre(12, 0, -7, 3, INT_MAX, INT_MIN));
    EXPECT_EQ(toInt64("5000000000x"), 5'000'000'000);
    EXPECT_EQ(toInt64("99999999999999999999"), INT64_MAX);
    // Unlike the integer readers, toWholeNumber understands fractions and exponents: "2.9e1" is
    // 29. Too large a value stops at INT64_MAX, and a value that is no number becomes 0.
    EXPECT_EQ(toWholeNumber("2.9e1"), 29);
    EXPECT_EQ(toWholeNumber("1e300"), INT64_MAX);
    EXPECT_EQ(toWholeNumber("nan"), 0);
}

TEST(Machines, NamesAndNumbersLeadToEachOther) {
    for (int machine = 1; machine <= kMachineCount; ++machine)
        EXPECT_EQ(boxNumberForName(atlasNameForBox(machine)), machine);
    // Numbers just outside the range of machines give an empty name, not a neighbour's.
    EXPECT_EQ(atlasNameForBox(0), "");
    EXPECT_EQ(atlasNameForBox(18), "");
    EXPECT_EQ(boxNumberForName("Mopple"), kUnknownMachine);
    EXPECT_THAT(builtInSheets("5"), ElementsAre("Pellowin_1"));
    // The text must match exactly: "5" names a built-in sheet, while "05" does not, though both
    // read as the number 5.
    EXPECT_THAT(builtInSheets("05"), IsEmpty());
}

TEST(MachineDefinition, EveryFirstRunMachineIsAcceptedAndHasItsSpecialSymbols) {
    for (int number = 1; number <= kMachineCount; ++number) {
        SCOPED_TRACE(number);
        const KorobkaSettings machine = firstRunMachine(number);
        EXPECT_THAT(machine.lines, SizeIs(9));
        EXPECT_THAT(machine.bets, IsEmpty());
        EXPECT_EQ(machine.symbolCount, number == 3 ? 6 : 7);
        // Both tables have one entry more than symbolCount, so symbolCount itself is a valid
        // index: 7 symbols give 8 entries.
        EXPECT_THAT(machine.minimumRuns, SizeIs(machine.symbolCount + 1));
        EXPECT_THAT(machine.payTable, SizeIs(machine.symbolCount + 1));
        EXPECT_EQ(holds(machine.strips[0], symbol::kScatter), number == 7);
        EXPECT_EQ(holds(machine.strips[0], symbol::kSecondBonus), number == 3 || number == 11 || number == 15);
        EXPECT_EQ(holds(machine.strips[0], symbol::kWild), number != 15 && number != 17);
        // Only machine 17 has a second strip set that differs from its first.
        EXPECT_EQ(machine.strips[0] == machine.strips[1], number != 17);
    }
    EXPECT_THAT(firstRunMachine(7).scatterAwards, ElementsAre(7, 10, 15));
    EXPECT_THAT(firstRunMachine(11).bonusLists, ElementsAre(SizeIs(13), SizeIs(14), SizeIs(15)));
    // There are three lists, yet 7 is a valid argument and gives one of 15 entries, the size of
    // the last list.
    EXPECT_THAT(firstRunMachine(11).bonusList(7), SizeIs(15));
}

TEST(MachineDefinition, ReadsTokensAndOwnBets) {
    const KorobkaSettings machine = parseMachine(1, firstRunWith({{"k1_setting_rnd_s2_4", "3,b,w,b2,s,B,-4,900"},
                                                                  {"k1_stavka_number", "2"},
                                                                  {"k1_stavka_array", "1.9,5e9,0"}}));
    // Key numbers count from 1 and indices from 0, so s2_4 lands in strips[1][3]. Letter tokens
    // depend on case: "b" gives 77, but "B" is read as a number without digits and gives 0. Plain
    // numbers pass unchanged, even -4 and 900.
    EXPECT_THAT(machine.strips[1][3], ElementsAre(3, 77, 33, 76, 66, 0, -4, 900));
    // Bets are cut to whole coins, so 1.9 becomes 1. The count of 2 ends the reading before the
    // third entry, whose 0 would be no valid bet.
    EXPECT_THAT(machine.bets, ElementsAre(1, 5'000'000'000));
    // A count of 3 with the array left at its first-run text is accepted and yields no bets of its
    // own.
    EXPECT_THAT(parseMachine(1, firstRunWith({{"k1_stavka_number", "3"}})).bets, IsEmpty());
}

TEST(MachineDefinition, IsRefusedUnderTheKeyThatBreaksALimit) {
    // The key serves twice: its text is what breaks the limit, and its name is what the refusal
    // must carry. The field besides holds other changes that the case needs to get as far as that
    // limit.
    struct Case {
        std::string key;
        std::string text;
        Changes besides{};
    };
    // Counts of 2147483647 are there because sizes such as symbolCount + 1 would overflow an int;
    // they must be refused under the list that is too short for them. With one line, a path needs
    // five numbers, and a row of 3 or -1 is out of range. A blank strip, ",,", is refused as well.
    const std::vector<Case> cases{
        {"k1_stolbci_setting", "4"},
        {"k1_stroki_setting", ""},
        {"k1_kol_vo_line", "0"},
        {"k1_set_line_all", "1,1,1,1,1", {{"k1_kol_vo_line", "2147483647"}}},
        {"k1_set_line_all", "1,1,1,1", {{"k1_kol_vo_line", "1"}}},
        {"k1_set_line_all", "1,1,3,1,1", {{"k1_kol_vo_line", "1"}}},
        {"k1_set_line_all", "1,1,1,1,-1", {{"k1_kol_vo_line", "1"}}},
        {"k1_stavka_number", "0", {{"k1_stavka_array", "1,2"}}},
        {"k1_stavka_array", "1,2", {{"k1_stavka_number", "3"}}},
        {"k1_stavka_array", "1,0.9", {{"k1_stavka_number", "2"}}},
        {"k1_kol_vo_symbol", "-1"},
        {"k1_win_set_symbol_array", "3#3", {{"k1_kol_vo_symbol", "2147483647"}}},
        {"k1_win_set_symbol_array", "3#3#3#3#3#3#3#0"},
        {"k1_symbol_win_array", "0,0,2,3,10", {{"k1_kol_vo_symbol", "1"}}},
        {"k1_symbol_win_array", "0,0,2,3,10#0,0,2,3", {{"k1_kol_vo_symbol", "1"}}},
        {"k1_symbol_win_array", "0,0,2,3,10#0,0,-1000,3,10", {{"k1_kol_vo_symbol", "1"}}},
        {"k1_setting_array_scatter", "1,2"},
        {"k1_setting_rnd_s2_5", ",,"},
    };
    // Taken by value, because the broken text is merged into the case's own map before parsing.
    for (Case broken : cases) {
        broken.besides[broken.key] = broken.text;
        EXPECT_THAT([&] { return parseMachine(1, firstRunWith(broken.besides)); },
                    ThrowsMessage<RefusedSetting>(StrEq(broken.key)))
            << broken.text;
    }
}

TEST(LobbyTables, HoldTheFirstRunEconomy) {
    const LobbyTables tables = firstRunLobbyTables();
    ASSERT_THAT(tables.places, SizeIs(17));
    EXPECT_EQ(tables.places.front(), (LobbyPlace{14, 1}));
    EXPECT_EQ(tables.places.back(), (LobbyPlace{16, 32}));
    EXPECT_EQ(tables.schedule, std::vector<int>(101, 0));
    ASSERT_THAT(tables.betLadder, SizeIs(45));
    EXPECT_EQ(tables.betLadder.back(), (LadderBet{5000, 40}));
    EXPECT_THAT(tables.adverts, IsEmpty());
    ASSERT_THAT(tables.products, SizeIs(7));
    EXPECT_EQ(tables.products[1], (Product{"36000", 36000, 40, "4.99 USD"}));
    EXPECT_EQ(tables.products[4], (Product{"silver_wheel", 0, 0, ""}));
}

TEST(LobbyTables, ReadStoredTextsAndDropPlacesBeyondTheLast) {
    const LobbyTables tables = acceptedTables({{key::kSchedule, "1,2/0,0/0,1"},
                                               {key::kAdverts, "7#8%2#1#5"},
                                               {key::kPlaceCount, "19"},
                                               {key::kPlaceMachines, firstRunValue(key::kPlaceMachines) + "#99#3"}});
    // Each pair is a value and how often it is repeated: 1 twice, 0 no times and 0 once make 1, 1,
    // 0. A repeat of zero is fine as long as the whole schedule is not empty.
    EXPECT_THAT(tables.schedule, ElementsAre(1, 1, 0));
    // Adverts stand before the '%' and their triggers after it, matched by position. The surplus
    // trigger 5 has no advert and is ignored.
    EXPECT_THAT(tables.adverts, ElementsAre(Advert{7, 2}, Advert{8, 1}));
    ASSERT_THAT(tables.places, SizeIs(kMostPlaces));
    // The first-run lobby has 17 places, so the added 99 takes the 18th and last one, and the 3
    // after it is dropped without a refusal.
    EXPECT_EQ(tables.places.back(), (LobbyPlace{99, 34}));
}

TEST(LobbyTables, ABrokenTableIsReportedOnceAndReplacedWhole) {
    // Some cases differ from accepted input by little: "1,0" is an empty schedule, "1,5/0" lacks a
    // repeat count, and two repeats of 2000000000 add up to more than an int holds. An advert
    // without a trigger, as in "1#2%2", is refused, though a surplus trigger is not.
    const std::vector<std::pair<std::string, std::string>> cases{
        {key::kPlaceCount, "0"},  {key::kPlaceMachines, "1#2"}, {key::kPlaceLevels, ""},
        {key::kSchedule, ""},     {key::kSchedule, "1,0"},      {key::kSchedule, "1,5/0"},
        {key::kSchedule, "2,5"},  {key::kSchedule, "1,5/0,-1"}, {key::kSchedule, "1,2000000000/1,2000000000"},
        {key::kBetLadder, ""},    {key::kBetLadder, "1#1,2"},   {key::kBetLadder, "1#1,0#2"},
        {key::kAdverts, "1#2"},   {key::kAdverts, "1#2%2"},     {key::kProducts, "a#1%#"},
        {key::kProducts, "a#-1"},
    };
    for (const auto& [key, text] : cases) {
        std::vector<std::string> refusedKeys;
        const LobbyTables tables = parseLobbyTables(firstRunWith({{key, text}}), [&](const RefusedSetting& refused) {
            refusedKeys.emplace_back(refused.what());
        });
        // Exactly one report is allowed, even if several entries of the table are bad.
        EXPECT_THAT(refusedKeys, ElementsAre(key)) << text;
        // Comparing all the tables shows that no part of the broken one was kept and that the
        // others were not touched.
        EXPECT_EQ(tables, firstRunLobbyTables()) << text;
    }
}

TEST(PlayerRecord, KeepsEveryFieldThatItHas) {
    const std::string noBoosts = "0.0.0.0.0.0.0.0";
    EXPECT_EQ(parseUserData("5000000000,7,30,1.2.3,extra"), (UserData{5'000'000'000, 7, 30, "1.2.3"}));
    EXPECT_EQ(parseUserData("250,4"), (UserData{250, 4, 0, noBoosts}));
    EXPECT_EQ(parseUserData(""), (UserData{1000, 1, 0, noBoosts}));
    // Present but impossible numbers are raised to the lowest allowed value: -5 becomes 0, a
    // second field of 0 becomes 1, and -9 becomes 0.
    EXPECT_EQ(parseUserData("-5,0,-9"), (UserData{0, 1, 0, noBoosts}));
}

} // namespace
} // namespace slots
