// Runs the benchmark that the command line names.
#include "Benchmarks.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

// One row of the table serves both the lookup and the usage text. `arguments` is only printed;
// each `run` checks its own words.
struct Benchmark {
    const char* name;
    const char* arguments;
    const char* summary;
    void (*run)(Arguments);
};

constexpr Benchmark kBenchmarks[] = {
    {"sprites", "N", "a frame of N moving sprites, against a bare GL loop (needs a display)", sprites},
    {"allocations", "", "heap allocations in frames that only move and draw; fails unless there are none", allocations},
    {"flush", "", "a flush of the first-run settings, against a bare write, sync and rename", flush},
    {"credits", "", "what 20,000 and 200,000 credits that waited for the log-in add to its work", credits},
    {"odds", "[MACHINE...]", "wins and bonus triggers over every combination of reel stops", odds},
    {"cabinet", "[MACHINE]", "a spinning frame: its draw calls, its allocations and its time against one sprite",
     cabinet},
    {"load", "", "the work of showing the lobby and of opening each machine, beyond their fixed delays", load},
    {"memory", "", "the heap after 20 and after 200 rounds of opening and leaving machines", memory},
    {"speed", "", "how many times faster than real time a cabinet spins when it is not drawn", speed},
};

// The first word picks the benchmark, which receives only the words after it. With no word, or one
// that matches no row, the usage goes to the error stream and the status is a failure.
int run(Arguments words) {
    for (const Benchmark& benchmark : kBenchmarks) {
        if (!words.empty() && words.front() == benchmark.name) {
            benchmark.run(words.subspan(1));
            return EXIT_SUCCESS;
        }
    }
    std::fputs("usage: bench NAME [ARGUMENT...]\n\n", stderr);
    for (const Benchmark& benchmark : kBenchmarks)
        std::fprintf(stderr, "  %-12s %-16s %s\n", benchmark.name, benchmark.arguments, benchmark.summary);
    return EXIT_FAILURE;
}

} // namespace

// `index` counts from zero, while the message counts from one. A missing word is read as empty
// text and refused like a malformed one.
int countArgument(Arguments arguments, std::size_t index) {
    const std::string_view digits = index < arguments.size() ? arguments[index] : "";
    const char* const end = digits.data() + digits.size();
    int count = 0;
    // Stopping short of the end refuses "12x". Empty text and a number too large for an int leave
    // `count` at 0, so the second test refuses them.
    if (std::from_chars(digits.data(), end, count).ptr != end || count <= 0)
        throw std::runtime_error("argument " + std::to_string(index + 1) + " must be a number above zero");
    return count;
}

} // namespace bench

int main(int count, char** words) {
    try {
        // Skips the program's name. The temporary vector lives until `run` returns, so the views
        // passed down stay valid.
        return bench::run(std::vector<std::string_view>(words + 1, words + count));
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
