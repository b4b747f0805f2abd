/*
 * Opens the window and its GL context, then repeats one cycle: pump SDL events into Input and the
 * runtime, run a frame, present it and sleep off the spare time. Screen holds the drawable size in
 * pixels; RefreshSize keeps it current, and the pointer conversions and the renderer read it from
 * there. Both ways out of the loop tell the runtime to quit and write the screenshot while the
 * window and its context still exist.
 */
#include "engine/platform/sdl/desktop_loop.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "engine/assets/png.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/finger_ids.h"
#include "engine/input/input.h"
#include "engine/render/gles/frame_fence.h"
#include "engine/render/gles/gl_api.h"
#include "engine/render/gles/gl_context.h"
#include "engine/render/scene_renderer.h"

namespace engine {
namespace {

std::optional<Key> KeyFor(SDL_Keycode code) {
    // SDL's letter codes are consecutive, as are the letters in Key, so the offset carries over:
    // SDLK_d is 3 past SDLK_a and gives Key::A + 3, which is Key::D.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

class Window {
public:
    bool Open(const DesktopOptions& options) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
            return false;
        }
        // SDL would otherwise also report a touch as a mouse event and the reverse, and one press
        // would be queued as two pointers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // A frame without multisampling is drawn straight into the window, which then needs depth; a
        // multisampled one is drawn into the renderer's own frame and copied here, so the window never
        // needs samples of its own.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
        if (!window) {
            Log::Error(std::string("cannot open the window: ") + SDL_GetError());
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            Log::Error(std::string("cannot create an OpenGL ES 3 context: ") + SDL_GetError());
            return false;
        }
        // Comes after the context exists and before the renderer draws; ContextDestroyed in the
        // destructor is its counterpart.
        gles::ContextCreated();
        SDL_GL_SetSwapInterval(0);  // pacing is ours, at the game's target rate
        RefreshSize();
        return true;
    }

    ~Window() {
        // Teardown runs opposite to Open: the fence and the GL bookkeeping go while the context is
        // still there, then the context, then the window. The checks let a window whose Open
        // stopped halfway be destroyed too.
        if (context) {
            fence.Release();
            gles::ContextDestroyed();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void RefreshSize() {
        int w = 0;
        int h = 0;
        // On a high-density display the drawable has more pixels than the window has units, so
        // both sizes are kept: Screen gets the pixels, and windowWidth and windowHeight serve to
        // scale mouse positions.
        SDL_GL_GetDrawableSize(window, &w, &h);
        if (w != Screen::Width() || h != Screen::Height()) Screen::SetSize(w, h);
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    }

    // Window coordinates (origin top-left) to drawable pixels (origin bottom-left).
    Vec2 ToPixels(float x, float y) const {
        // With an 800x450 window over a 1600x900 drawable both factors are 2, so the point (100,
        // 50) becomes (200, 900 - 100) = (200, 800). A size of zero falls back to a factor of 1
        // instead of dividing by it.
        const float sx = windowWidth > 0 ? static_cast<float>(Screen::Width()) / windowWidth : 1.0f;
        const float sy = windowHeight > 0 ? static_cast<float>(Screen::Height()) / windowHeight : 1.0f;
        return {x * sx, static_cast<float>(Screen::Height()) - y * sy};
    }

    // The frame is handed over, then the loop waits for the one before it to be drawn.
    void Present() {
        SDL_GL_SwapWindow(window);
        fence.FrameHandedOver();
    }

private:
    SDL_Window* window = nullptr;
    gles::FrameFence fence;
    SDL_GLContext context = nullptr;
    int windowWidth = 0;
    int windowHeight = 0;
};

void WriteScreenshot(const DesktopOptions& options, const Image& frame) {
    if (options.screenshot.empty()) return;
    if (!options.renderer) {
        Log::Error("cannot write the screenshot " + options.screenshot + ": nothing draws the frame");
        return;
    }
    if (WritePng(options.screenshot, frame)) Log::Info("wrote the last frame to " + options.screenshot);
}

// A CPU rasteriser shades every sample of a multisampled frame itself: at full window size that alone
// costs more than a 60 Hz frame, so there the window draws without multisampling.
bool SoftwareRasteriser() {
    // glGetString needs a current context, so this is called after Open has succeeded. A null name
    // counts as an empty one and matches neither rasteriser.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

}  // namespace

int RunDesktop(Runtime& runtime, const DesktopOptions& options) {
    Window window;
    if (!window.Open(options)) return 1;
    if (options.renderer && SoftwareRasteriser()) {
        options.renderer->SetSamples(1);
        Log::Info("software renderer: drawing without multisampling to keep 60 frames a second");
    }
    FingerIds fingers;
    // The frame a screenshot shows, read before the window shows it: the last of a counted run, or
    // every one when the run ends with the window closed.
    Image shown;
    // Reading a frame back has a cost, so it is done just when there is a renderer to read from
    // and a file to write.
    const bool keepFrames = options.renderer && !options.screenshot.empty();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool minimised = false;
    for (int frame = 0; options.maxFrames <= 0 || frame < options.maxFrames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    // Leaves at once, without running another frame, so the screenshot is the one
                    // kept from the frame before.
                    runtime.ApplicationQuit();
                    WriteScreenshot(options, shown);
                    return 0;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // Key repeats are dropped, so holding a key down queues a single press.
                    if (auto key = KeyFor(event.key.keysym.sym); key && !event.key.repeat)
                        Input::QueueKey(*key, event.type == SDL_KEYDOWN);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        Input::QueuePointer(
                            {event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                             MousePointerId, window.ToPixels(event.button.x, event.button.y)});
                    break;
                case SDL_MOUSEMOTION:
                    // Motion counts while the left button is down; plain hovering queues nothing.
                    if (event.motion.state & SDL_BUTTON_LMASK)
                        Input::QueuePointer({PointerPhase::Move, MousePointerId,
                                             window.ToPixels(event.motion.x, event.motion.y)});
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // Finger positions come as fractions of the window from the top-left, so they
                    // scale straight to pixels with y flipped: y = 0.25 on a 900 pixel high screen
                    // gives 675.
                    const Vec2 pixels(event.tfinger.x * Screen::Width(),
                                      (1.0f - event.tfinger.y) * Screen::Height());
                    const int id = fingers.IdFor(event.tfinger.fingerId);
                    const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                               : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                            : PointerPhase::Move;
                    // The id is looked up before it is released, so the Up event carries the same
                    // id as the finger's Down, and the next finger to touch may reuse it.
                    if (phase == PointerPhase::Up) fingers.Release(event.tfinger.fingerId);
                    Input::QueuePointer({phase, id, pixels});
                    break;
                }
                case SDL_WINDOWEVENT:
                    // The minimised flag pairs the callbacks: a repeated minimise, or a restore
                    // that follows no minimise, does not reach the runtime.
                    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                        minimised = true;
                        runtime.ApplicationPause(true);
                    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                        minimised = false;
                        runtime.ApplicationPause(false);
                    } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        window.RefreshSize();
                    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        // This also discards presses and pointer events queued earlier in the same
                        // pump.
                        Input::Reset();  // keys released while away must not stay held
                    }
                    break;
                default:
                    break;
            }
        }
        // One reading ends the previous frame's time and starts this one's, so the step covers the
        // whole cycle, including the sleep, and no time is lost between frames.
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds =
            options.fixedFrameSeconds > 0.0f
                ? options.fixedFrameSeconds
                : static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        if (!options.renderer) {
            // Nothing draws a frame: still show a calm background, not garbage.
            glClearColor(0.025f, 0.1f, 0.16f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        runtime.RunFrame(seconds);
        if (options.renderer) options.renderer->PresentToWindow(Screen::Width(), Screen::Height());
        // With maxFrames at 3 the frame numbered 2 is read; with no limit each frame is, since the
        // closing event arrives after the frame has been shown.
        if (keepFrames && (options.maxFrames <= 0 || frame + 1 == options.maxFrames))
            shown = options.renderer->ReadFrame();
        window.Present();

        // Sleep away what is left of the frame at the target rate (60 when the game asks for none).
        const int fps = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
        // At 60 frames a second the budget is about 16.67 ms; if 5 ms are spent, the remaining
        // 11.67 is cut to a delay of 11 ms. A frame over budget does not sleep. A fixed step
        // changes the time the game sees, not this pacing.
        const double budget = 1.0 / fps;
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    // A counted run ends here with the same quit callback as a closed window.
    runtime.ApplicationQuit();
    WriteScreenshot(options, shown);
    return 0;
}

}  // namespace engine
