/*
 * Collects ALSA's error lines for one thread by putting Hold in place of its handler while the
 * object lives. The handler receives no object pointer, so the thread-local heldLines leads it to
 * the right list. Print writes that list out and empties it.
 */
#include "engine/platform/sdl/alsa_messages.h"

#include <SDL.h>

#include <cstdio>

namespace engine {
namespace {

using ErrorText = const char* (*)(int error);

thread_local std::vector<std::string>* heldLines = nullptr;
thread_local ErrorText errorText = nullptr;

void Hold(const char* file, int line, const char* function, int error, const char* format,
          va_list arguments) {
    if (!heldLines) return;
    // A longer message is cut to 511 characters and the terminator.
    char message[512];
    std::vsnprintf(message, sizeof message, format, arguments);
    // ALSA's own layout: "ALSA lib FILE:LINE:(FUNCTION) MESSAGE[: ERROR]".
    std::string text =
        "ALSA lib " + std::string(file) + ":" + std::to_string(line) + ":(" + function + ") " + message;
    if (error != 0 && errorText) text += std::string(": ") + errorText(error);
    heldLines->push_back(std::move(text));
}

}  // namespace

HeldAlsaMessages::HeldAlsaMessages() : library(SDL_LoadObject("libasound.so.2")) {
    if (!library) return;
    setHandler = reinterpret_cast<decltype(setHandler)>(SDL_LoadFunction(library, "snd_lib_error_set_local"));
    if (!setHandler) return;
    errorText = reinterpret_cast<ErrorText>(SDL_LoadFunction(library, "snd_strerror"));
    // Set before the handler goes in, so the first message already finds its list.
    heldLines = &lines;
    previous = setHandler(Hold);
}

HeldAlsaMessages::~HeldAlsaMessages() {
    if (setHandler) {
        // The handler is put back while the library is still loaded, because setHandler points
        // into it.
        setHandler(previous);
        heldLines = nullptr;
        errorText = nullptr;
    }
    if (library) SDL_UnloadObject(library);
}

void HeldAlsaMessages::Print() {
    for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
    lines.clear();
}

}  // namespace engine
