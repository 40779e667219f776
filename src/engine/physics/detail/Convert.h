/*
 * Passes vectors, rotations and poses between the engine's math types and Bullet's; rotations
 * going to Bullet are brought to unit length on the way.
 */
#pragma once

#include "engine/core/math/Math.h"

#include <LinearMath/btTransform.h>

namespace rumble::Physics {

inline btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(const Quat& turn) { return btQuaternion(turn.x, turn.y, turn.z, turn.w).normalized(); }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quat FromBullet(const btQuaternion& turn) { return glm::dquat(turn.w(), turn.x(), turn.y(), turn.z()); }

// An infinity or a NaN in one component carries into the sum, so one test covers all three.
inline bool IsFinite(const Vec3& vector) { return std::isfinite(vector.x + vector.y + vector.z); }

}  // namespace rumble::Physics
