#include "NativeGame.h"

#include "audio/MixerOutput.h"
#include "core/Log.h"
#include "foundation/HostCallbacks.h"

#include <EGL/egl.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

namespace slots {

NativeGame& NativeGame::instance() {
    // Never destroyed: the host's threads may still be calling while the process ends.
    static NativeGame& game = *new NativeGame;
    return game;
}

NativeGame::NativeGame() {
    // For the same reason they are locked out before the game's statics go. The wait is limited because a host may
    // also end the process from inside a request.
    std::atexit([] { std::ignore = instance().lock_.try_lock_for(std::chrono::seconds(1)); });
}

void NativeGame::enter(JNIEnv* env, const std::function<void(NativeGame&)>& work) noexcept {
    try {
        NativeGame& game = instance();
        const std::scoped_lock locked(game.lock_);
        work(game);
    } catch (const std::exception& error) {
        if (jclass type = env->FindClass("java/lang/IllegalStateException"))
            env->ThrowNew(type, error.what());
    }
}

void NativeGame::setActivity(JNIEnv* env, jobject activity) {
    host_.setActivity(env, activity);
    callbacks::startTimer(host_);
}

void NativeGame::setDirectories(std::string assets, std::string writable) {
    // The engine would take an empty folder for the working one, and write the save wherever the host happens to run.
    if (assets.empty() || writable.empty()) {
        engine::logLine("setDirectories is refused: the asset folder and the writable folder must both be named");
        throw std::invalid_argument("setDirectories needs an asset folder and a writable folder");
    }
    if (runtime_)
        return;
    runtime_.emplace(engine::RuntimeOptions{
        .assetDirectory = std::move(assets),
        .writableDirectory = std::move(writable),
        .audio = engine::openMixerOutput(),
    });
    directoriesKnown_.open();
}

void NativeGame::init(int width, int height) {
    if (application_) {
        renderer_.contextRecreated();
        return;
    }
    if (!runtime_)
        throw std::logic_error("setDirectories must come before init");
    if (width < 1 || height < 1)
        throw std::logic_error("init needs a surface of at least one pixel");
    viewport_ = {.width = width, .height = height};
    application_.emplace(width, height);
}

void NativeGame::frame(int steps) {
    if (!application_)
        return;
    for (int step = 0; step < steps; ++step)
        engine::director().step();
    if (eglGetCurrentContext() != EGL_NO_CONTEXT)
        renderer_.drawFrame(engine::director(), viewport_);
}

void NativeGame::touch(engine::TouchPhase phase, int finger, engine::Vec2 point) {
    if (application_)
        engine::director().touch(phase, finger, {point.x, engine::director().windowSize().y - point.y});
}

void NativeGame::pause() {
    if (application_)
        application_->enterBackground();
}

void NativeGame::resume() {
    if (application_)
        application_->enterForeground();
}

} // namespace slots
