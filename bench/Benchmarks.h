// The benchmarks. Each is one file, one declaration here and one row of the table in main.cpp. It prints its figures
// as lines of `name=value`, and throws std::runtime_error when it cannot run or its check fails.
#pragma once

#include <span>
#include <string_view>

namespace bench {

using Arguments = std::span<const std::string_view>;

/// The argument at `index` as a number above zero.
[[nodiscard]] int countArgument(Arguments arguments, std::size_t index);
/// How often this thread has asked for heap memory.
[[nodiscard]] std::size_t allocationsSoFar();

void sprites(Arguments arguments);
void allocations(Arguments arguments);
void flush(Arguments arguments);
void credits(Arguments arguments);
void odds(Arguments arguments);
void cabinet(Arguments arguments);
void load(Arguments arguments);
void memory(Arguments arguments);
void speed(Arguments arguments);

} // namespace bench
