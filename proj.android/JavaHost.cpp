/*
 * Calls the Java activity's methods for the game. setActivity looks up the method IDs once; after
 * that ask, tell and tellText get the calling thread's environment from prepare, make the call and
 * pass any exception to threw. The enum Method, kSignatures and methods_ share one index, so an
 * entry added to one needs the same place in the others. A null ID marks a method that cannot be
 * called.
 */
#include "JavaHost.h"

#include "JavaText.h"
#include "core/Log.h"

namespace slots {

const std::array<JavaHost::Signature, JavaHost::MethodCount> JavaHost::kSignatures{{
    {"getInternetConnect", "()Z"},
    {"zaprosBonusTimeFirst", "()V"},
    {"zaprosBonusTimeLast", "()V"},
    {"collectBonus", "()V"},
    {"isSettings", "()V"},
    {"downloadAtlas", "(II)V"},
    {"openURL\u0421", "(Ljava/lang/String;)V"}, // The last letter is the Cyrillic Es, not a C.
    {"buyInApp", "(Ljava/lang/String;)V"},
    {"loadInApp", "()V"},
    {"openBanner", "()V"},
    {"openOfferWall", "()V"},
    {"loadMoneyOfferWall", "()V"},
    {"pushLocal", "(I)V"},
    {"getRUgame", "()Z"},
}};

void JavaHost::setActivity(JNIEnv* env, jobject activity) {
    // A global reference keeps the earlier activity from being collected, so it is released before
    // its replacement is stored.
    if (activity_)
        env->DeleteGlobalRef(activity_);
    activity_ = env->NewGlobalRef(activity);
    // IDs are cleared first, so that if the lines below give up, prepare refuses each method
    // instead of using an ID of the old activity.
    methods_ = {};
    if (!activity_ || env->GetJavaVM(&machine_) != JNI_OK)
        return;

    jclass type = env->GetObjectClass(activity_);
    for (std::size_t method = 0; method < methods_.size(); ++method) {
        const auto [name, types] = kSignatures[method];
        methods_[method] = env->GetMethodID(type, name, types);
        // A failed lookup leaves a Java error pending, which has to be cleared before the next
        // lookup. The ID stays null.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            engine::logLine("The host lacks the method %s%s", name, types);
        }
    }
    env->DeleteLocalRef(type);
}

JNIEnv* JavaHost::prepare(Method method) const {
    // An ID is set only after GetJavaVM succeeded, so past this test machine_ is known to be set.
    if (!methods_[method])
        return nullptr;
    // The name applies only to a thread that is newly attached. One that is attached already just
    // gets its environment back.
    std::string threadName = ">>>TimerThread";
    JavaVMAttachArgs thread{JNI_VERSION_1_6, threadName.data(), nullptr};
    // Android's header declares this argument with another type than the JDK's.
#ifdef __ANDROID__
    JNIEnv* env = nullptr;
#else
    void* env = nullptr;
#endif
    return machine_->AttachCurrentThread(&env, &thread) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool JavaHost::threw(JNIEnv* env, Method method) {
    if (!env->ExceptionCheck())
        return false;
    engine::logLine("The host's %s threw an exception", kSignatures[method].name);
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

bool JavaHost::ask(Method method) const {
    JNIEnv* env = prepare(method);
    if (!env)
        return false;
    const jboolean answer = env->CallBooleanMethod(activity_, methods_[method]);
    // The exception is checked first: it has to be cleared in any case, and after one the answer
    // means nothing.
    return !threw(env, method) && answer != JNI_FALSE;
}

void JavaHost::tell(Method method, const Arguments& arguments) const {
    if (JNIEnv* env = prepare(method)) {
        env->CallVoidMethodA(activity_, methods_[method], arguments.data());
        threw(env, method);
    }
}

void JavaHost::tellText(Method method, const std::string& text) const {
    JNIEnv* env = prepare(method);
    if (!env)
        return;
    jstring argument = toJava(env, text);
    // Null text from toJava comes with an exception pending, and the call is then skipped.
    if (threw(env, method))
        return;
    tell(method, {{{.l = argument}}});
    // Freed by hand, since an attached native thread has no return to Java that would free it.
    env->DeleteLocalRef(argument);
}

} // namespace slots
