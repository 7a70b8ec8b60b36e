#pragma once

#include <cstdint>

namespace platform {

/// A body of the physics world, held by the `Rigidbody2D` that owns it.
enum class BodyId : uint32_t {};
/// A collider's place in the physics world, held by its `Collider2D`.
enum class ColliderId : uint32_t {};

inline constexpr BodyId noBody{UINT32_MAX};
inline constexpr ColliderId noCollider{UINT32_MAX};

} // namespace platform
