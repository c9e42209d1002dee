/*
 * Stands in for a server and a store. Most requests only queue an answer in answers_, and
 * deliverAnswers later runs the queue, calling the same callbacks that the Android host uses. The
 * game therefore gets its replies after the request has returned, as it would from a network. The
 * time bonus lives in a small text file, and prices come from the configuration or are made up as
 * free.
 */
#include "DesktopServices.h"

#include "Runtime.h"
#include "core/Log.h"
#include "foundation/HostCallbacks.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace desktop {
namespace {

namespace callbacks = slots::callbacks;
using engine::logLine;

// Two hours.
constexpr std::time_t kBonusIntervalSeconds = 7200;
constexpr const char* kPriceText = "Free";
constexpr const char* kPricesKey = "ALL_inAppSettingsPrice";

std::string bonusFile() {
    return engine::files().writableDirectory() + "timeBonus.txt";
}

/// 0 when the bonus was never collected.
std::time_t lastCollection() {
    const std::string text = engine::fileExists(bonusFile()) ? engine::readFile(bonusFile()).value_or("") : "";
    std::time_t time = 0;
    // If the text does not start with a number, or the number is too large, time keeps its 0. A
    // negative one is raised to 0 below.
    std::from_chars(text.data(), text.data() + text.size(), time);
    return std::max<std::time_t>(time, 0);
}

void sendBonusTimes() {
    callbacks::otvetBonusTimeId(lastCollection(), engine::wallClock().now());
}

void claimBonus() {
    const std::time_t now = engine::wallClock().now();
    // The file is written only once the interval has passed, and a failed write refuses the bonus.
    // After a collection at 10000, a claim at 17199 is refused and one at 17200 is granted.
    const bool granted =
        now - lastCollection() >= kBonusIntervalSeconds && engine::replaceFile(bonusFile(), std::to_string(now) + "\n");
    // The outcome goes out first, then the new times, which are read back from the file just
    // written.
    callbacks::collectBonusEndRequest(granted);
    if (granted)
        sendBonusTimes();
}

/// The moment from which the next lobby measures the jackpot's growth.
void sendJackpotMark() {
    const std::time_t now = engine::wallClock().now();
    std::tm utc{};
    // UTC keeps the mark independent of the computer's time zone. tm_yday counts from 0 for 1
    // January.
    gmtime_r(&now, &utc);
    callbacks::setUserSettingInteger("prev_days", utc.tm_yday);
    callbacks::setUserSettingInteger("prev_hours", utc.tm_hour);
    callbacks::setUserSettingInteger("prev_mins", utc.tm_min);
}

// Joins the products with "%", and each to its price with "#": products a and b give
// "a#Free%b#Free".
std::string freePrices() {
    std::string prices;
    for (const auto& product : slots::splitString(slots::UserSettings::shared().getStringForKey("SHOP_inap"), "#"))
        prices.append(prices.empty() ? "" : "%").append(product).append("#").append(kPriceText);
    return prices;
}

} // namespace

DesktopServices::DesktopServices(ServiceOptions options) : options_(std::move(options)) {}

void DesktopServices::deliverAnswers() {
    // An answer may lead to a new request, which waits for the next call.
    for (std::size_t due = answers_.size(); due > 0; --due) {
        const auto answer = std::move(answers_.front());
        // The entry leaves the queue before it runs, so an answer that throws is not run a second
        // time.
        answers_.pop_front();
        answer();
    }
}

bool DesktopServices::getInternetConnect() {
    // Every new lobby asks this once it has read the previous mark.
    answers_.emplace_back(sendJackpotMark);
    // The log-in asks first. Without a network it asks for no configuration, but the shop still needs its prices.
    if (!options_.online && !pricesSent_)
        answers_.emplace_back([this] { sendPrices(); });
    // The only request besides getRUgame that is answered on the spot; what was queued above
    // follows with the next delivery.
    return options_.online;
}

void DesktopServices::isSettings() {
    // The settings are sent before openGameParseId, so the log-in that follows finds them in
    // place.
    answers_.emplace_back([this] {
        sendConfiguration();
        callbacks::openGameParseId();
    });
}

void DesktopServices::sendConfiguration() {
    for (const std::string& key : options_.configuration.keys())
        callbacks::setUserSettingString(key, options_.configuration.text(key));
    // Comes last, since without configured prices freePrices reads the product list from the user
    // settings, and the loop has just passed on the configuration's values.
    sendPrices();
}

void DesktopServices::sendPrices() {
    // Keeps later offline checks in getInternetConnect from queuing the prices again.
    pricesSent_ = true;
    callbacks::setUserSettingString(kPricesKey, options_.configuration.contains(kPricesKey)
                                                    ? options_.configuration.text(kPricesKey)
                                                    : freePrices());
}

void DesktopServices::zaprosBonusTimeFirst() {
    answers_.emplace_back(sendBonusTimes);
}

void DesktopServices::zaprosBonusTimeLast() {
    answers_.emplace_back(sendBonusTimes);
}

void DesktopServices::collectBonus() {
    // Whether the bonus is due is judged when the answer runs, not when it is asked for.
    answers_.emplace_back(claimBonus);
}

void DesktopServices::downloadAtlas(int machine, int position) {
    // There is nowhere to fetch from, so a download succeeds only if its files have been put in place by hand.
    answers_.emplace_back([machine, position] {
        // The name has to match what numberToName gives, and both the .plist and the .png must
        // exist.
        const std::string sheet = engine::files().writableDirectory() + callbacks::numberToName(machine);
        if (engine::fileExists(sheet + ".plist") && engine::fileExists(sheet + ".png"))
            callbacks::downloadAtlasEnded(machine, position);
        else
            callbacks::downloadAtlasError();
    });
}

void DesktopServices::loadInApp() {
    answers_.emplace_back([] { callbacks::completeLoadInApp(1); });
}

void DesktopServices::buyInApp(const std::string& productId) {
    // The id is captured as a copy, because the caller's string may be gone when the answer runs.
    answers_.emplace_back([productId] { callbacks::completeBuyInApp(productId); });
}

void DesktopServices::openURL(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        logLine("Not a web address, so not opened: %s", address.c_str());
    else if (options_.openBrowser)
        options_.openBrowser(address);
}

void DesktopServices::openBanner() {
    logLine("A banner advert would show now");
}

void DesktopServices::openOfferWall() {
    logLine("The offer wall would open now");
}

void DesktopServices::pushLocal(int seconds) {
    logLine("A notification would show in %d s", seconds);
}

} // namespace desktop
