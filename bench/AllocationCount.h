#pragma once
// The memory a benchmark allocates: linked in, it replaces the global operator new and delete so
// that every allocation of the process is counted.
#include <cstddef>

namespace kvqbench {

// Bytes allocated and not yet released.
std::size_t LiveBytes();
// The most that were live since the last StartPeak.
std::size_t PeakBytes();
// Starts a new peak from what is live now.
void StartPeak();

}  // namespace kvqbench
