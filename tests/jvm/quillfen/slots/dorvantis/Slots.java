package quillfen.slots.dorvantis;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** A small host. It notes each request, and answers those of the log-in from inside the request. */
class Slots {
    /** Not ASCII, and partly beyond the basic plane, so that it shows any fault in the conversion of texts. */
    static final String PRODUCT = "монеты🎰";

    static {
        System.loadLibrary("slots");
    }

    final List<String> requests = new CopyOnWriteArrayList<>();

    // What the game asks of its host.

    boolean getInternetConnect() { return true; }
    boolean getRUgame() { return false; }

    void isSettings() {
        requests.add("isSettings");
        setParseUserId("player");
        setUserSettingString("ALL_inAppSettings", PRODUCT + "#12000#15");
        setUserSettingString("SHOP_inap", String.join("#", PRODUCT, PRODUCT, PRODUCT, PRODUCT));
        openGameParseId();
    }

    void loadInApp() { completeLoadInApp(1); }
    void zaprosBonusTimeFirst() { requests.add("zaprosBonusTimeFirst"); }
    void zaprosBonusTimeLast() { requests.add("zaprosBonusTimeLast"); }
    void collectBonus() { collectBonusEndRequest(false); }
    void downloadAtlas(int machine, int position) { downloadAtlasError(); }
    void buyInApp(String product) { requests.add("buyInApp " + product); }
    void loadMoneyOfferWall() { requests.add("loadMoneyOfferWall"); }
    void openBanner() { requests.add("openBanner"); }
    void openOfferWall() { requests.add("openOfferWall"); }
    void pushLocal(int seconds) { requests.add("pushLocal " + seconds); }
    /** The name's last letter is the Cyrillic Es. */
    void openURL\u0421(String address) { requests.add("openURL " + address); }

    // What the host may tell the game.

    static native void startTimer(Object activity);
    static native void setParseUserId(String id);
    static native void setUserSettingString(String key, String value);
    static native void setUserSettingInteger(String key, int value);
    static native void openGameParseId();
    static native void otvetBonusTimeId(long lastCollection, long now);
    static native void collectBonusEndRequest(boolean granted);
    static native void downloadAtlasEnded(int machine, int position);
    static native void downloadAtlasError();
    static native String numberToName(int machine);
    static native void openUpdateWindow(String address);
    static native void completeBuyInApp(String result);
    static native void completeLoadInApp(int state);
    static native void iSopenBanner(boolean allowed, boolean wanted, boolean wantedForNonBuyers, int minimumStarts);
    static native void completeOfferWall(int coins);
    static native void autorizeVKcomplete();
    static native void autorizeVKerror();
}
