#pragma once
// A GL ES 3 context without a screen, for render tests: a hidden window through SDL's offscreen video
// driver (Mesa's software renderer, no X server) with a scene renderer ready to attach to a runtime.
// Typical use:
//   OffscreenGraphics graphics(320, 240);
//   HeadlessDriver driver(build, 320, 240);
//   graphics.Attach(driver.GetRuntime());   // before the interface's frame system
//   driver.Step();
//   Image frame = graphics.ReadFrame();
//   graphics.Save(frame, "lit_cube.png");   // into $KORVANE_TEST_OUTPUT
#include <string>

#include "engine/render/image.h"
#include "engine/render/scene_renderer.h"

namespace engine {

class RenderTexture;

// One at a time: destroy the last before making the next.
class OffscreenGraphics {
public:
    OffscreenGraphics(int width, int height, int samples = 4);
    ~OffscreenGraphics();
    OffscreenGraphics(const OffscreenGraphics&) = delete;
    OffscreenGraphics& operator=(const OffscreenGraphics&) = delete;

    // False (with an error line) when no context could be made.
    bool Ready() const { return context != nullptr; }

    // Registers the scene renderer with the runtime; do it before other drawing frame systems.
    void Attach(Runtime& runtime);
    SceneRenderer& Renderer() { return renderer; }

    // The last frame drawn.
    Image ReadFrame() { return renderer.ReadFrame(); }
    // What a camera last drew into a render texture.
    Image ReadTexture(const RenderTexture& texture);

    // Writes the image as PNG into $KORVANE_TEST_OUTPUT (or the working folder) and returns the path.
    static std::string Save(const Image& image, const std::string& fileName);

private:
    void* window = nullptr;
    void* context = nullptr;
    SceneRenderer renderer;
};

}  // namespace engine
