// How many processors this process may run on.
#include "system/processors.hpp"

#if defined(_WIN32)
#include <windows.h>
#else
#include <sched.h>
#include <unistd.h>
#endif

namespace qvx {

// Takes the count from the system and falls back to 1 where it gives none, so the result is never
// 0.
unsigned usable_processors() noexcept {
#if defined(_WIN32)
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return system.dwNumberOfProcessors > 0 ? static_cast<unsigned>(system.dwNumberOfProcessors)
                                           : 1U;
#else
#if defined(CPU_COUNT)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // A process pinned to 2 of 8 processors gets 2 here; if the call fails, the online count below
    // serves instead.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&allowed));
    }
#endif
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1U;
#endif
}

}  // namespace qvx
