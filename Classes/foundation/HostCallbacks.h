// What a host may tell the game, at any moment and also from inside one of the game's requests. A host with several
// threads holds one lock around these and around its calls of the Application.
#pragma once

#include <cstdint>
#include <string>

namespace slots {

class Host;

namespace callbacks {

/// Hands over the host, which must outlive the game or the next call of this function.
void startTimer(Host& host);

void setParseUserId(const std::string& id);
/// A key with a control character, and the game's own lists of waiting credits, are refused.
void setUserSettingString(const std::string& key, const std::string& value);
void setUserSettingInteger(const std::string& key, int value);
/// The configuration is written: the log-in goes on.
void openGameParseId();

/// The answer ("otvet") about the time bonus; both times are in seconds on one clock.
void otvetBonusTimeId(std::int64_t lastCollection, std::int64_t now);
void collectBonusEndRequest(bool granted);

void downloadAtlasEnded(int machine, int position);
void downloadAtlasError();
/// A machine's code name, or the empty text.
[[nodiscard]] std::string numberToName(int machine);

void openUpdateWindow(const std::string& address);
/// The product's id, or "ERROR".
void completeBuyInApp(const std::string& result);
/// 1 when billing is ready.
void completeLoadInApp(int state);
void iSopenBanner(bool allowed, bool wanted, bool wantedForNonBuyers, int minimumStarts);
void completeOfferWall(int coins);
/// The result of a social-network log-in that the host performed.
void autorizeVKcomplete();
void autorizeVKerror();

/// Applies, in order and once each, the credits that came before the player was loaded, in this run or in one that
/// ended before its log-in, and saves them all with one flush, which also keeps every line that cannot be read aside,
/// unread. Later credits act at once.
void applyHeldCredits();

} // namespace callbacks
} // namespace slots
