#pragma once
// Completes when, after its start, a body whose object's layer is in its mask enters the trigger on the
// target's own object. Triggers entering it (the character's zones reach far) are not counted.
#include <cstdint>

#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class TriggerTarget : public TargetBase {
public:
    static constexpr std::uint32_t kEveryLayer = 0xffffffffu;

    void SetMask(std::uint32_t mask) { _mask = mask; }   // bit n: layer n
    std::uint32_t Mask() const { return _mask; }
    bool IsStarted() const { return _started; }

    void OnStart() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    std::string_view Kind() const override { return "Trigger"; }

private:
    std::uint32_t _mask = kEveryLayer;
    bool _started = false;
};

} // namespace Gameplay::Tutorials
