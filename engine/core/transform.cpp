/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * Setters write local values and mark the subtree dirty; the next read through LocalToWorld
 * rebuilds the matrix and rotation, cleaning dirty ancestors on the way up. World setters convert
 * into the parent's space and go through the local ones. Parent and child links are raw pointers
 * that must be kept in step on both sides, and changing the parent also refreshes the active
 * state.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"

namespace engine {

void Transform::MarkDirty() {
    ++version;
    // A dirty transform always has dirty descendants, so an already dirty subtree needs no walk.
    if (dirty) return;
    dirty = true;
    for (Transform* child : children) child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition = p;
    dirty = false;  // force the walk: the cached world values below may be current
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation = glm::normalize(q);
    dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale = s;
    dirty = false;
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty) {
        // Points are scaled first, then rotated, then moved: with scale 2, no rotation and
        // position (5, 0, 0), local (1, 0, 0) becomes (7, 0, 0).
        Mat4 local = glm::translate(Mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
        local = glm::scale(local, localScale);
        if (parent) {
            localToWorld = parent->LocalToWorld() * local;
            worldRotation = glm::normalize(parent->Rotation() * localRotation);
        } else {
            localToWorld = local;
            worldRotation = localRotation;
        }
        dirty = false;
    }
    return localToWorld;
}

Mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
    // Called for its side effect: it brings worldRotation up to date.
    LocalToWorld();
    return worldRotation;
}

void Transform::SetPosition(Vec3 world) {
    // With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2, 0,
    // 0).
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * Vec4(world, 1.0f)) : world);
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    SetRotation(LookRotation(target - Position(), up));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    // IsChildOf counts the transform itself, so this refuses both self-parenting and cycles.
    if (newParent && newParent->IsChildOf(*this)) return;
    // World values are read before the detach, as they depend on the old parent.
    const Vec3 worldPosition = Position();
    const Quat worldRotationNow = Rotation();
    const Vec3 worldScale = LossyScale();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (keepWorld) {
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale gives 0
        // instead of a division by zero.
        localScale = Vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                          parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                          parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f);
        // These setters mark the subtree dirty, which also covers the localScale written directly
        // above.
        SetRotation(worldRotationNow);
        SetPosition(worldPosition);
    } else {
        dirty = false;
        MarkDirty();
    }
    Object().RefreshActivation();
}

int Transform::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped against the list without this transform: moving A to index 2 in A, B, C leaves B, C,
    // and inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The size still counts this transform, so it is one too high and SetSiblingIndex clamps it to
    // the end.
    SetSiblingIndex(parent ? static_cast<int>(parent->children.size()) : 0);
}

}  // namespace engine
