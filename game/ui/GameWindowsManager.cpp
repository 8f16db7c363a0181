/*
 * Links play events and button clicks to windows that are made on first use and reused afterwards.
 * An opener gets its window through Lazy, fills it where needed and opens it; work that must
 * follow the close is handed to OnceOnClose. Cages and gates are held by their open window and
 * also listed here, so that either the close or the manager's destruction lets them go. Requests
 * to refresh the button signs only set a flag, which Update acts on in a later frame.
 */
#include "game/ui/GameWindowsManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gates/LevelGates.h"
#include "game/infrastructure/GameSounds.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/collection/PetCollection.h"
#include "game/progression/PlayerUpgrades.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/windows/EvolutionCompleteWindow.h"
#include "game/ui/windows/LevelGatesWindow.h"
#include "game/ui/windows/PetCollectionWindow.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "game/ui/windows/PurchaseEvents.h"
#include "game/ui/windows/UnblockPetWindow.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::Windows {

using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetCollection;
using Gameplay::Characters::PetRecord;
using Gameplay::Objects::LevelGates;
using Gameplay::Resources::ResourceHandler;

namespace {

// Gives back an owned string, so the stored settings do not depend on the caller's text.
std::string OrDefault(const std::string& name, std::string_view fallback) {
    return name.empty() ? std::string(fallback) : name;
}

} // namespace

void GameWindowsManager::Setup(const Parts& parts, std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> playerUpgrades,
                               Settings settings) {
    // With no parent given, this stays null and the windows are instantiated without one.
    _gameWindowsParent = parts.gameWindowsParent ? &parts.gameWindowsParent->GetSceneObject() : nullptr;
    _mainHud = parts.mainHud;
    _upgradesButton = parts.upgradesButton;
    _collectionButton = parts.collectionButton;
    _petTeamView = parts.petTeamView;
    _playerUpgrades = std::move(playerUpgrades);
    settings.upgradesViewTemplate = OrDefault(settings.upgradesViewTemplate, PlayerUpgradesView::kTemplateName);
    settings.collectionWindowTemplate = OrDefault(settings.collectionWindowTemplate, PetCollectionWindow::kTemplateName);
    settings.unblockPetWindowTemplate = OrDefault(settings.unblockPetWindowTemplate, UnblockPetWindow::kTemplateName);
    settings.petInfoWindowTemplate = OrDefault(settings.petInfoWindowTemplate, PetInfoWindow::kTemplateName);
    settings.evolutionCompleteWindowTemplate =
        OrDefault(settings.evolutionCompleteWindowTemplate, EvolutionCompleteWindow::kTemplateName);
    settings.levelGatesWindowTemplate = OrDefault(settings.levelGatesWindowTemplate, LevelGatesWindow::kTemplateName);
    _settings = std::move(settings);
}

// ---------------------------------------------------------------- lifecycle

void GameWindowsManager::Awake() {
    Singleton::Awake();
    if (auto* button = _upgradesButton.Get()) Listen(button->OnClick, this, &GameWindowsManager::OpenUpgradesWindow);
    if (auto* button = _collectionButton.Get()) Listen(button->OnClick, this, &GameWindowsManager::OpenCollectionWindow);
    if (auto* view = _petTeamView.Get()) Listen(view->ClickToPet, this, &GameWindowsManager::OpenPetInfoWindow);
}

void GameWindowsManager::Start() {
    // The events below report changes only, so the signs need this first look to be right from the
    // start.
    CheckWindowsAvailable();
    if (PetCollection* collection = PetCollection::Instance()) {
        Listen(collection->OnPetAddedToTeam, this, &GameWindowsManager::TeamPetAdded);
        Listen(collection->OnPetRemovedFromTeam, this, &GameWindowsManager::TeamPetRemoved);
    }
    Listen(ResourceHandler::OnValueChanged, this, &GameWindowsManager::BalanceChanged);
    // The cage and gate events belong to their classes rather than to single objects, so one
    // connection covers every cage and gate, including those made later.
    Listen(PetCage::OnOpen, this, &GameWindowsManager::CageOpened);
    Listen(LevelGates::OnOpen, this, &GameWindowsManager::GatesOpened);
}

void GameWindowsManager::OnDestroy() {
    // No window is left to close for them: their shows go on.
    for (const auto& waiting : _waitingCages) {
        // Sets the same flag as the window's close handler. Without it, a cage still waiting would
        // never be told to go on once the manager is gone.
        if (PetCage* cage = waiting.Get()) cage->OpenProcessComplete = true;
    }
    _waitingCages.clear();
    for (const auto& waiting : _waitingGates) {
        if (LevelGates* gates = waiting.Get()) gates->SetOpenComplete();
    }
    _waitingGates.clear();
    Singleton::OnDestroy();
}

void GameWindowsManager::Update() {
    // A request made in frame 100 is passed over by an Update in frame 100 and served in frame
    // 101. However many changes one frame brings, they cost a single check.
    if (!_checkDue || GetWorld().GetTime().frameCount <= _checkAskedFrame) return;
    _checkDue = false;
    CheckWindowsAvailable();
}

// ---------------------------------------------------------------- signs

void GameWindowsManager::CheckWindowsAvailable() {
    // Without upgrades or a collection the sign is switched off rather than left as it was.
    if (auto* button = _upgradesButton.Get()) button->AvailableChanged(_playerUpgrades && _playerUpgrades->CheckUpgradeAvailable());
    const PetCollection* collection = PetCollection::Instance();
    if (auto* button = _collectionButton.Get()) button->AvailableChanged(collection && collection->CheckCellAvailable());
}

void GameWindowsManager::StartCheckWindowsAvailable() {
    _checkDue = true;
    _checkAskedFrame = GetWorld().GetTime().frameCount;
}

void GameWindowsManager::BalanceChanged(Infrastructure::Enums::ResourceType type, int) {
    if (type != Infrastructure::Enums::ResourceType::Alien) StartCheckWindowsAvailable();
}

// ---------------------------------------------------------------- windows

template <typename T>
T* GameWindowsManager::Lazy(Engine::Ref<T>& slot, const std::string& templateName, bool& made) {
    // `made` is true only on the call that creates the window, so callers can do one-time setup
    // such as Init or Listen without repeating it. If a kept window has been destroyed, its slot
    // reads null and the next call makes a new one, with `made` true again. The result is null
    // when the template cannot be instantiated or lacks the component, and then the slot stays
    // empty.
    made = false;
    if (T* window = slot.Get()) return window;
    Engine::SceneObject* parent = _gameWindowsParent.Get();
    Engine::SceneObject* object = GetWorld().Instantiate(templateName, parent ? &parent->GetTransform() : nullptr);
    T* window = object ? object->GetComponent<T>() : nullptr;
    if (!window) return nullptr;
    slot = window;
    window->Hide();
    made = true;
    return window;
}

PlayerUpgradesView* GameWindowsManager::GetPlayerUpgradesView() const { return _upgradesView.Get(); }
PetCollectionWindow* GameWindowsManager::GetCollectionWindow() const { return _collectionWindow.Get(); }
PetInfoWindow* GameWindowsManager::GetPetInfoWindow() const { return _petInfoWindow.Get(); }
EvolutionCompleteWindow* GameWindowsManager::GetEvolutionCompleteWindow() const { return _evolutionCompleteWindow.Get(); }
UnblockPetWindow* GameWindowsManager::GetUnblockPetWindow() const { return _unblockPetWindow.Get(); }
LevelGatesWindow* GameWindowsManager::GetLevelGatesWindow() const { return _levelGatesWindow.Get(); }

// The order of the list decides the answer when several windows are open: with the evolution
// result over the pet information window, the result is returned. A window added to this class
// needs a place here that matches how it is stacked.
InGameWindow* GameWindowsManager::OpenWindow() const {
    // The freed-pet, gate and evolution windows stand over the others.
    for (InGameWindow* window : std::initializer_list<InGameWindow*>{_unblockPetWindow.Get(), _levelGatesWindow.Get(),
                                                                     _evolutionCompleteWindow.Get(),
                                                                     _petInfoWindow.Get(), _collectionWindow.Get(),
                                                                     _upgradesView.Get()}) {
        if (window && window->IsOpen()) return window;
    }
    return nullptr;
}

void GameWindowsManager::OpenUpgradesWindow() {
    bool made = false;
    PlayerUpgradesView* view = Lazy(_upgradesView, _settings.upgradesViewTemplate, made);
    if (!view) return;
    // The upgrades object is shared and set once in Setup, so handing it to a newly made window is
    // enough; later openings reuse it.
    if (made) view->Init(_playerUpgrades);
    view->Open();
}

void GameWindowsManager::OpenCollectionWindow() {
    bool made = false;
    if (PetCollectionWindow* window = Lazy(_collectionWindow, _settings.collectionWindowTemplate, made)) window->Open();
}

void GameWindowsManager::OnceOnClose(InGameWindow& window, std::function<void()> handler) {
    // The wait ends itself when it runs; the manager's end or the window's ends it too.
    std::erase_if(_closeWaits, [](const auto& wait) { return !*wait; });
    // The connection is allocated before Connect so that the handler can find and end it. The
    // handler holds it weakly, because a strong pointer would make the connection keep itself
    // alive; `_closeWaits` is the owner. A wait that has run stays in that list until the next
    // call sweeps it out.
    auto wait = std::make_shared<Engine::Connection>();
    *wait = window.OnClose.Connect([once = std::weak_ptr<Engine::Connection>(wait), handler = std::move(handler)] {
        // Ended before the handler runs, so that a close raised from inside the handler does not
        // run it a second time.
        if (auto ending = once.lock()) ending->Disconnect();
        handler();
    });
    _closeWaits.push_back(std::move(wait));
}

void GameWindowsManager::ShowMainHud(bool show) {
    Engine::UI::CanvasGroup* hud = _mainHud.Get();
    if (!hud) return;
    if (show) {
        Extensions::CanvasGroupExtension::Show(*hud, 0.0f);
    } else {
        Extensions::CanvasGroupExtension::Hide(*hud, 0.0f);
    }
}

void GameWindowsManager::OpenUnblockPetWindowWindow(PetCage& cage) {
    bool made = false;
    UnblockPetWindow* window = Lazy(_unblockPetWindow, _settings.unblockPetWindowTemplate, made);
    // Leaving here, before the cage is told to wait, lets its show run on when there is no window
    // whose close could release it.
    if (!window) return;
    // The window is reused from cage to cage, so it is filled anew before each opening.
    window->Init(cage.GetPetSpawnData());
    window->Open();
    cage.WaitForOpenProcess();
    std::erase_if(_waitingCages, [](const auto& waiting) { return !waiting; });
    _waitingCages.emplace_back(&cage);
    // The cage may be destroyed while the window is open, so the handler keeps references it can
    // test instead of raw pointers.
    Engine::Ref<PetCage> opening(&cage);
    Engine::Ref<GameWindowsManager> self(this);
    // Each cage adds its own wait. If a second one bursts while the window is still open, one
    // close releases both.
    OnceOnClose(*window, [opening, self] {
        if (PetCage* closed = opening.Get()) closed->OpenProcessComplete = true;
        if (GameWindowsManager* manager = self.Get()) {
            // Takes out this cage along with any that were destroyed, so OnDestroy deals only with
            // cages still waiting.
            std::erase_if(manager->_waitingCages, [&opening](const auto& waiting) { return !waiting || waiting == opening; });
            manager->ShowMainHud(true);
        }
    });
    ShowMainHud(false);
}

// Follows the same steps as the freed-pet window, except that this window is given no data about
// the gate. Here too the gate is told to wait only once a window exists to release it.
void GameWindowsManager::OpenLevelGatesWindow(LevelGates& gates) {
    bool made = false;
    LevelGatesWindow* window = Lazy(_levelGatesWindow, _settings.levelGatesWindowTemplate, made);
    if (!window) return;
    window->Open();
    gates.WaitForWindow();
    std::erase_if(_waitingGates, [](const auto& waiting) { return !waiting; });
    _waitingGates.emplace_back(&gates);
    Engine::Ref<LevelGates> opening(&gates);
    Engine::Ref<GameWindowsManager> self(this);
    OnceOnClose(*window, [opening, self] {
        // Reports the end through the gate's own method, the same one OnDestroy uses for gates
        // still waiting.
        if (LevelGates* closed = opening.Get()) closed->SetOpenComplete();
        if (GameWindowsManager* manager = self.Get()) {
            std::erase_if(manager->_waitingGates, [&opening](const auto& waiting) { return !waiting || waiting == opening; });
            manager->ShowMainHud(true);
        }
    });
    ShowMainHud(false);
}

void GameWindowsManager::OpenPetInfoWindow(const PetRecord& record) {
    PetCollection* collection = PetCollection::Instance();
    // When the setting is on, a missing collection counts as "cannot evolve" and the click does
    // nothing.
    if (_settings.checkCanEvolution && (!collection || !collection->CanEvolution(record))) return;
    bool made = false;
    PetInfoWindow* window = Lazy(_petInfoWindow, _settings.petInfoWindowTemplate, made);
    if (!window) return;
    // Connected only for a newly made window; connecting at every opening would run TryUpgradePet
    // several times for one press, and so could buy several levels.
    if (made) Listen(window->OnTryUpgrade, this, &GameWindowsManager::TryUpgradePet);
    window->Init(record);
    window->Open();
}

void GameWindowsManager::TryUpgradePet(const PetRecord& record) {
    PetCollection* collection = PetCollection::Instance();
    if (!collection || !record) return;
    // The close handler below runs after this call has returned, so it captures this copy and not
    // the caller's reference.
    const PetRecord kept = record;
    // A pet that can evolve is offered the evolution only: short of its price nothing is bought.
    if (collection->CanEvolution(kept)) {
        // A refused evolution ends here, so it does not fall through to the level-up below.
        if (!collection->TryEvolution(kept, false)) return;
        OpenEvolutionCompleteWindow(kept);
        Infrastructure::GameSounds::Play(Infrastructure::SoundCue::Purchase);
        PurchaseEvents::OnPetEvolved.Raise();
        EvolutionCompleteWindow* result = _evolutionCompleteWindow.Get();
        // With no result window there is no close to wait for, so the evolution is completed at
        // once. Otherwise it would be paid for and never finished.
        if (!result) {
            collection->EvolutionComplete(kept);
            return;
        }
        Engine::Ref<GameWindowsManager> self(this);
        // EvolutionComplete is put off until the player closes the result, and the information
        // window is closed just before it, so it does not stay open on the pet as it was.
        OnceOnClose(*result, [self, kept] {
            GameWindowsManager* manager = self.Get();
            if (!manager) return;
            if (PetInfoWindow* info = manager->_petInfoWindow.Get()) info->Close();
            if (PetCollection* pets = PetCollection::Instance()) pets->EvolutionComplete(kept);
        });
        return;
    }
    // A level-up that fails leaves the view, the sound and the event untouched.
    if (!collection->TryUpLevel(kept)) return;
    // The window may be absent, as this method is public and can be called without it; the sound
    // and the event follow either way.
    if (PetInfoWindow* info = _petInfoWindow.Get()) {
        info->UpdateView(kept, false);
        info->UpgradeStatAnimate();
    }
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::Purchase);
    PurchaseEvents::OnPetLevelUp.Raise();
}

void GameWindowsManager::OpenEvolutionCompleteWindow(const PetRecord& record) {
    bool made = false;
    EvolutionCompleteWindow* window = Lazy(_evolutionCompleteWindow, _settings.evolutionCompleteWindowTemplate, made);
    if (!window) return;
    // Filled on every call, since the same window serves one evolution after another.
    window->Init(record);
    window->Open();
}

} // namespace UI::Windows
