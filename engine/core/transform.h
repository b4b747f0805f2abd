#pragma once
// Placement of a scene object: local position, rotation and scale under an optional parent, with the
// world matrix cached until something above changes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat q);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);
    Vec3 LocalEulerAngles() const { return EulerAngles(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 world, Quat rotation);
    // Product of the scales up the hierarchy (exact without skew).
    Vec3 LossyScale() const;

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    // Turns the object so its +z points at the target.
    void LookAt(Vec3 target, Vec3 up = WorldUp);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

    Transform* Parent() const { return parent; }
    // With keepWorld the object stays where it is on screen; without it the local values are kept.
    // A parent that is this transform or one of its descendants is refused.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* Child(int index) const { return children[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    // Increments whenever the world placement of this transform may have changed.
    unsigned Version() const { return version; }

private:
    friend class SceneObject;
    friend class Scene;
    void MarkDirty();
    void DetachFromParent();

    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Mat4 localToWorld{1.0f};
    mutable Quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty = true;
    unsigned version = 0;
};

}  // namespace engine
