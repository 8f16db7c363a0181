#pragma once
// How getter and setter tweens carry their values: a float, Vector2, Vector3 or Color packed into
// four floats, and masks of the components a tween writes.
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine::Detail {

template <typename T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                         std::same_as<T, Color>;

// The components a tween writes; the others are read back from the target each time.
enum ComponentMask : std::uint8_t { MaskX = 1, MaskY = 2, MaskZ = 4, MaskW = 8, MaskAll = 15 };

template <TweenableValue T>
Vector4 PackValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) return {value, 0.0f, 0.0f, 0.0f};
    if constexpr (std::is_same_v<T, Vector2>) return {value.x, value.y, 0.0f, 0.0f};
    if constexpr (std::is_same_v<T, Vector3>) return {value.x, value.y, value.z, 0.0f};
    if constexpr (std::is_same_v<T, Color>) return {value.r, value.g, value.b, value.a};
}

template <TweenableValue T>
T UnpackValue(const Vector4& packed) {
    if constexpr (std::is_same_v<T, float>) return packed.x;
    if constexpr (std::is_same_v<T, Vector2>) return {packed.x, packed.y};
    if constexpr (std::is_same_v<T, Vector3>) return {packed.x, packed.y, packed.z};
    if constexpr (std::is_same_v<T, Color>) return {packed.x, packed.y, packed.z, packed.w};
}

} // namespace Engine::Detail
