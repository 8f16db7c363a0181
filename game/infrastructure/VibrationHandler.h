#pragma once
// Plays at most one haptic pulse per frame: requests gather during the frame and, after the
// frame's regular work, the most important of them plays through the device's haptic player.
// Game code asks through MyVibration::Haptic, which honours the player's vibration setting.
#include <array>
#include <memory>
#include <vector>

#include "game/infrastructure/Enums.h"
#include "game/infrastructure/IHapticsAdapter.h"
#include "game/infrastructure/Singleton.h"

namespace Infrastructure {

class VibrationHandler : public Singleton<VibrationHandler> {
public:
    static constexpr const char* kObjectName = "[Vibration Handler]";

    VibrationHandler();
    // `order` ranks the types: a later position wins. Types left out rank below all listed ones.
    explicit VibrationHandler(std::vector<MyHapticTypes> order);
    ~VibrationHandler() override;

    // The handler: the remembered one, else the first found in the loaded scene, else a new
    // "[Vibration Handler]" object kept across scene changes. Null only when no world is alive.
    static VibrationHandler* Instance();

    // Queues a request for this frame.
    void AddVibration(MyHapticTypes type);
    // Replaces the haptic player (a logging one until then); null silences the handler.
    void SetAdapter(std::unique_ptr<IHapticsAdapter> adapter) { _adapter = std::move(adapter); }
    IHapticsAdapter* Adapter() const { return _adapter.get(); }

    void LateUpdate() override;

private:
    MyHapticTypes ChooseTypeOfFrame() const;
    int PriorityOf(MyHapticTypes type) const;

    std::vector<MyHapticTypes> _addedVibrationPerFrame;
    std::array<HapticPreset, 9> _overrideHapticsType;
    bool _isCanPlayVibro = false;
    std::vector<MyHapticTypes> _orderHaptic;
    std::unique_ptr<IHapticsAdapter> _adapter;
};

} // namespace Infrastructure
