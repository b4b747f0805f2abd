/*
 * Maps points between the world, the view and the pixels of the camera's target, and finds the
 * main camera among the listed ones. World points pass through the view matrix, then the
 * projection, then the divide by w; the way back undoes these steps by hand instead of inverting
 * the matrices. Both ways read the same lens fields and target size, so a change to one must be
 * mirrored in the other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/screen.h"

namespace engine {

void Camera::Awake() {
    List(this);
}

void Camera::OnDestroy() {
    Unlist();
}

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (camera->IsActiveAndEnabled() && !camera->DestroyPending() &&
            camera->Object().Tag() == "MainCamera")
            return camera;
    return nullptr;
}

int Camera::PixelWidth() const {
    return target ? target->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return target ? target->Height() : Screen::Height();
}

float Camera::Aspect() const {
    const int h = PixelHeight();
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    const Mat4 placement = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Scale stays out so that view z is a distance in world units, which ScreenToWorldPoint relies
    // on when it applies only rotation and position.
    return glm::inverse(placement);
}

Mat4 Camera::ProjectionMatrix() const {
    const float n = nearClip;
    const float f = farClip;
    // Equal clip planes would otherwise divide by zero below.
    const float depthRange = f - n != 0.0f ? f - n : 1e-6f;
    Mat4 p(0.0f);
    if (orthographic) {
        const float halfHeight = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
        p[0][0] = 1.0f / (halfHeight * Aspect());
        p[1][1] = 1.0f / halfHeight;
        p[2][2] = 2.0f / depthRange;
        p[3][2] = -(f + n) / depthRange;
        p[3][3] = 1.0f;
    } else {
        const float focal = 1.0f / std::tan(0.5f * fieldOfView * DegToRad);
        p[0][0] = focal / Aspect();
        p[1][1] = focal;
        p[2][2] = (f + n) / depthRange;
        // Clip w becomes view z, so the later divide shrinks distant things; depth at z = n is
        // then -n / n = -1.
        p[2][3] = 1.0f;
        p[3][2] = -2.0f * f * n / depthRange;
    }
    return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = WorldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // Only a w near zero is replaced. Behind a perspective camera w stays negative and x and y
    // come out mirrored, which the returned z below zero reveals.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {0.5f * (clip.x / w) + 0.5f, 0.5f * (clip.y / w) + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Pixels become -1..1: x = 480 on a target 1920 wide gives -0.5.
    const float ndcX = 2.0f * screen.x / static_cast<float>(std::max(PixelWidth(), 1)) - 1.0f;
    const float ndcY = 2.0f * screen.y / static_cast<float>(std::max(PixelHeight(), 1)) - 1.0f;
    Vec3 view;
    if (orthographic) {
        view = {ndcX * orthographicSize * Aspect(), ndcY * orthographicSize, screen.z};
    } else {
        const float tanHalf = std::tan(0.5f * fieldOfView * DegToRad);
        // The view widens with distance: at 60 degrees and z = 10 its half height is about 5.77.
        view = {ndcX * tanHalf * Aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z};
    }
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    const Vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClip});
    return {nearPoint, NormalizedOr(farPoint - nearPoint, 1e-12f, GetTransform().Forward())};
}

}  // namespace engine
