// The desktop loop through the offscreen driver: the window shows the renderer's frame and --screenshot
// writes the last one.
#include <gtest/gtest.h>

#include "engine/assets/png.h"
#include "engine/platform/sdl/desktop_loop.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

TEST(DesktopScreenshot, LastFrameIsWrittenAsPngShowingTheScene) {
    // Saving a one-pixel image serves to obtain the full path. The file is removed again at once,
    // so the image loaded later can only come from the desktop loop.
    const std::string path = OffscreenGraphics::Save(Image{1, 1, {0, 0, 0, 0}}, "desktop_screenshot.png");
    std::remove(path.c_str());
    SceneRenderer renderer;
    Runtime runtime([](Scene& scene) {
        RenderTest::FrontCamera(scene, 1.0f);
        Primitives::CreateCube(scene, "cube")
            .GetComponent<MeshRenderer>()
            ->SetSharedMaterial(RenderTest::Colored(EngineShaders::UnlitOpaque, {0.0f, 1.0f, 0.5f, 1.0f}));
    });
    runtime.AddSystem(renderer);
    DesktopOptions options;
    options.width = 160;
    options.height = 120;
    // Ends the loop after two frames, so that RunDesktop returns.
    options.maxFrames = 2;
    options.renderer = &renderer;
    options.screenshot = path;
    ASSERT_EQ(RunDesktop(runtime, options), 0);

    const Image shot = LoadPngImage(path);
    ASSERT_EQ(shot.width, 160);
    ASSERT_EQ(shot.height, 120);
    // The material is unlit, so its colour arrives unshaded: 0.5 * 255 rounds to 128.
    EXPECT_TRUE(Near(RenderTest::At(shot, 0.5f, 0.5f), {0, 255, 128}));
    // Close to the left edge the cube no longer covers the picture and the black background shows.
    EXPECT_TRUE(Near(RenderTest::At(shot, 0.05f, 0.5f), {0, 0, 0}));
}
