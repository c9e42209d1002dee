package quillfen.slots.dorvantis;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Collections;
import java.util.concurrent.CompletableFuture;
import java.util.function.BooleanSupplier;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Plays the native library through one life of a process, with no GL context. The argument is the assets' directory. */
final class HostTest {
    private static final int WIDTH = 1024;
    private static final int HEIGHT = 768;
    private static final int MOST_FRAMES = 1200;

    private final Slots host = new Slots();
    private final Path data;

    private HostTest(Path data) {
        this.data = data;
    }

    public static void main(String[] arguments) throws IOException {
        Path data = Files.createTempDirectory("slots");
        try {
            HostTest test = new HostTest(data);
            test.logIn(arguments[0]);
            test.buyFromAnotherThread();
            test.pauseAndResume();
            test.surviveOddCalls();
            test.replaceTheActivity();
        } finally {
            for (File file : data.toFile().listFiles()) {
                Files.delete(file.toPath());
            }
            Files.delete(data);
        }
    }

    private void logIn(String assets) throws IOException {
        Slots.startTimer(host);
        Slots.setUserSettingString("USER_DATA", "5000000000,3,0,0.0.0.0.0.0.0.0");
        Slots.setUserSettingInteger("chartboost_banner", -7);
        Slots.completeOfferWall(5);
        GameSurface.frame();
        check(refuses(() -> GameSurface.init(WIDTH, HEIGHT)), "init is refused before the directories are known");

        String writable = data.toString();
        check(refuses(() -> GameSurface.setDirectories(null, writable))
                        && refuses(() -> GameSurface.setDirectories(assets, null))
                        && refuses(() -> GameSurface.setDirectories("", writable))
                        && refuses(() -> GameSurface.setDirectories(assets, "")),
                "folders that are not named are refused");
        GameSurface.setDirectories(assets, writable);
        GameSurface.init(WIDTH, HEIGHT);
        runUntilAsked("zaprosBonusTimeLast");
        checkBalance(5_000_000_005L);
        check(saved("USER_ID").equals("player"), "the user id is saved");
        check(saved("chartboost_banner").equals("-7"), "an early setting is kept");
    }

    private void buyFromAnotherThread() throws IOException {
        tap(0.5f * WIDTH, 0.9f * HEIGHT); // The store button.
        runUntilAsked("loadMoneyOfferWall");
        tap(0.5f * WIDTH + 0.53f * HEIGHT, 0.745f * HEIGHT); // The lowest pack's button.
        runUntilAsked("buyInApp " + Slots.PRODUCT);

        CompletableFuture<Void> billing = CompletableFuture.runAsync(() -> {
            Slots.completeBuyInApp(Slots.PRODUCT);
            for (int credit = 0; credit < 100; ++credit) {
                Slots.completeOfferWall(1);
            }
        });
        runUntil(billing::isDone, "the purchase is reported");
        billing.join();
        checkBalance(5_000_012_105L);
        check(saved("SHOP_inap").startsWith(Slots.PRODUCT), "texts are stored as UTF-8");
    }

    private void pauseAndResume() throws IOException {
        GameSurface.pause();
        Slots.autorizeVKcomplete();
        checkBalance(5_000_012_605L);

        // The notification is asked for a tenth of a second of game time after the answer.
        Slots.otvetBonusTimeId(5_000_001_000L, 5_000_004_909L);
        runFrames(20);
        check(!host.requests.contains("pushLocal 3291"), "no time passes in the background");
        GameSurface.resume();
        runUntilAsked("pushLocal 3291");
    }

    private void surviveOddCalls() throws IOException {
        GameSurface.init(WIDTH, HEIGHT);
        GameSurface.touch(GameSurface.CANCELLED + 1, 0, Float.NaN, 0);
        Slots.openGameParseId();
        Slots.collectBonusEndRequest(true);
        Slots.downloadAtlasEnded(18, -1);
        Slots.downloadAtlasError();
        Slots.autorizeVKerror();
        Slots.openUpdateWindow(null);
        Slots.setParseUserId("\uD83Cx");
        runFrames(200);

        check(Collections.frequency(host.requests, "isSettings") == 1, "there is one game and one log-in");
        check(saved("USER_ID").equals("\uFFFDx"), "half a surrogate pair is replaced");
        check(Slots.numberToName(14).equals("mopple") && Slots.numberToName(18).isEmpty(), "machines have their names");
        checkBalance(5_000_012_605L);
    }

    private void replaceTheActivity() {
        Slots faulty = new Slots() {
            @Override
            void openBanner() {
                super.openBanner();
                throw new UnsupportedOperationException("this exception is part of the test");
            }
        };
        Slots.startTimer(faulty);
        Slots.setUserSettingInteger("inApp_bool", 0);
        Slots.iSopenBanner(true, true, true, 0);
        check(Collections.frequency(faulty.requests, "openBanner") == 2, "the game goes on after the host has thrown");
        check(!host.requests.contains("openBanner"), "the old activity is no longer asked");
    }

    private static void tap(float x, float y) {
        GameSurface.touch(GameSurface.BEGAN, 0, x, y);
        GameSurface.touch(GameSurface.MOVED, 0, x + 1, y);
        GameSurface.touch(GameSurface.ENDED, 0, x + 1, y);
    }

    private static void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            GameSurface.frame();
        }
    }

    private static void runUntil(BooleanSupplier done, String expectation) {
        for (int frame = 0; frame < MOST_FRAMES && !done.getAsBoolean(); ++frame) {
            GameSurface.frame();
        }
        check(done.getAsBoolean(), expectation);
    }

    private void runUntilAsked(String request) {
        runUntil(() -> host.requests.contains(request), "the game asks for " + request);
    }

    private static boolean refuses(Runnable call) {
        try {
            call.run();
            return false;
        } catch (IllegalStateException refusal) {
            return true;
        }
    }

    private String saved(String key) throws IOException {
        Pattern entry = Pattern.compile("<key>" + key + "</key>\\s*<string>([^<]*)");
        Matcher found = entry.matcher(Files.readString(data.resolve("gameSettings.plist")));
        return found.find() ? found.group(1) : "";
    }

    private void checkBalance(long coins) throws IOException {
        String record = saved("USER_DATA");
        check(record.startsWith(coins + ",3,"), "the record " + record + " holds " + coins + " coins");
    }

    private static void check(boolean holds, String expectation) {
        if (!holds) {
            throw new AssertionError("expected: " + expectation);
        }
    }
}
