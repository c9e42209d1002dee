// The one game of a process that has loaded the library, and the lock around it. Every exported function goes through
// `enter`, so frames, touches and callbacks never overlap, whichever threads the host uses.
#pragma once

#include "JavaHost.h"
#include "Runtime.h"
#include "foundation/Application.h"
#include "foundation/HeldCallbacks.h"
#include "gl/Renderer.h"

#include <jni.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace slots {

class NativeGame {
public:
    /// Runs `work` under the lock, which a host that answers from inside a request takes again. A C++ exception reaches
    /// the caller as a Java one.
    static void enter(JNIEnv* env, const std::function<void(NativeGame&)>& work) noexcept;

    void setActivity(JNIEnv* env, jobject activity);
    /// Only the first call counts: the game outlives its activities. A folder that is not named is refused.
    void setDirectories(std::string assets, std::string writable);
    /// Runs a callback at once, unless it has to wait for the directories.
    void deliver(std::function<void()> callback) { directoriesKnown_.pass(std::move(callback)); }

    /// Launches the game; a later call only means that the GL context is a new one.
    void init(int width, int height);

    // These do nothing before the launch.
    void frame(int steps);
    /// The point is in pixels from the top-left corner.
    void touch(engine::TouchPhase phase, int finger, engine::Vec2 point);
    void pause();
    void resume();

private:
    NativeGame();
    [[nodiscard]] static NativeGame& instance();

    std::recursive_timed_mutex lock_;
    JavaHost host_;
    Gate directoriesKnown_;
    std::optional<engine::Runtime> runtime_;
    std::optional<Application> application_;
    engine::Renderer renderer_;
    engine::Viewport viewport_;
};

} // namespace slots
