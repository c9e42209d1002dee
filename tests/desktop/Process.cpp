/*
 * Starts a program with both its output streams sent to a file in a temporary folder, then waits
 * for it or signals it by its process id. The exit status is kept once it has been collected, and
 * later calls consult it before they touch the id.
 */
#include "Process.h"

#include "resources/Files.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {

using namespace std::chrono_literals;

// The condition is asked at least once, then every 20 ms for up to 90 seconds.
bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    // The extra entry stays null, which ends the argument list.
    std::vector<char*> words(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index)
        words[index] = command[index].data();

    const std::string outputFile = folder_.path() + "output";
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT, DEFFILEMODE);
    // Comes after the opening, so that both streams share one file position and neither overwrites
    // the other.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, words.front(), &redirections, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0)
        throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    terminate();
}

std::string Process::output() const {
    return engine::readFile(folder_.path() + "output").value_or("");
}

int Process::finish() {
    // Once collected, the id may pass to another process, so it must not be waited for or
    // signalled again.
    if (!status_) {
        int status = 0;
        if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
            kill(id_, SIGKILL);
            waitpid(id_, &status, 0);
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *status_;
}

int Process::terminate() {
    if (!status_)
        kill(id_, SIGTERM);
    return finish();
}

} // namespace desktop
