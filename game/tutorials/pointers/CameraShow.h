#pragma once
// A one-time camera show of an object that appears for the first time: once the object is active, it is
// scaled from nothing while the camera target flies to it and back. A flag saved under "SHOW " + the
// object's identity (as "BoolDataValue SHOW <id>") keeps every object from being shown twice per save.
// Level layouts place it as the "CameraShow" template, naming the object shown:
//   { "template": "CameraShow", "id": "build-area-show", "parameters": { "target": "build-area" } }
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class World;
}

namespace Infrastructure {
class BoolDataValueSavable;
}

namespace Gameplay::Tutorials {

class CameraTarget;

class CameraShow : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kTemplateName = "CameraShow";
    static constexpr std::string_view kSaveKeyPrefix = "SHOW ";

    static inline Engine::Event<> OnStartShow;
    static inline Engine::Event<> OnEndShow;

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    // Before the first frame: the camera target (whose target is the object shown) and the identity.
    void Setup(CameraTarget* cameraTarget, std::string objectId);
    static std::string SaveKey(std::string_view objectId) { return std::string(kSaveKeyPrefix) + std::string(objectId); }
    bool IsShowing() const { return _routine.IsRunning(); }

    // "target": the id of a level object placed before it (required); "delay", "blendTime", "showDuration"
    // (seconds) and "blockControl" tune the camera.
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowRoutine();

    Engine::Ref<CameraTarget> _cameraTarget;
    std::string _objectId;
    std::unique_ptr<Infrastructure::BoolDataValueSavable> _shown;
    Engine::RoutineHandle _routine;
    bool _raisedStart = false;   // OnStartShow came, OnEndShow is owed
};

} // namespace Gameplay::Tutorials
