/*
 * Supplies the rotation, vector and easing arithmetic for the header's conventions. Euler composes
 * AngleAxis turns and EulerAngles takes them apart again; RotateTowards measures with Angle and
 * turns with Slerp. Degenerate input, such as a zero axis or equal InverseLerp ends, gets a fixed
 * result instead of a division by zero.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace engine {

Vec3 Bearing(float radians) {
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

float BearingOf(Vec3 direction) {
    // x comes first because a bearing runs from +z toward +x: (1, 0, 0) gives π/2. The y component
    // is ignored.
    return std::atan2(direction.x, direction.z);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const float length = glm::length(axis);
    if (length < 1e-9f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * DegToRad, axis / length);
}

Quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return AngleAxis(yaw, WorldUp) * AngleAxis(pitch, WorldRight) * AngleAxis(roll, WorldForward);
}

Quat Euler(Vec3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative remainder such as -1e-6 rounds to exactly 360 once 360 is added; this brings
    // it back to 0 and keeps the range half open.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}
}  // namespace

Vec3 EulerAngles(Quat q) {
    // For R = Ry * Rx * Rz the matrix entry m[2][1] (row 1, column 2 in GLM's column-major terms)
    // is -sin(pitch); yaw and roll follow from the neighbouring entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry just beyond 1, where asin would return NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw;
    float roll;
    // The entries read below all carry a factor cos(pitch), which fades to zero near ±90 degrees
    // and leaves their angles to noise. The limit is reached at a pitch of about 89.74 degrees.
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        // With no roll the first column is (cos yaw, 0, -sin yaw), which is what the yaw above is
        // taken from.
        roll = 0.0f;
    }
    return {Wrap360(pitch * RadToDeg), Wrap360(yaw * RadToDeg), Wrap360(roll * RadToDeg)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-9f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Vec3 f = forward / length;
    Vec3 right = glm::cross(up, f);
    const float rightLength = glm::length(right);
    if (rightLength < 1e-6f) return glm::rotation(WorldForward, f);
    right /= rightLength;
    const Vec3 trueUp = glm::cross(f, right);
    // The columns are the images of +x, +y and +z, so their order must stay right, up, forward.
    glm::mat3 basis(right, trueUp, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quat Slerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; a negative dot product means this pair would go the long way
    // round.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(glm::slerp(from, to, t));
}

float Angle(Quat a, Quat b) {
    // abs makes q and -q count as equal, and min keeps rounding from handing acos a value above 1.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * RadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The test for zero matters when maxDistance is negative, as the division below would
    // otherwise see a zero distance.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Eases in and out: 0.25 becomes -0.03125 + 0.1875 = 0.15625, while 0 and 1 stay put.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

Vec3 NormalizedOr(Vec3 v, float minLength, Vec3 fallback) {
    const float length = glm::length(v);
    // The comparison is strict, so even with minLength 0 a zero vector gets the fallback.
    return length > minLength ? v / length : fallback;
}

Vec2 NormalizedOr(Vec2 v, float minLength, Vec2 fallback) {
    const float length = glm::length(v);
    return length > minLength ? v / length : fallback;
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    const float length = glm::length(v);
    // (3, 4) with a limit of 2.5 is scaled by 0.5 to (1.5, 2).
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

}  // namespace engine
