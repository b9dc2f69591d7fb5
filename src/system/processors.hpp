// How many processors this process may run on.
#pragma once

namespace qvx {

// The processors this process may be scheduled on (on Linux its affinity mask, as `nproc`
// counts them, which a container or `taskset` may make fewer than the machine's); at least 1.
unsigned usable_processors() noexcept;

}  // namespace qvx
