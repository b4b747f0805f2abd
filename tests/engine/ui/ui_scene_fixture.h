#pragma once
// A headless scene with an overlay canvas and an event system, and the interface-building helper the
// game's own kit mirrors: a named rectangle on the interface layer, centred pivot, and a stretched
// rectangle filling its anchors' box.
#include <functional>

#include "engine/core/scene.h"
#include "engine/platform/headless/headless_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine::testing {

inline LayoutRect& MakeRect(Scene& scene, const char* name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax,
                            Vec2 position = Vec2(0.0f), Vec2 size = Vec2(100.0f)) {
    SceneObject& object = scene.CreateObject(name, &parent);
    object.SetLayer(InterfaceLayer);
    auto& rect = object.AddComponent<LayoutRect>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    if (glm::dot(anchorMax - anchorMin, anchorMax - anchorMin) >= 1e-10f) {
        rect.SetOffsetMin(Vec2(0.0f));
        rect.SetOffsetMax(Vec2(0.0f));
    }
    return rect;
}

// Both anchors at one point: the rectangle keeps its size.
inline LayoutRect& MakeAnchoredRect(Scene& scene, const char* name, Transform& parent, Vec2 anchor,
                                    Vec2 position, Vec2 size) {
    return MakeRect(scene, name, parent, anchor, anchor, position, size);
}

// Builds the scene on the first step; build receives the canvas's transform to hang things under.
class UiScene {
public:
    using Builder = std::function<void(Scene&, Transform& canvas)>;
    explicit UiScene(Builder build, int width = 1600, int height = 900)
        : driver(
              [build = std::move(build), this](Scene& scene) {
                  SceneObject& root = scene.CreateObject("Canvas");
                  root.SetLayer(InterfaceLayer);
                  canvas = &root.AddComponent<Canvas>();
                  scene.CreateObject("Event System").AddComponent<EventSystem>();
                  if (build) build(scene, root.GetTransform());
              },
              width, height) {
        driver.Step();
    }

    HeadlessDriver driver;
    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
