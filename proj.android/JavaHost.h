// The host's services as methods of a Java activity. A method that the activity lacks, or that throws, is logged and
// counts as not called.
#pragma once

#include "foundation/Host.h"

#include <jni.h>

#include <array>

namespace slots {

class JavaHost final : public Host {
public:
    /// Takes the place of an earlier activity.
    void setActivity(JNIEnv* env, jobject activity);

    bool getInternetConnect() override { return ask(GetInternetConnect); }
    bool getRUgame() override { return ask(GetRuGame); }
    void isSettings() override { tell(IsSettings); }
    void zaprosBonusTimeFirst() override { tell(ZaprosBonusTimeFirst); }
    void zaprosBonusTimeLast() override { tell(ZaprosBonusTimeLast); }
    void collectBonus() override { tell(CollectBonus); }
    void downloadAtlas(int machine, int position) override { tell(DownloadAtlas, {{{.i = machine}, {.i = position}}}); }
    void loadInApp() override { tell(LoadInApp); }
    void buyInApp(const std::string& productId) override { tellText(BuyInApp, productId); }
    void loadMoneyOfferWall() override { tell(LoadMoneyOfferWall); }
    void openURL(const std::string& address) override { tellText(OpenUrl, address); }
    void openBanner() override { tell(OpenBanner); }
    void openOfferWall() override { tell(OpenOfferWall); }
    void pushLocal(int seconds) override { tell(PushLocal, {{{.i = seconds}}}); }

private:
    enum Method {
        GetInternetConnect,
        ZaprosBonusTimeFirst,
        ZaprosBonusTimeLast,
        CollectBonus,
        IsSettings,
        DownloadAtlas,
        OpenUrl,
        BuyInApp,
        LoadInApp,
        OpenBanner,
        OpenOfferWall,
        LoadMoneyOfferWall,
        PushLocal,
        GetRuGame,
        MethodCount,
    };
    struct Signature {
        const char* name;
        const char* types;
    };
    using Arguments = std::array<jvalue, 2>;

    /// In the order of `Method`.
    static const std::array<Signature, MethodCount> kSignatures;

    /// The calling thread's environment, or null when the method cannot be called.
    [[nodiscard]] JNIEnv* prepare(Method method) const;
    /// Whether an exception was pending. It is logged and cleared, since the game goes on making calls.
    static bool threw(JNIEnv* env, Method method);

    [[nodiscard]] bool ask(Method method) const;
    void tell(Method method, const Arguments& arguments = {}) const;
    void tellText(Method method, const std::string& text) const;

    JavaVM* machine_ = nullptr;
    jobject activity_ = nullptr;
    std::array<jmethodID, MethodCount> methods_{};
};

} // namespace slots
