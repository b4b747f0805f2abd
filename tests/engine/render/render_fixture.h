#pragma once
// Draws scenes through the offscreen driver and answers what a person would see in the picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/headless/headless_driver.h"
#include "engine/platform/sdl/offscreen_graphics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace engine::testing {

struct Rgb {
    int r, g, b;
};

class RenderTest : public ::testing::Test {
public:
    static constexpr int Width = 160;
    static constexpr int Height = 120;

    // Builds the scene, draws `frames` frames and returns the last one, written to <name>.png.
protected:
    Image Draw(const std::string& name, const std::function<void(Scene&)>& build, int frames = 1) {
        driver.reset();  // one GL context at a time: the old one goes first
        graphics.reset();
        graphics = std::make_unique<OffscreenGraphics>(Width, Height);
        if (!graphics->Ready()) return {};
        driver = std::make_unique<HeadlessDriver>(build, Width, Height);
        graphics->Attach(driver->GetRuntime());
        driver->Steps(frames);
        Image frame = graphics->ReadFrame();
        OffscreenGraphics::Save(frame, name + ".png");
        return frame;
    }

public:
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

    // A unit quad in the xy plane with uv (0, 0) at its bottom-left, facing −z (toward the front camera) or,
    // wound the other way, +z.
    static std::shared_ptr<Mesh> Quad(bool towardCamera = true) {
        auto mesh = Mesh::Create("quad");
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        if (towardCamera)
            mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        else
            mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateNormals();
        return mesh;
    }
    // A new object at the point, uniformly scaled, showing the mesh with the material.
    static MeshRenderer& Place(Scene& scene, const std::string& name, std::shared_ptr<Mesh> mesh,
                               std::shared_ptr<Material> material, Vec3 at, float size) {
        SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetLocalScale(Vec3(size));
        object.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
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

protected:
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
