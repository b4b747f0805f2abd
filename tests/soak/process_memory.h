#pragma once
// What the process holds in memory, read the same way at every stage of a long run: the resident set
// the kernel reports, and the heap's bytes in use. Under AddressSanitizer the allocator is the
// sanitizer's, whose quarantine keeps freed blocks resident for a while, so the heap figure comes
// from the sanitizer itself and the resident set is only printed.
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef KORVANE_ADDRESS_SANITIZER
// The sanitizer's runtime has it; GCC installs no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Korvane {

struct ProcessMemory {
    size_t residentBytes = 0;
    size_t heapBytes = 0;

    // Whether the resident set follows the heap closely enough to be held to an allowance.
    static constexpr bool ResidentSetComparable =
#ifdef KORVANE_ADDRESS_SANITIZER
        false;
#else
        true;
#endif

    static ProcessMemory Now() {
        ProcessMemory memory;
        size_t pages = 0;
        size_t resident = 0;
        if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident)
            memory.residentBytes = resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
#ifdef KORVANE_ADDRESS_SANITIZER
        memory.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 heap = mallinfo2();
        memory.heapBytes = heap.uordblks + heap.hblkhd;
#endif
        return memory;
    }
};

}  // namespace Korvane
