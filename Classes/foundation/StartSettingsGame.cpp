/*
 * Builds one table of default texts, on the first request, and serves it for the rest of the
 * process. Three groups of settings are written into the same map, so a key set twice would keep
 * the later text. The settings store copies the whole table on a first run, while the record
 * parser looks up a single key.
 */
#include "foundation/StartSettingsGame.h"

#include "foundation/SettingKeys.h"

// The keys spelled out in this file are part of the stored format, though the game reads none of them.

namespace slots {

const StartSettingsGame::Values& StartSettingsGame::values() {
    static const Values all = [] {
        Values values;
        setApplicationDefaults(values);
        setFirstSettingAll(values);
        setFirstSettingUSER(values);
        return values;
    }();
    return all;
}

void StartSettingsGame::setApplicationDefaults(Values& values) {
    values[key::kMusic] = "1";
    values[key::kSounds] = "1";
    values[key::kVoice] = "1";
    values[key::kNotifications] = "1";
    values[key::kBannerMinimumStarts] = "5";
    values[key::kBannerAllowed] = "0";
    values[key::kHasBought] = "0";
    values[key::kStartCount] = "0";
    values["save"] = "1";
    values["particle_setting"] = "1";
    values["log_facebook"] = "0";
}

void StartSettingsGame::setFirstSettingAll(Values& values) {
    values[key::kPlaceCount] = "17";
    // Seventeen entries, as many as the count above, with each number from 1 to 17 occurring once.
    values[key::kPlaceMachines] = "14#1#3#5#12#17#10#7#2#11#6#15#8#9#4#13#16";
    // Thirty entries against seventeen places: the seventeenth is 32, and the last ten are all
    // 777777.
    values[key::kPlaceLevels] = "1#2#4#6#8#10#12#14#16#18#20#22#24#26#28#30#32#34#36#38#777777#777777#777777#777777#"
                                "777777#777777#777777#777777#777777#777777";
    values[key::kAdverts] = "";
    // Pairs split by commas and joined by #. The first number rises from 1 to 5000, while the
    // second may repeat, as in 1#1 and 2#1.
    values[key::kBetLadder] = "1#1,2#1,5#2,10#3,15#4,25#4,50#5,75#5,100#6,125#6,150#7,200#7,250#8,300#9,350#10,"
                              "400#11,450#12,500#13,550#14,600#15,650#16,700#17,750#18,800#19,850#20,900#21,950#22,"
                              "1000#23,1100#24,1200#25,1300#26,1400#27,1500#28,1600#29,1700#30,1800#31,1900#32,"
                              "2000#33,2250#34,2500#35,2750#36,3000#37,3500#38,4000#39,5000#40";
    // Records are split by % and fields by #. The first four have four fields ending in a price,
    // and the last three are a bare name.
    values[key::kProducts] = "12000#12000#15#1.99 USD%36000#36000#40#4.99 USD%252000#252000#250#19.99 USD%"
                             "2400000#2400000#2000#99.99 USD%silver_wheel%gold_wheel%platinum_wheel";
    values[key::kSchedule] = "0,100/0,1";
    values[key::kShopProducts] = "12000#36000#252000#2400000";
    values[key::kShopBonuses] = "50#60#110#200";
    values["SETTING_Me_banner"] = "0";
    setStartSettingsBox(values);
}

void StartSettingsGame::setFirstSettingUSER(Values& values) {
    values[key::kRated] = "0";
    values[key::kStatusPoints] = "0";
    values[key::kSocialRewardPending] = "1";
    // Must keep its four comma-separated fields: parseUserData starts from this text and indexes
    // all four without a check. The last field holds eight counters joined by dots.
    values[key::kUserData] = "1000,1,0,0.0.0.0.0.0.0.0";
    values[key::kSchedulePosition] = "0";
    values["USER_SETTING_1"] = "1";
    values["USER_SETTING_2"] = "0";
}

std::string firstRunValue(std::string_view key) {
    const auto& values = StartSettingsGame::values();
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

} // namespace slots
