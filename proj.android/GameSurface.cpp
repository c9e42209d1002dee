// The library's load hook, and the natives of the Java class GameSurface: the game's life cycle, frames and touches.
#include "JavaText.h"
#include "NativeGame.h"
#include "core/FramePacer.h"

#include <array>

using engine::TouchPhase;
using slots::fromJava;
using slots::NativeGame;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* /*machine*/, void* /*reserved*/) {
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_quillfen_slots_dorvantis_GameSurface_setDirectories(JNIEnv* env, jclass, jstring assets,
                                                                        jstring writable) {
    NativeGame::enter(env,
                      [&](NativeGame& game) { game.setDirectories(fromJava(env, assets), fromJava(env, writable)); });
}

JNIEXPORT void Java_quillfen_slots_dorvantis_GameSurface_init(JNIEnv* env, jclass, jint width, jint height) {
    NativeGame::enter(env, [&](NativeGame& game) { game.init(width, height); });
}

JNIEXPORT void Java_quillfen_slots_dorvantis_GameSurface_frame(JNIEnv* env, jclass) {
    // The wait is outside the lock, so that callbacks get their turn between frames.
    thread_local engine::FramePacer pacer;
    const int steps = pacer.waitForSteps();
    NativeGame::enter(env, [&](NativeGame& game) { game.frame(steps); });
}

JNIEXPORT void Java_quillfen_slots_dorvantis_GameSurface_touch(JNIEnv* env, jclass, jint phase, jint id, jfloat x,
                                                               jfloat y) {
    static constexpr std::array kPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
    if (phase >= 0 && phase < std::ssize(kPhases))
        NativeGame::enter(env, [&](NativeGame& game) { game.touch(kPhases[phase], id, {x, y}); });
}

JNIEXPORT void Java_quillfen_slots_dorvantis_GameSurface_pause(JNIEnv* env, jclass) {
    NativeGame::enter(env, &NativeGame::pause);
}

JNIEXPORT void Java_quillfen_slots_dorvantis_GameSurface_resume(JNIEnv* env, jclass) {
    NativeGame::enter(env, &NativeGame::resume);
}

} // extern "C"
