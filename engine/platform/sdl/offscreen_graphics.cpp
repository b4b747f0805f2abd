/*
 * Builds a hidden window and a GL context for tests, then lends its renderer to a runtime and
 * reads results back as images. The constructor reports failure through a null context, which
 * Ready exposes and ReadTexture checks. Its size also becomes the Screen size.
 */
#include "engine/platform/sdl/offscreen_graphics.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/png.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/gles/gl_context.h"
#include "engine/render/gles/gl_resources.h"

namespace engine {

OffscreenGraphics::OffscreenGraphics(int width, int height, int samples) : renderer(samples) {
    // SDL picks its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start the offscreen video driver: ") + SDL_GetError());
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // a frame without multisampling is drawn into the window
    SDL_Window* made =
        SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!made) {
        Log::Error(std::string("cannot open an offscreen window: ") + SDL_GetError());
        // The destructor undoes the video start only when there is a window, so this path has to
        // do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    // Stored before the context is tried, so that if that fails the destructor still closes the
    // window and the video system.
    window = made;
    context = SDL_GL_CreateContext(made);
    if (!context) {
        Log::Error(std::string("cannot create an offscreen OpenGL ES 3 context: ") + SDL_GetError());
        return;
    }
    gles::ContextCreated();
    Screen::SetSize(width, height);
}

OffscreenGraphics::~OffscreenGraphics() {
    // The context goes before the window it was made for.
    if (context) {
        gles::ContextDestroyed();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    }
    if (window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void OffscreenGraphics::Attach(Runtime& runtime) {
    runtime.AddSystem(renderer);
}

Image OffscreenGraphics::ReadTexture(const RenderTexture& texture) {
    if (!Ready()) return {};
    const gles::GlTarget* target = gles::Upload(texture);
    // Without a GL target for the texture the result is an empty image.
    if (!target) return {};
    Image image{target->width, target->height, {}};
    // Four bytes a pixel: 320x240 needs 307200. The pack alignment of 1 below keeps rows free of
    // padding, so the data fits exactly.
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

std::string OffscreenGraphics::Save(const Image& image, const std::string& fileName) {
    const char* folder = std::getenv("KORVANE_TEST_OUTPUT");
    // An unset or empty variable means the working folder.
    std::filesystem::path path =
        folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path();
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    path /= fileName;
    WritePng(path.string(), image);
    return path.string();
}

}  // namespace engine
