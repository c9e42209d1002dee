// The account manager. It runs the log-in chain, and it is the one road by which the player is saved: whoever changes
// the balance, the level or the experience calls `setDataParse` at once.
#pragma once

#include "foundation/Prelude.h"

#include <string>

namespace slots {

/// Selects the step that runs once the record is written.
enum class SaveType {
    /// No step: the free wheel spin, the offer wall and a lost gamble, whose table closes when its reveal is over.
    Plain = 1,
    RiskGame = 2,
    BonusGame = 3,
    CoinPack = 5,
    Spin = 6,
    SocialReward = 8,
    SilverWheel = 9,
    GoldWheel = 10,
    PlatinumWheel = 11,
};

class ParseManager : public Node {
public:
    /// Starts the log-in chain, which ends in `HelloWorld::endLoadParse`.
    void initParseTestManager();
    /// Goes on with the log-in. It does nothing unless the chain is waiting for its configuration.
    void openGame();

    /// Writes the live balance, level and experience, to which the caller has already applied the change that the
    /// amounts describe, and then runs the type's step.
    void setDataParse(Coins bet, Coins win, Coins experience, SaveType type);
    /// Stores the VIP points; the save that follows flushes them.
    void setStatus(int points);
    void setRate();

    /// The host reports a successful social log-in, whose reward is paid once.
    void loginFacebook_request();
    [[nodiscard]] bool socialLoginDone() const { return socialLoginDone_; }

    /// Reads the definition of a machine ("korobka") and hands it to the configuration store.
    void OpenKorobkaParse(int machine);

    void openBanner();
    void openURL_f(const std::string& address);
    void downloadAtlas(int machine, int position);
    /// Asks for the missing atlas again after a pause.
    void downloadError();

    // The time bonus. "Zapros" is a request and "otvet" an answer.
    void zaprosBonusTime(bool showOffline);
    void collectBonus();

    // The shop ("magazin").
    void zaprosMagazin();
    /// Marks the player as a buyer.
    void inAppInfo();
    /// The step after a coin pack's save.
    void otvetMagazin();

private:
    void loginUser();
    void isSettingAll();
    void loadGame();
    void getDataParse();
    void getGoldAndLevel(const std::string& record);
    void runStepAfterSave(SaveType type);

    bool awaitingConfiguration_ = false;
    bool rewardPending_ = false;
    bool rated_ = false;
    bool socialLoginDone_ = false;
};

} // namespace slots
