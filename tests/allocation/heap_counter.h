#pragma once
// Counts the heap allocations the calling thread makes between Start and Stop, by replacing the global
// operator new and delete of the program. Other threads (the GL driver's workers) are not counted, nor
// is what C code takes with malloc.
//
// Only our own allocations count. The GL driver takes most of its memory with malloc, unseen here, but
// its shader compiler is C++ and compiles on the calling thread whenever a program or a variant of one
// is first drawn, and now and then again later: what another library asks for is counted apart, as the
// driver's. Which one asked is the first caller of operator new outside the C and C++ runtimes: in this
// program, ours; in any other library, theirs.
//
// Include this header in exactly one source file of a program: a program has one replacement allocator,
// and the language forbids declaring it inline.
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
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
    long driverAllocations = 0;
    std::array<Stack, KeptStacks> stacks{};
};

inline State& Current() {
    thread_local State state;
    return state;
}

// Whose code a return address is in: ours, the C and C++ runtimes' (which allocate for whoever calls
// them), or another library's.
enum class Owner { Program, Runtime, Library };

inline bool IsRuntimeFile(const char* path) {
    const char* slash = std::strrchr(path, '/');
    const char* file = slash ? slash + 1 : path;
    for (const char* runtime : {"libstdc++.so", "libc.so", "libgcc_s.so", "libm.so"})
        if (std::strncmp(file, runtime, std::strlen(runtime)) == 0) return true;
    return false;
}

inline Owner OwnerOf(void* address) {
    static void* const program = [] {
        Dl_info self{};
        dladdr(reinterpret_cast<void*>(&OwnerOf), &self);
        return self.dli_fbase;
    }();
    static void* const cxxRuntime = dlopen("libstdc++.so.6", RTLD_LAZY | RTLD_NOLOAD);
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname) return Owner::Library;
    if (info.dli_fbase != program) return IsRuntimeFile(info.dli_fname) ? Owner::Runtime : Owner::Library;
    // The program keeps its own copies of some of the C++ runtime's functions (std::string's, say),
    // which the libraries then call too; only those copies have a name the loader can see.
    if (info.dli_sname && cxxRuntime && dlsym(cxxRuntime, info.dli_sname)) return Owner::Runtime;
    return Owner::Program;
}

// Whether the allocation whose operator new returns to `caller` was asked for by our code: the first
// caller outside the runtimes decides.
inline bool Ours(const Stack& stack, void* caller) {
    int at = 0;
    while (at < stack.depth && stack.frames[static_cast<size_t>(at)] != caller) ++at;
    for (; at < stack.depth; ++at) {
        const Owner owner = OwnerOf(stack.frames[static_cast<size_t>(at)]);
        if (owner != Owner::Runtime) return owner == Owner::Program;
    }
    return true;
}

inline void Start() {
    // The unwinder and the loader's symbol lookup are made ready on their first use, which allocates:
    // that happens before counting.
    static const bool primed = [] {
        void* frame[1];
        return backtrace(frame, 1) >= 0 && OwnerOf(frame[0]) == Owner::Program;
    }();
    (void)primed;
    State& s = Current();
    s.allocations = 0;
    s.driverAllocations = 0;
    s.counting = true;
}

// Our allocations counted since Start.
inline long Stop() {
    State& s = Current();
    s.counting = false;
    return s.allocations;
}

// The driver's allocations in the last count, which Stop leaves out.
inline long DriverAllocations() {
    return Current().driverAllocations;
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

// Called by operator new with the address it returns to.
inline void Note(void* caller) {
    State& s = Current();
    if (!s.counting || s.inside) return;
    s.inside = true;
    Stack stack;
    stack.depth = backtrace(stack.frames.data(), static_cast<int>(stack.frames.size()));
    const bool ours = Ours(stack, caller);
    s.inside = false;
    if (!ours) {
        ++s.driverAllocations;
        return;
    }
    if (s.allocations < KeptStacks) s.stacks[static_cast<size_t>(s.allocations)] = stack;
    ++s.allocations;
}

// Takes the memory for one of the operators below, counting it for the code that `caller` is in.
inline void* Allocate(std::size_t size, void* caller) noexcept {
    Note(caller);
    return std::malloc(size ? size : 1);
}
inline void* Allocate(std::size_t size, std::align_val_t align, void* caller) noexcept {
    Note(caller);
    const auto alignment = static_cast<std::size_t>(align);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
inline void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace Korvane::HeapCounter

// Every form is replaced, not only the two the standard library's other forms call: AddressSanitizer's
// runtime brings array and nothrow forms of its own, whose memory the delete below would then free as
// if it were malloc's. Each form notes its own caller.
void* operator new(std::size_t size) {
    return Korvane::HeapCounter::OrThrow(Korvane::HeapCounter::Allocate(size, __builtin_return_address(0)));
}
void* operator new[](std::size_t size) {
    return Korvane::HeapCounter::OrThrow(Korvane::HeapCounter::Allocate(size, __builtin_return_address(0)));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Korvane::HeapCounter::Allocate(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Korvane::HeapCounter::Allocate(size, __builtin_return_address(0));
}
void* operator new(std::size_t size, std::align_val_t align) {
    return Korvane::HeapCounter::OrThrow(
        Korvane::HeapCounter::Allocate(size, align, __builtin_return_address(0)));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return Korvane::HeapCounter::OrThrow(
        Korvane::HeapCounter::Allocate(size, align, __builtin_return_address(0)));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Korvane::HeapCounter::Allocate(size, align, __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Korvane::HeapCounter::Allocate(size, align, __builtin_return_address(0));
}
// All of them came from malloc above; the compiler cannot tell, seeing only the pair's delete side.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
