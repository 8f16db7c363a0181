#pragma once
// An alien area that holds a boss: when its aliens are all dead it drops a reward cage with a pet picked
// so that no pet repeats before every one has come out, and once that cage has been opened it counts
// down on a floating timer and brings the boss back. Without room for another pet, or with no rewards,
// it goes straight to the countdown. Level layouts place it as the "BossAlienArea" template, with the
// alien area's parameters plus the rewards and where their cage stands, relative to the area:
//   { "template": "BossAlienArea", "id": "boss", "position": [0, 0, 18],
//     "parameters": { "radius": 3, "spawnCooldown": 10, "autoSpawn": false,
//                     "aliensInArea": [{ "alienPrefab": "AlienAggressor", "maxAlienAtTime": 1 }],
//                     "rewards": [{ "petType": "Doberman", "petStage": "Default" }],
//                     "cageOffset": [0, 0, -4] } }
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/aliens/areas/AlienArea.h"
#include "game/infrastructure/RandomNoRepeat.h"
#include "game/pets/PetSpawnData.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class Text;
}
} // namespace Engine

namespace Gameplay::Characters {

class PetCage;

class BossAlienArea : public AlienArea {
public:
    static constexpr std::string_view kTemplateName = "BossAlienArea";
    static constexpr std::string_view kDefaultPetCagePrefab = "PetCage";
    static constexpr size_t kMaxRewards = 32;   // the pets a reward cage may hold, drawn one at a time

    // What the template's builder wires before the creation call runs.
    struct Parts {
        Engine::SceneObject* timer = nullptr;            // the countdown display, shown while it runs
        Engine::UI::Text* timerText = nullptr;
        Engine::Transform* petCageSpawnPoint = nullptr;  // the area's own transform when missing
    };

    static void RegisterTemplate();
    static Engine::SceneObject& Build(Engine::World& world);

    void SetParts(const Parts& parts);
    // Before the first frame; the level's parameters set them otherwise.
    void SetRewards(std::vector<PetSpawnData> rewards) { _petSpawnDataList = std::move(rewards); }
    void SetPetCagePrefab(std::string prefab) { _petCagePrefab = std::move(prefab); }

    const std::vector<PetSpawnData>& Rewards() const { return _petSpawnDataList; }
    // The reward cage standing on the field, null when none stands.
    PetCage* CurrentPetCage() const;
    Engine::Transform* PetCageSpawnPoint() const;
    int TimerCounter() const { return _timerCounter; }
    bool IsTimerShown() const;
    Engine::UI::Text* TimerText() const { return _timerText.Get(); }

    // The countdown from the area's SpawnCooldown, in whole seconds; the boss comes back at its end.
    void StartTimer();
    void HideTimer();
    void SetTimerText(int second);
    // Minutes (0 to 59) and seconds, two digits each: 75 reads "01:15".
    static std::string FormatTimer(int second);

    void OnAreaEmpty() override;
    // The area's own fields, "rewards" (at most kMaxRewards pets) and "cageOffset" (world units).
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool ShowsHealthAlways() const override { return true; }

private:
    void TrySpawnPetCage();
    void PetCageOpened(PetCage& cage);
    void ReleaseCurrentCage();
    void HideTimerObject();
    Engine::Routine Timer();

    Engine::Ref<Engine::SceneObject> _timer;
    Engine::Ref<Engine::UI::Text> _timerText;
    std::string _petCagePrefab = std::string(kDefaultPetCagePrefab);
    Engine::Ref<Engine::SceneObject> _petCageSpawnPoint;
    std::vector<PetSpawnData> _petSpawnDataList;
    int _timerCounter = 0;
    Engine::RoutineHandle _timerRoutine;
    Engine::Ref<PetCage> _currentPetCage;
    Engine::Connection _cageOpened;   // the current reward cage's
    Infrastructure::RandomNoRepeat _randomSpawnDataIndex;
};

} // namespace Gameplay::Characters
