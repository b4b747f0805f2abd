#pragma once
// The world's conventions, on GLM: left-handed, y up, +z forward, +x right, the sea the plane y = 0.
// A bearing is measured from +z toward +x. Euler angles are degrees (pitch x, yaw y, roll z) composed as
// R = Ry * Rx * Rz. GLM's rotation matrices already turn +z toward +x for a positive yaw and tip +z down
// for a positive pitch, which is exactly this convention, so only the composition order is ours.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

inline const Vec3 WorldUp{0.0f, 1.0f, 0.0f};
inline const Vec3 WorldForward{0.0f, 0.0f, 1.0f};
inline const Vec3 WorldRight{1.0f, 0.0f, 0.0f};

// Horizontal unit direction of a bearing in radians: (sin θ, 0, cos θ).
Vec3 Bearing(float radians);
// Bearing in radians of a horizontal direction, in (-π, π]; 0 for +z.
float BearingOf(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);
// Euler angles in degrees, composed Ry * Rx * Rz.
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);
// Euler angles in degrees (each in [0, 360)) that Euler() maps back to the same rotation.
Vec3 EulerAngles(Quat rotation);
// A rotation whose +z is along forward and whose +y lies in the plane of forward and up. A zero forward
// gives the identity; an up parallel to forward falls back to a rotation from +z onto forward.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
// Spherical interpolation by the shorter arc; t is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
// Angle between two rotations in degrees.
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float InverseLerp(float a, float b, float value);
float SmoothStep(float from, float to, float t);

// v / |v| when |v| exceeds minLength, else the zero vector: callers name the threshold they rely on.
Vec3 NormalizedOr(Vec3 v, float minLength, Vec3 fallback = Vec3(0.0f));
Vec2 NormalizedOr(Vec2 v, float minLength, Vec2 fallback = Vec2(0.0f));
// The vector scaled down to length maxLength when longer.
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

}  // namespace engine
