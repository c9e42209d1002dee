// The natives of the Java class Slots: the host's callbacks. Each only converts its arguments and takes the lock.
#include "JavaText.h"
#include "NativeGame.h"
#include "foundation/HostCallbacks.h"

#include <functional>

using slots::fromJava;
using slots::NativeGame;
namespace callbacks = slots::callbacks;

namespace {

// Hands a callback with its arguments to the game. The arguments are taken by value because the
// game may hold the callback until the directories are known, long after the native function has
// returned. Callers therefore pass std::string and plain numbers, not a jstring, whose local
// reference ends with the call.
template <typename Callback, typename... Arguments>
void deliver(JNIEnv* env, Callback callback, Arguments... arguments) {
    // The lambda may capture by reference, as enter runs it before returning; bind_front makes the
    // copies that outlive it.
    NativeGame::enter(env, [&](NativeGame& game) { game.deliver(std::bind_front(callback, arguments...)); });
}

} // namespace

extern "C" {

// Goes to setActivity directly and not through deliver, so it does not wait for the directories.
// Until it has run, the host has no method IDs and its requests are dropped.
JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_startTimer(JNIEnv* env, jobject, jobject activity) {
    NativeGame::enter(env, [&](NativeGame& game) { game.setActivity(env, activity); });
}

// The one function here that returns a value, so it cannot be held back as a callback: it computes
// the name on the calling thread, without entering the game.
JNIEXPORT jstring Java_quillfen_slots_dorvantis_Slots_numberToName(JNIEnv* env, jobject, jint machine) {
    return slots::toJava(env, callbacks::numberToName(machine));
}

// A null id arrives as the empty text, as do the other strings converted here.
JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_setParseUserId(JNIEnv* env, jobject, jstring id) {
    deliver(env, callbacks::setParseUserId, fromJava(env, id));
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_setUserSettingString(JNIEnv* env, jobject, jstring key,
                                                                        jstring value) {
    // Both strings are copied out of Java before the lock is taken, so the game never handles Java
    // references.
    deliver(env, callbacks::setUserSettingString, fromJava(env, key), fromJava(env, value));
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_setUserSettingInteger(JNIEnv* env, jobject, jstring key,
                                                                         jint value) {
    deliver(env, callbacks::setUserSettingInteger, fromJava(env, key), value);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_openGameParseId(JNIEnv* env, jobject) {
    // With nothing to bind, the callback is still subject to the same lock and the same wait.
    deliver(env, callbacks::openGameParseId);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_otvetBonusTimeId(JNIEnv* env, jobject, jlong lastCollection,
                                                                    jlong now) {
    // The order matters, since both are plain numbers that would convert either way round: first
    // the last collection, then the present time.
    deliver(env, callbacks::otvetBonusTimeId, lastCollection, now);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_collectBonusEndRequest(JNIEnv* env, jobject, jboolean granted) {
    // A jboolean is an unsigned byte, so it is compared with JNI_FALSE to give the callback a real
    // bool.
    deliver(env, callbacks::collectBonusEndRequest, granted != JNI_FALSE);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_downloadAtlasEnded(JNIEnv* env, jobject, jint machine,
                                                                      jint position) {
    // The same pair, in the same order, that JavaHost passes to the activity's downloadAtlas.
    deliver(env, callbacks::downloadAtlasEnded, machine, position);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_downloadAtlasError(JNIEnv* env, jobject) {
    deliver(env, callbacks::downloadAtlasError);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_openUpdateWindow(JNIEnv* env, jobject, jstring address) {
    deliver(env, callbacks::openUpdateWindow, fromJava(env, address));
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_completeBuyInApp(JNIEnv* env, jobject, jstring result) {
    deliver(env, callbacks::completeBuyInApp, fromJava(env, result));
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_completeLoadInApp(JNIEnv* env, jobject, jint state) {
    deliver(env, callbacks::completeLoadInApp, state);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_iSopenBanner(JNIEnv* env, jobject, jboolean allowed, jboolean wanted,
                                                                jboolean wantedForNonBuyers, jint minimumStarts) {
    // The three flags are alike in type, so only their order tells them apart.
    deliver(env, callbacks::iSopenBanner, allowed != JNI_FALSE, wanted != JNI_FALSE, wantedForNonBuyers != JNI_FALSE,
            minimumStarts);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_completeOfferWall(JNIEnv* env, jobject, jint coins) {
    deliver(env, callbacks::completeOfferWall, coins);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_autorizeVKcomplete(JNIEnv* env, jobject) {
    deliver(env, callbacks::autorizeVKcomplete);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_Slots_autorizeVKerror(JNIEnv* env, jobject) {
    deliver(env, callbacks::autorizeVKerror);
}

} // extern "C"
