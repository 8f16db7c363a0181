#pragma once
// The device's haptic player as the vibration handler sees it: one call per pulse with the preset
// to play. A phone build wraps its haptics library; the desktop logs the pulse; tests record it.
#include <cstdint>

#include "game/infrastructure/EnumText.h"

namespace Infrastructure {

// The haptics library's preset patterns.
enum class HapticPreset : int32_t {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Selection,
    Failure,
    Success,
    Warning,
};

template <>
struct EnumTraits<HapticPreset> {
    using enum HapticPreset;
    static constexpr EnumMember<HapticPreset> Members[] = {
        {LightImpact, "LightImpact"}, {MediumImpact, "MediumImpact"}, {HeavyImpact, "HeavyImpact"},
        {RigidImpact, "RigidImpact"}, {SoftImpact, "SoftImpact"},     {Selection, "Selection"},
        {Failure, "Failure"},         {Success, "Success"},           {Warning, "Warning"},
    };
};

class IHapticsAdapter {
public:
    virtual ~IHapticsAdapter() = default;
    virtual void Play(HapticPreset preset) = 0;
};

} // namespace Infrastructure
