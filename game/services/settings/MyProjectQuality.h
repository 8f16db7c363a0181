#pragma once
// Device start-up: at its first frame it sets 60 frames per second, logs the device model and,
// when the quality settings ask, keeps the screen from sleeping.
#include "engine/core/Component.h"
#include "game/services/settings/QualitySettingsData.h"

namespace Zorvane::Scripts::Settings {

class MyProjectQuality : public Engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    // Before the first frame.
    void Setup(const GameData::QualitySettingsData& data) { _data = data; }

    void Start() override;

private:
    GameData::QualitySettingsData _data;
};

} // namespace Zorvane::Scripts::Settings
