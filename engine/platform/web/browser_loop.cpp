#include "engine/platform/web/browser_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <optional>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/finger_ids.h"
#include "engine/input/input.h"
#include "engine/platform/web/drawable_size.h"
#include "engine/platform/web/frame_pacer.h"
#include "engine/render/gles/gl_context.h"
#include "engine/render/scene_renderer.h"

namespace engine {
namespace {

// The page's safe area as CSS pixels inset from each edge: env(safe-area-inset-*) is only readable
// through a style, so a hidden probe element carries it as padding (the page asks for
// viewport-fit=cover, or the insets are all 0).
// clang-format off
EM_JS(void, ReadSafeAreaInsets, (double* insets), {
    let probe = document.getElementById("engine-safe-area-probe");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "engine-safe-area-probe";
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;top:0;left:0;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) " +
            "env(safe-area-inset-left)";
        document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    const sides = ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"];
    for (let i = 0; i < 4; ++i) HEAPF64[(insets >> 3) + i] = parseFloat(style[sides[i]]) || 0;
});

// The canvas's top-left corner in the page, for pointer positions given against the page.
EM_JS(void, ReadCanvasOrigin, (const char* selector, double* origin), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const rect = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0 };
    HEAPF64[origin >> 3] = rect.left;
    HEAPF64[(origin >> 3) + 1] = rect.top;
});

// The GPU behind the context, unmasked where the browser allows: a software rasteriser pays for
// every sample itself.
EM_JS(int, CurrentContextIsSoftware, (), {
    const gl = GL.currentContext && GL.currentContext.GLctx;
    if (!gl) return 0;
    const info = gl.getExtension("WEBGL_debug_renderer_info");
    const name = String(gl.getParameter(gl.RENDERER)) + " " +
        String(info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "");
    console.log("WebGL2 renderer: " + name);
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(name) ? 1 : 0;
});
// The page hides its loading screen once there is a frame to show.
EM_JS(void, TellThePageOfTheFirstFrame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

std::optional<Key> KeyForCode(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    constexpr std::pair<std::string_view, Key> named[] = {
        {"ArrowUp", Key::Up},       {"ArrowDown", Key::Down},    {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"Space", Key::Space},       {"Escape", Key::Escape},
        {"Enter", Key::Enter},      {"NumpadEnter", Key::Enter},
    };
    for (const auto& [name, key] : named)
        if (code == name) return key;
    return std::nullopt;
}

struct Loop {
    Runtime* runtime = nullptr;
    BrowserOptions options;
    FramePacer pacer;
    FingerIds fingers;
    double lastStep = 0.0;
    int frames = 0;
    bool sizeChanged = true;
    // From CSS pixels against the page to drawable pixels, origin bottom-left.
    double originX = 0.0;
    double originY = 0.0;
    double scaleX = 1.0;
    double scaleY = 1.0;

    Vec2 ToPixels(double pageX, double pageY) const {
        return {static_cast<float>((pageX - originX) * scaleX),
                static_cast<float>(Screen::Height() - (pageY - originY) * scaleY)};
    }

    void RefreshSize() {
        sizeChanged = false;
        double cssWidth = 0.0;
        double cssHeight = 0.0;
        emscripten_get_element_css_size(options.canvas.c_str(), &cssWidth, &cssHeight);
        const DrawableSize size = FitDrawable(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
        emscripten_set_canvas_element_size(options.canvas.c_str(), size.width, size.height);
        if (size.width != Screen::Width() || size.height != Screen::Height())
            Screen::SetSize(size.width, size.height);
        scaleX = cssWidth > 0.0 ? size.width / cssWidth : 1.0;
        scaleY = cssHeight > 0.0 ? size.height / cssHeight : 1.0;
        double origin[2] = {0.0, 0.0};
        ReadCanvasOrigin(options.canvas.c_str(), origin);
        originX = origin[0];
        originY = origin[1];

        double insets[4] = {0.0, 0.0, 0.0, 0.0};  // top, right, bottom, left
        ReadSafeAreaInsets(insets);
        const float top = static_cast<float>(insets[0] * scaleY);
        const float right = static_cast<float>(insets[1] * scaleX);
        const float bottom = static_cast<float>(insets[2] * scaleY);
        const float left = static_cast<float>(insets[3] * scaleX);
        Screen::SetSafeArea({left, bottom, static_cast<float>(size.width) - left - right,
                             static_cast<float>(size.height) - top - bottom});
    }

    void Step() {
        const double now = emscripten_get_now() / 1000.0;
        if (!pacer.ShouldStep(now, Application::TargetFrameRate())) return;
        const float seconds = options.fixedFrameSeconds > 0.0f ? options.fixedFrameSeconds
                              : frames == 0                    ? 1.0f / 60.0f
                                                               : static_cast<float>(now - lastStep);
        lastStep = now;
        if (sizeChanged) RefreshSize();
        runtime->RunFrame(seconds);
        if (options.renderer) options.renderer->PresentToWindow(Screen::Width(), Screen::Height());
        if (++frames == 1) TellThePageOfTheFirstFrame();
        if (frames == options.maxFrames) {
            runtime->ApplicationQuit();
            emscripten_cancel_main_loop();
        }
    }
};

Loop& State() {
    static Loop loop;
    return loop;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    const std::optional<Key> key = KeyForCode(event->code);
    if (!key) return EM_FALSE;
    if (!event->repeat) Input::QueueKey(*key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;  // the page must not scroll on the arrows or Space
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    const Vec2 at = State().ToPixels(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (event->buttons & 1) Input::QueuePointer({PointerPhase::Move, MousePointerId, at});
        return EM_FALSE;
    }
    if (event->button != 0) return EM_FALSE;
    Input::QueuePointer(
        {type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerPhase::Down : PointerPhase::Up, MousePointerId, at});
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    Loop& loop = State();
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Move
                                                                    : PointerPhase::Up;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const int id = loop.fingers.IdFor(touch.identifier);
        if (phase == PointerPhase::Up) loop.fingers.Release(touch.identifier);
        Input::QueuePointer({phase, id, loop.ToPixels(touch.clientX, touch.clientY)});
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling or zooming
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    Input::Reset();  // keys released while away must not stay held
    return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    State().sizeChanged = true;
    return EM_FALSE;
}

EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void*) {
    State().sizeChanged = true;
    return EM_FALSE;
}

bool CreateContext(const char* canvas);

// A phone takes the GPU back from a page in the background now and then. Until the browser gives a new
// context the frames run with nothing drawn; then every GPU copy is made again in it.
EM_BOOL OnContextLost(int, const void*, void*) {
    gles::ContextDestroyed();
    Log::Warning("the WebGL2 context was lost; drawing again once the browser restores it");
    return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL OnContextRestored(int, const void*, void*) {
    // A handle of its own for the restored context, so emscripten's tables of GL names start afresh.
    // The lost one is not destroyed: that would also remove the canvas's input listeners.
    CreateContext(State().options.canvas.c_str());
    return EM_TRUE;
}

void ListenToThePage(const char* canvas) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnMouse);
    // Moves and the release are heard on the whole page, so a drag that leaves the canvas ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnBlur);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnResize);
    emscripten_set_orientationchange_callback(nullptr, EM_TRUE, OnOrientation);
    emscripten_set_webglcontextlost_callback(canvas, nullptr, EM_TRUE, OnContextLost);
    emscripten_set_webglcontextrestored_callback(canvas, nullptr, EM_TRUE, OnContextRestored);
}

bool CreateContext(const char* canvas) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without multisampling the renderer draws straight into the canvas, which so needs a depth
    // buffer; a multisampled frame is a target of the renderer's own, copied here. Samples of the
    // canvas's own would only be paid for twice, and the page shows no alpha.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::Error("cannot create a WebGL2 context on the page's canvas");
        return false;
    }
    gles::ContextCreated();
    return true;
}

}  // namespace

bool RunInBrowser(Runtime& runtime, const BrowserOptions& options) {
    Loop& loop = State();
    loop.runtime = &runtime;
    loop.options = options;
    if (!CreateContext(loop.options.canvas.c_str())) return false;
    // A CPU rasteriser shades every sample of a multisampled frame itself, as on the desktop.
    if (options.renderer && CurrentContextIsSoftware()) {
        options.renderer->SetSamples(1);
        Log::Info("software WebGL: drawing without multisampling");
    }
    ListenToThePage(loop.options.canvas.c_str());
    loop.RefreshSize();
    emscripten_set_main_loop([] { State().Step(); }, 0, EM_FALSE);
    return true;
}

int BrowserFramesRun() {
    return State().frames;
}

}  // namespace engine
