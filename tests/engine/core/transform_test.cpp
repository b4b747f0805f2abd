/*
 * Checks how a parent's position, rotation and scale combine with a child's local values, in both
 * directions. The transforms come from objects in a bare scene, with no frames run. Reparenting
 * and the order of siblings are covered too, including the refusal of a parent that is its own
 * descendant.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"

using namespace engine;

namespace {
// The tolerance absorbs the rounding of the rotations' sines and cosines.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

TEST(Transform, ChildFollowsParentPlacement) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").GetTransform();
    Transform& child = scene.CreateObject("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 2});
    parent.SetPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2.0f));
    // Scale, then rotation, then position: (0, 0, 2) doubles to (0, 0, 4), the 90 degree yaw turns
    // +z into +x giving (4, 0, 0), and adding the parent's x of 10 gives 14.
    ExpectNear(child.Position(), {14, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.Right(), {0, 0, -1});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 2});
    ExpectNear(child.LossyScale(), Vec3(2.0f));
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalValues) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& kept = scene.CreateObject("kept").GetTransform();
    kept.SetPosition({5, 0, 3});
    kept.SetParent(&parent, true);
    ExpectNear(kept.Position(), {5, 0, 3});
    // The world offset from the parent is (0, 0, 3). The yawed parent's +x axis points along world
    // -z, so that offset reads as -3 on local x.
    ExpectNear(kept.LocalPosition(), {-3, 0, 0});
    Transform& local = scene.CreateObject("local").GetTransform();
    local.SetPosition({0, 0, 1});
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {0, 0, 1});
    // The local values are kept, so the object moves: one unit along the parent's +z, which is
    // world +x, from x = 5.
    ExpectNear(local.Position(), {6, 0, 0});
    // A cycle is refused.
    parent.SetParent(&kept);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST(Transform, SiblingOrder) {
    Scene scene;
    Transform& root = scene.CreateObject("root").GetTransform();
    Transform& a = scene.CreateObject("a", &root).GetTransform();
    Transform& b = scene.CreateObject("b", &root).GetTransform();
    Transform& c = scene.CreateObject("c", &root).GetTransform();
    a.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&b, &c, &a}));
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.Children(), (std::vector<Transform*>{&c, &b, &a}));
    // The order went from a b c to b c a, then to c b a.
    EXPECT_EQ(a.SiblingIndex(), 2);
}
