#pragma once
// Draws scenes through the offscreen driver and answers what a person would see in the picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace engine::testing {

struct Rgb {
    int r, g, b;
};

class RenderTest : public ::testing::Test {
protected:
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    // Builds the scene, draws `frames` frames and returns the last one, written to <name>.png.
    Image Draw(const std::string& name, const std::function<void(Scene&)>& build, int frames = 1) {
        graphics = std::make_unique<OffscreenGraphics>(Width, Height);
        if (!graphics->Ready()) return {};
        driver = std::make_unique<HeadlessDriver>(build, Width, Height);
        graphics->Attach(driver->GetRuntime());
        driver->Steps(frames);
        Image frame = graphics->ReadFrame();
        OffscreenGraphics::Save(frame, name + ".png");
        return frame;
    }

    // An orthographic main camera at z = −10 looking along +z, 10 units tall, clearing to black.
    static Camera& FrontCamera(Scene& scene, float size = 5.0f) {
        SceneObject& object = scene.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(size);
        camera.SetBackgroundColor(Color::Black());
        return camera;
    }

    static std::shared_ptr<Material> Colored(std::string_view shader, Color color) {
        auto material = Material::Create(Shader::Find(shader));
        material->SetColor("_BaseColor", color);
        return material;
    }

    // The pixel at a fraction of the picture (0..1 from the bottom-left).
    static Rgb At(const Image& image, float fx, float fy) {
        const auto p = image.At(static_cast<int>(fx * static_cast<float>(image.width - 1) + 0.5f),
                                static_cast<int>(fy * static_cast<float>(image.height - 1) + 0.5f));
        return {p[0], p[1], p[2]};
    }
    // How many pixels are within the tolerance of the colour on every channel.
    static int Count(const Image& image, Rgb color, int tolerance = 12) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const auto p = image.At(x, y);
                if (std::abs(p[0] - color.r) <= tolerance && std::abs(p[1] - color.g) <= tolerance &&
                    std::abs(p[2] - color.b) <= tolerance)
                    ++n;
            }
        return n;
    }

    std::unique_ptr<OffscreenGraphics> graphics;
    std::unique_ptr<HeadlessDriver> driver;
};

inline ::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 12) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "saw (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r
           << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace engine::testing
