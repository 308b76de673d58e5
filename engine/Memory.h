/// How the allocator must be set up for a long game. Call it first thing, before the application object exists.
#pragma once

#include <malloc.h>

inline void ConfigureMemory()
{
    // Each time a large block with a mapping of its own is freed, glibc raises the size from which blocks get one, so
    // that later blocks of that size go into the heap. The text renderer's glyph atlases grow by being copied into
    // ever larger buffers; in the heap, each old copy left a hole that later copies did not fit, and fifty courses
    // left some 40 MB of such holes. With the size fixed, every large buffer goes back to the system when it is freed.
    constexpr int OWN_MAPPING_FROM = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);
    // Fixing that size also fixes how much free memory the top of the heap may keep, at a size so small that the heap
    // would shrink and grow again several times a frame.
    constexpr int TOP_KEPT_UP_TO = 4 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, TOP_KEPT_UP_TO);
}
