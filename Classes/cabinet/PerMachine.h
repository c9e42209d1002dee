// A table of what differs between the machines: one row for each, in the order of their numbers.
#pragma once

#include "foundation/Machines.h"

#include <array>

namespace slots {

template <typename Row>
using PerMachine = std::array<Row, kMachineCount>;

template <typename Row>
[[nodiscard]] constexpr const Row& rowOf(const PerMachine<Row>& table, int machine) {
    return table.at(static_cast<std::size_t>(machine - 1));
}

} // namespace slots
