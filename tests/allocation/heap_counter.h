#pragma once
// Counts the heap allocations the calling thread makes between Start and Stop, by replacing the global
// operator new and delete of the program. Other threads (the GL driver's workers) are not counted, nor
// is what C code takes with malloc.
//
// Include this header in exactly one source file of a program: a program has one replacement allocator,
// and the language forbids declaring it inline.
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace Korvane::HeapCounter {

// The call stacks of the first allocations counted, kept so that a failure can say where they were made.
struct Stack {
    std::array<void*, 32> frames{};
    int depth = 0;
};
inline constexpr int KeptStacks = 8;

struct State {
    bool counting = false;
    bool inside = false;  // while a stack is taken, so the unwinder's own work is not counted
    long allocations = 0;
    std::array<Stack, KeptStacks> stacks{};
};

inline State& Current() {
    thread_local State state;
    return state;
}

inline void Start() {
    // The unwinder is loaded on its first use, which allocates: that happens before counting.
    static const bool primed = [] {
        void* frame[1];
        return backtrace(frame, 1) >= 0;
    }();
    (void)primed;
    State& s = Current();
    s.allocations = 0;
    s.counting = true;
}

// The allocations counted since Start.
inline long Stop() {
    State& s = Current();
    s.counting = false;
    return s.allocations;
}

// Writes the kept stacks of the last count to stderr; `addr2line -f -C -e <program> <offset>` names the
// frames given as program(+offset).
inline void PrintStacks() {
    const State& s = Current();
    const long kept = s.allocations < KeptStacks ? s.allocations : KeptStacks;
    for (long i = 0; i < kept; ++i) {
        static constexpr char Header[] = "--- allocation\n";
        (void)!write(STDERR_FILENO, Header, sizeof Header - 1);
        const Stack& stack = s.stacks[static_cast<size_t>(i)];
        backtrace_symbols_fd(stack.frames.data(), stack.depth, STDERR_FILENO);
    }
}

inline void Note() {
    State& s = Current();
    if (!s.counting || s.inside) return;
    if (s.allocations < KeptStacks) {
        s.inside = true;
        Stack& stack = s.stacks[static_cast<size_t>(s.allocations)];
        stack.depth = backtrace(stack.frames.data(), static_cast<int>(stack.frames.size()));
        s.inside = false;
    }
    ++s.allocations;
}

}  // namespace Korvane::HeapCounter

// The array and nothrow forms of the standard library call these two.
void* operator new(std::size_t size) {
    Korvane::HeapCounter::Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    Korvane::HeapCounter::Note();
    const auto alignment = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}
// Both came from malloc above; the compiler cannot tell, seeing only the pair's delete side.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
