// Large blocks in huge pages where the system has them.
#pragma once

#include "io/block_memory.hpp"

namespace qvx {

// On Linux, blocks of 2 MiB and more come aligned to 2 MiB and marked for transparent huge
// pages, so a row of millions of numbers costs a page fault per 2 MiB instead of one per 4 KiB;
// elsewhere, and for smaller blocks, new[].
BlockMemory& huge_page_memory() noexcept;

}  // namespace qvx
