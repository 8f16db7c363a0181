#pragma once
// The panel's debug actions on the current level's character and the pet collection: add meat or
// owner experience, free a listed pet, evolve the whole team at once, clear every pet, switch the
// easy-fight mode, and the capture switches of the CreativeHelper.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/pets/PetSpawnData.h"

namespace Gameplay::Characters {
class PetCollection;
class PetOwner;
} // namespace Gameplay::Characters

namespace Infrastructure {
class LevelManagerController;
}

namespace Infrastructure::DevTools {

class DebugHelper : public Engine::Component {
public:
    struct Parts {
        LevelManagerController* levelManagerController = nullptr;   // the scene's when not set
        Gameplay::Characters::PetCollection* petCollection = nullptr;   // the scene's when not set
    };
    // Before the first frame.
    void Setup(const Parts& parts, std::vector<Gameplay::Characters::PetSpawnData> petSpawnDataList);

    const std::vector<Gameplay::Characters::PetSpawnData>& PetSpawnDataList() const { return _petSpawnDataList; }
    // The character of the level being played, or null.
    Gameplay::Characters::PetOwner* CurrentPetOwner() const;

    void AddMeatResource(int count);
    void AddPlayerExp(int count);
    void SpawnPet(int index);
    void UpgradeAllPetInTeam();
    void ClearAllPets();
    void SwitchEasyFightMode();
    void SwitchShowGUI();
    void SwitchShowHUD();

    void Start() override;

private:
    Gameplay::Characters::PetCollection* Collection() const { return _petCollection.Get(); }

    Engine::Ref<LevelManagerController> _levelManagerController;
    Engine::Ref<Gameplay::Characters::PetCollection> _petCollection;
    std::vector<Gameplay::Characters::PetSpawnData> _petSpawnDataList;
};

} // namespace Infrastructure::DevTools
