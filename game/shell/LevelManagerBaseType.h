#pragma once
// Which kind of level manager the game scene keeps: levels as template instances or as scenes.
#include <cstdint>

#include "game/infrastructure/EnumText.h"

namespace Infrastructure {

enum class LevelManagerBaseType : int32_t { Prefabs = 0, Scenes = 1 };

template <>
struct EnumTraits<LevelManagerBaseType> {
    using enum LevelManagerBaseType;
    static constexpr EnumMember<LevelManagerBaseType> Members[] = {{Prefabs, "Prefabs"}, {Scenes, "Scenes"}};
};

} // namespace Infrastructure
