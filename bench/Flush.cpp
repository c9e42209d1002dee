// A flush of the first-run settings, against a bare write, sync and rename of the same bytes.
#include "Benchmarks.h"
#include "Runtime.h"
#include "Timing.h"
#include "foundation/UserSettings.h"
#include "support/TemporaryDirectory.h"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int kRounds = 1000;

void bareReplace(const std::string& path, const std::string& temporary, const std::string& bytes) {
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    const bool synced = ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && ::fsync(file) == 0;
    if (::close(file) != 0 || !synced || std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void flush(Arguments /*arguments*/) {
    const support::TemporaryDirectory data;
    const engine::Runtime runtime({.writableDirectory = data.path()});
    slots::UserSettings& settings = slots::UserSettings::shared();
    const std::string bytes = engine::readFile(data.path() + "gameSettings.plist").value_or("");
    const std::string barePath = data.path() + "bare.plist";
    const std::string bareTemporary = barePath + ".tmp";

    // The two take turns, so that the disk's moods fall on both alike.
    std::vector<double> flushes;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        settings.setIntegerForKey(slots::key::kSchedulePosition, round % 10);
        flushes.push_back(millisecondsOf([&] { settings.flush(); }));
        bare.push_back(millisecondsOf([&] { bareReplace(barePath, bareTemporary, bytes); }));
    }
    std::printf("bytes=%zu\nflush_ms=%.3f\nbare_ms=%.3f\nratio=%.2f\n", bytes.size(), median(flushes), median(bare),
                median(flushes) / median(bare));
}

} // namespace bench
