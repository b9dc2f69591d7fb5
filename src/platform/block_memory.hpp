// Memory for large blocks as the system serves it best.
#pragma once

#include "io/block_memory.hpp"

namespace qvx {

// On Linux, blocks of 2 MiB and more come aligned to 2 MiB and marked for transparent huge
// pages, so a row of millions of numbers costs a page fault per 2 MiB instead of one per 4 KiB;
// elsewhere, and for smaller blocks, new[].
BlockMemory& system_block_memory() noexcept;

}  // namespace qvx
