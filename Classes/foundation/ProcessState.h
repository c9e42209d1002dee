// Lets one process start the game more than once, as tests and fuzzers do.
#pragma once

namespace slots {

/// Forgets all that the game keeps outside the scene, without saving it, as the end of the process would: the settings,
/// the registry, the host, the held callbacks and the boost counters. Call it between one engine::Runtime and the next.
void forgetProcessState();

} // namespace slots
