#pragma once
// The scene's interface controller for the windows over play. It owns the HUD's window buttons and
// their "available" signs, makes each window the first time it is asked for (from its template,
// under the windows' parent, hidden at once) and keeps it, opens the freed-pet window when a cage
// bursts (hiding the HUD and holding the cage's show until the window closes), opens a pet's
// information window from the team strip, and turns that window's wish into a level-up or an
// evolution with its result window. A gate opening in play gets the gate window, which hides the HUD
// and holds the gate's camera show until it closes. The signs are looked at again on the frame after every balance
// change (but the caught aliens') and every change of the team.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/Singleton.h"
#include "game/pets/collection/PetRecord.h"

namespace Engine {
class SceneObject;
class Transform;
namespace UI {
class CanvasGroup;
}
} // namespace Engine

namespace Gameplay::Characters {
class Pet;
class PetCage;
class PetCollection;
class PlayerUpgrades;
} // namespace Gameplay::Characters

namespace Gameplay::Objects {
class LevelGates;
}

namespace UI::Buttons {
class InGameWindowButton;
}

namespace UI::Views {
class PetTeamView;
}

namespace UI::Windows {

class EvolutionCompleteWindow;
class InGameWindow;
class LevelGatesWindow;
class PetCollectionWindow;
class PetInfoWindow;
class PlayerUpgradesView;
class UnblockPetWindow;

class GameWindowsManager : public Infrastructure::Singleton<GameWindowsManager> {
public:
    struct Parts {
        Engine::Transform* gameWindowsParent = nullptr;   // every window made here goes under it
        Engine::UI::CanvasGroup* mainHud = nullptr;       // hidden while the freed-pet or gate window is open
        Buttons::InGameWindowButton* upgradesButton = nullptr;
        Buttons::InGameWindowButton* collectionButton = nullptr;
        Views::PetTeamView* petTeamView = nullptr;
    };
    struct Settings {
        std::string upgradesViewTemplate;
        std::string collectionWindowTemplate;
        std::string unblockPetWindowTemplate;
        std::string petInfoWindowTemplate;
        std::string evolutionCompleteWindowTemplate;
        std::string levelGatesWindowTemplate;
        bool checkCanEvolution = false;   // the information window opens only for pets that can evolve
    };
    // Before the creation call. Empty template names take the windows' own.
    void Setup(const Parts& parts, std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> playerUpgrades,
               Settings settings);

    // The windows made so far; null until first asked for.
    PlayerUpgradesView* GetPlayerUpgradesView() const;
    PetCollectionWindow* GetCollectionWindow() const;
    PetInfoWindow* GetPetInfoWindow() const;
    EvolutionCompleteWindow* GetEvolutionCompleteWindow() const;
    UnblockPetWindow* GetUnblockPetWindow() const;
    LevelGatesWindow* GetLevelGatesWindow() const;
    Views::PetTeamView* GetPetTeamView() const { return _petTeamView.Get(); }
    Buttons::InGameWindowButton* UpgradesButton() const { return _upgradesButton.Get(); }
    Buttons::InGameWindowButton* CollectionButton() const { return _collectionButton.Get(); }
    // The first window open now, or null: what a player would be looking at.
    InGameWindow* OpenWindow() const;

    void OpenUpgradesWindow();
    void OpenCollectionWindow();
    void OpenUnblockPetWindowWindow(Gameplay::Characters::PetCage& cage);
    // The gate's show waits until the window closes; the HUD is hidden meanwhile.
    void OpenLevelGatesWindow(Gameplay::Objects::LevelGates& gates);
    void OpenPetInfoWindow(const Gameplay::Characters::PetRecord& record);
    // The information window's button: an evolution for a pet that can evolve (nothing when it cannot
    // pay), else a level-up.
    void TryUpgradePet(const Gameplay::Characters::PetRecord& record);
    void OpenEvolutionCompleteWindow(const Gameplay::Characters::PetRecord& record);

    void CheckWindowsAvailable();
    // The signs are looked at on the next frame, once the frame's changes have landed.
    void StartCheckWindowsAvailable();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <typename T>
    T* Lazy(Engine::Ref<T>& slot, const std::string& templateName, bool& made);
    // Runs `handler` once, at the window's next close.
    void OnceOnClose(InGameWindow& window, std::function<void()> handler);
    void ShowMainHud(bool show);

    void BalanceChanged(Infrastructure::Enums::ResourceType type, int count);
    void TeamPetAdded(const Gameplay::Characters::PetRecord&, Gameplay::Characters::Pet&, int) { StartCheckWindowsAvailable(); }
    void TeamPetRemoved(const Gameplay::Characters::PetRecord&, Gameplay::Characters::Pet*) { StartCheckWindowsAvailable(); }
    void CageOpened(Gameplay::Characters::PetCage& cage) { OpenUnblockPetWindowWindow(cage); }
    void GatesOpened(Gameplay::Objects::LevelGates& gates) { OpenLevelGatesWindow(gates); }

    Engine::Ref<Engine::SceneObject> _gameWindowsParent;
    Engine::Ref<Engine::UI::CanvasGroup> _mainHud;
    Engine::Ref<Buttons::InGameWindowButton> _upgradesButton;
    Engine::Ref<Buttons::InGameWindowButton> _collectionButton;
    Engine::Ref<Views::PetTeamView> _petTeamView;
    std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> _playerUpgrades;
    Settings _settings;

    Engine::Ref<PlayerUpgradesView> _upgradesView;
    Engine::Ref<PetCollectionWindow> _collectionWindow;
    Engine::Ref<PetInfoWindow> _petInfoWindow;
    Engine::Ref<EvolutionCompleteWindow> _evolutionCompleteWindow;
    Engine::Ref<UnblockPetWindow> _unblockPetWindow;
    Engine::Ref<LevelGatesWindow> _levelGatesWindow;

    // Cages whose show waits for the freed-pet window: let go if the manager goes first.
    std::vector<Engine::Ref<Gameplay::Characters::PetCage>> _waitingCages;
    // Gates whose show waits for the gate window: let go likewise.
    std::vector<Engine::Ref<Gameplay::Objects::LevelGates>> _waitingGates;
    std::vector<std::shared_ptr<Engine::Connection>> _closeWaits;   // OnceOnClose's, until they run
    bool _checkDue = false;
    int _checkAskedFrame = 0;
};

} // namespace UI::Windows
