#pragma once
// ALSA, which SDL loads to look for a sound device, prints its own complaints straight to stderr: eight
// lines on a machine without a sound card, before SDL gives up and the game says so in its one warning.
// While a HeldAlsaMessages is alive, ALSA's messages from this thread are held instead of printed. SDL
// probes and opens the device on the thread that asks for it, so only that probe is quieted: SDL's
// audio threads, and everything after, still print.
#include <cstdarg>
#include <string>
#include <vector>

namespace engine {

class HeldAlsaMessages {
public:
    HeldAlsaMessages();
    ~HeldAlsaMessages();  // drops whatever is still held
    HeldAlsaMessages(const HeldAlsaMessages&) = delete;
    HeldAlsaMessages& operator=(const HeldAlsaMessages&) = delete;

    // Prints the held lines as ALSA would have, and holds none.
    void Print();

private:
    // From ALSA's error.h: set for a thread, it receives that thread's messages in place of ALSA's
    // printing. Looked up at run time in the library SDL itself loads, so the build needs no ALSA of its
    // own and a machine without it has nothing to quiet.
    using LocalHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, va_list arguments);
    void* library = nullptr;
    LocalHandler (*setHandler)(LocalHandler) = nullptr;
    LocalHandler previous = nullptr;
    std::vector<std::string> lines;
};

}  // namespace engine
