#pragma once
// A cage in the level with a captive pet pleading behind its bars. Standing in the cage's trigger fills
// the bar above it; when it is full the pet hops out towards the player, the camera swings to it, the
// bars burst apart, and once the camera is back the pet joins the player's pets and the cage shrinks
// away. A placed cage stores its opened flag under "PET CAGE " + its save index and is gone at the next
// start once opened; a boss area's reward cage (Init) is never stored. The pet owner's cage trigger calls
// StartFill and EndFill; the window manager hears OnOpen. Level layouts place it as the "PetCage" template:
//   { "template": "PetCage", "id": "cage-1", "position": [4, 0, 6], "rotation": [0, 180, 0],
//     "parameters": { "saveIndex": 1, "petType": "Doberman", "petStage": "Small" } }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/ILevelParameters.h"
#include "game/pets/PetSpawnData.h"
#include "game/pets/cages/PetCagePart.h"

namespace Engine {
class Collider;
class SceneObject;
class Transform;
} // namespace Engine

namespace Infrastructure {
class BoolDataValueSavable;
}

namespace UI {
class ProgressBar;
}

namespace Gameplay::Characters {

class CaptivePet;
class PetOwner;

class PetCage : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    static constexpr std::string_view kSaveKeyPrefix = "PET CAGE ";
    static constexpr int kMaxSaveIndex = 100000;

    // The cage has burst (the new-pet window opens on it).
    static inline Engine::Event<PetCage&> OnOpen;
    // The whole opening is over: the pet has joined and the camera is back.
    Engine::Event<PetCage&> OnOpenComplete;

    // What the template's builder wires before the creation call runs.
    struct Parts {
        std::vector<PetCagePart> cageParts;          // the loose bars
        Engine::Transform* petPoint = nullptr;       // where the captive stands, facing its forward
        Engine::Collider* mainCollider = nullptr;    // the solid bars, on an object of their own
        Engine::Collider* trigger = nullptr;         // on the cage's own object
        UI::ProgressBar* progressBar = nullptr;
        Engine::Transform* showTargetPoint = nullptr;   // what the camera looks at during the show
    };
    struct Settings {
        float explodeForce = 300.0f;   // newtons on each bar for one physics step
        float explodeRadius = 5.0f;    // world units
        float fillTime = 3.0f;         // seconds standing in the cage to open it
        float destroyDelay = 3.0f;     // seconds before the opened cage shrinks
        float scaleTime = 0.3f;        // seconds of the shrink
        float delay = 0.0f;            // seconds before the camera swings to the pet
        float blendTime = 1.0f;        // seconds of each camera blend, and of each wait for one
        bool blockControl = false;     // the joystick is off during the camera show
    };

    // Facing turns per second, as a share of the remaining angle.
    static constexpr float kFacingRotationSpeed = 5.0f;
    // Seconds of the captive's hop towards the player.
    static constexpr float kHopTime = 0.3f;

    static std::string SaveKey(int saveIndex) { return std::string(kSaveKeyPrefix) + std::to_string(saveIndex); }

    PetCage();
    ~PetCage() override;

    void Setup(Parts parts, const Settings& settings);
    const Settings& GetSettings() const { return _settings; }

    // A boss area's reward, before the first frame: this pet, and the cage is never stored.
    void Init(const PetSpawnData& data);
    const PetSpawnData& GetPetSpawnData() const { return _petSpawnData; }
    bool IsSavable() const { return _savable; }
    int SaveIndex() const { return _saveIndex; }

    // The owner stands in the trigger: the bar fills over the fill time while the captive pleads and the
    // two turn to face each other; a full bar starts the opening, which calls `end` once the pet is out.
    // Nothing happens without a captive or once the opening has begun.
    void StartFill(PetOwner& owner, std::function<void()> end);
    // The owner left early: the bar and the captive's pose go back to rest.
    void EndFill();

    bool Opened() const { return _opened; }
    bool IsFilling() const { return _isFilling; }
    // Set by the window manager when the new-pet window closes.
    bool OpenProcessComplete = false;
    // Called by an OnOpen listener that shows the new-pet window: the show then waits, camera on the pet,
    // until OpenProcessComplete. Without one the show goes on at once.
    void WaitForOpenProcess() { _waitForOpenProcess = true; }
    bool IsWaitingForOpenProcess() const { return _waitForOpenProcess && !OpenProcessComplete; }

    // The captive model; null before the first frame and once the pet is free.
    CaptivePet* GetCaptivePet() const { return _pet.Get(); }
    const std::vector<PetCagePart>& CageParts() const { return _cageParts; }
    UI::ProgressBar* GetProgressBar() const { return _progressBar.Get(); }
    Engine::Transform* ShowTargetPoint() const;

    // "saveIndex" (0 to kMaxSaveIndex, required; the level check keeps it unique), "petType" and
    // "petStage" (member names) and "petState".
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Start() override;
    void OnDisable() override;

private:
    bool SpawnCaptive();
    void FillCompleted();
    void MovePet(const PetOwner& owner);
    Engine::Routine FacingProcess();
    Engine::Routine ShowProcess(std::function<void()> end);
    float ShowYaw() const;   // degrees: the show's view across the owner, the freed pet and the cage
    void BrokeCage();
    void Open();
    void AddPetToCollection();
    void ShrinkAway();
    void BlockControl(bool blocked);

    std::vector<PetCagePart> _cageParts;
    Engine::Ref<Engine::SceneObject> _petPoint;
    Engine::Ref<Engine::Collider> _mainCollider;
    Engine::Ref<Engine::Collider> _trigger;
    Engine::Ref<UI::ProgressBar> _progressBar;
    Engine::Ref<Engine::SceneObject> _showTargetPoint;
    Settings _settings;
    PetSpawnData _petSpawnData;
    bool _savable = true;
    int _saveIndex = 0;

    Engine::Ref<PetOwner> _owner;
    std::function<void()> _end;
    Engine::RoutineHandle _cameraRoutine;
    Engine::RoutineHandle _facingRoutine;
    Engine::Ref<CaptivePet> _pet;
    std::unique_ptr<Infrastructure::BoolDataValueSavable> _openedFlag;
    bool _released = false;   // the fill completed: the opening runs to its end
    bool _waitForOpenProcess = false;
    bool _controlBlocked = false;
    bool _opened = false;
    bool _isFilling = false;
};

} // namespace Gameplay::Characters
