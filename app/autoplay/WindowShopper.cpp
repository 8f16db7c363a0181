/*
 * Spends the player's resources through the game's own windows, one spaced tap at a time. With no
 * window open, Play asks NextErrand for a button worth opening; with one open, it asks AnswerFor
 * what to press inside and otherwise taps a close button. The window last seen, its tap count and
 * the frame counters carry over between calls, so Play has to see the window closed to begin the
 * rest before the next errand.
 */
#include "app/autoplay/WindowShopper.h"

#include <algorithm>
#include <string>

#include "app/autoplay/JoystickHand.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceHandler.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/MyButton.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/windows/EvolutionCompleteWindow.h"
#include "game/ui/windows/LevelGatesWindow.h"
#include "game/ui/windows/PetCollectionCell.h"
#include "game/ui/windows/PetCollectionItem.h"
#include "game/ui/windows/PetCollectionWindow.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "game/ui/windows/UnblockPetWindow.h"

namespace App {

using namespace UI::Windows;
using CellState = Gameplay::Characters::PetCollectionCellState;

namespace {

Engine::Vector2 ScreenCentre(const Engine::Component& target) {
    const auto corners = Engine::UI::RectTransform::Of(target.GetSceneObject()).GetWorldCorners();
    return Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

// The button if it is shown and can be pressed, otherwise null, which the callers treat as nothing
// to tap.
const Engine::Component* Live(const UI::Buttons::MyButton* button) {
    return button && button->GetSceneObject().IsActiveInHierarchy() && button->IsInteractable() ? button : nullptr;
}

// The price a cell for sale shows, against the balance the counters show.
bool CanPay(const PetCollectionCell& cell) {
    const Engine::UI::Text* label = cell.CostLabel();
    if (!label) return false;
    const std::string& text = label->GetText();
    // A label with anything but digits is refused before std::stoi, which would throw on text
    // without a leading number. "250" is a price, and a balance of exactly 250 pays it; "1.2K" is
    // not for sale here.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // Cells are sold for money.
    return Gameplay::Resources::ResourceHandler::GetResourceCount(Infrastructure::Enums::ResourceType::Money) >= std::stoi(text);
}

} // namespace

// A true answer also books the next slot, whether or not a tap follows, so ask it last, once a tap
// is otherwise possible. A yes on frame 100 means no until frame 100 + kTapEveryFrames.
bool WindowShopper::TapDue(Engine::World& world) {
    const int frame = world.GetTime().frameCount;
    if (frame < _nextTapFrame) return false;
    _nextTapFrame = frame + kTapEveryFrames;
    return true;
}

void WindowShopper::Tap(Engine::World& world, JoystickHand& hand, const Engine::Component& target) {
    hand.Tap(world, ScreenCentre(target));
}

// What to press inside an open window; null tells Play to close it.
const Engine::Component* WindowShopper::AnswerFor(InGameWindow& window) {
    // The cap makes the visit end even if a button stays live after every tap.
    if (_tapsInWindow >= kTapsPerWindow) return nullptr;
    if (auto* upgrades = dynamic_cast<PlayerUpgradesView*>(&window)) {
        for (const auto& row : upgrades->ElementsView()) {
            if (const PlayerUpgradeElementView* view = row.Get()) {
                if (const Engine::Component* button = Live(view->UpgradeButton())) return button;
            }
        }
        return nullptr;
    }
    if (auto* info = dynamic_cast<PetInfoWindow*>(&window)) return Live(info->UpgradeButton());
    if (auto* collection = dynamic_cast<PetCollectionWindow*>(&window)) {
        // While a replacement is under way no card or cell is chosen.
        if (collection->IsReplacing()) return nullptr;
        const auto cells = collection->Cells();
        const bool freeCell = std::any_of(cells.begin(), cells.end(), [](const PetCollectionCell* cell) {
            return cell->State() == CellState::Unlocked;
        });
        const auto cards = collection->CollectionCards();
        const auto shown = std::find_if(cards.begin(), cards.end(), [](const PetCollectionItem* card) {
            return card->GetSceneObject().IsActiveInHierarchy();
        });
        // Filling an unlocked cell comes before buying another. This returns even when the card's
        // button is not live, so no cell is bought while a free cell and a shown card exist.
        if (freeCell && shown != cards.end()) return Live((*shown)->MainButton());
        for (const PetCollectionCell* cell : cells) {
            if (cell->State() == CellState::AvailableToBuy && CanPay(*cell)) return Live(cell->ShownButton());
        }
        return nullptr;
    }
    return nullptr;
}

// Errands in order of preference: upgrades, the collection, then a pet ready to level up. keepMeat
// rules out just the first, keepMoney the other two. Play must have found the manager beforehand,
// as it is used here without a check.
const Engine::Component* WindowShopper::NextErrand(Thrift thrift) {
    GameWindowsManager* manager = _manager.Get();
    if (const Engine::Component* upgrades = manager->UpgradesButton();
        upgrades && !thrift.keepMeat && manager->UpgradesButton()->IsAvailableShown()) {
        return upgrades;
    }
    if (thrift.keepMoney) return nullptr;
    if (const Engine::Component* pets = manager->CollectionButton(); pets && manager->CollectionButton()->IsAvailableShown()) {
        return pets;
    }
    const UI::Views::PetTeamView* team = manager->GetPetTeamView();
    if (!team) return nullptr;
    // The first ready pet in the strip's order, found without building the ordered list every frame.
    const UI::Views::PetTeamElementView* first = nullptr;
    int firstIndex = 0;
    for (const auto& [record, reference] : team->Elements()) {
        const UI::Views::PetTeamElementView* element = reference.Get();
        if (!element || !element->Record() || !element->IsReadyToUpgrade()) continue;
        const int index = element->GetTransform().GetSiblingIndex();
        // Keeps the lowest sibling index whatever order the elements come in: for 3, 1, 2 it takes
        // 3, replaces it with 1 and passes over 2.
        if (first && index >= firstIndex) continue;
        first = element;
        firstIndex = index;
    }
    return first ? Live(first->InfoButton()) : nullptr;
}

// True means the hand is taken up with windows this frame, even if it merely waits; false means no
// manager, no errand, no leave to shop or a rest still running. mayShop and thrift govern new
// errands alone: a window that is already open is dealt with regardless.
bool WindowShopper::Play(Engine::World& world, JoystickHand& hand, bool mayShop, Thrift thrift) {
    if (!_manager) _manager = Engine::Ref<GameWindowsManager>(world.FindFirstObjectOfType<GameWindowsManager>());
    GameWindowsManager* manager = _manager.Get();
    if (!manager) return false;
    InGameWindow* window = manager->OpenWindow();
    if (!window) {
        // A window the errands went to has closed: the next errand waits a while, so a purchase that
        // does not happen is not tried again and again.
        if (_window) _restUntilFrame = world.GetTime().frameCount + kRestFrames;
        // Forgetting the window here makes the rest start once, on the first frame without it,
        // rather than being pushed back every frame.
        _window.Reset();
        _tapsInWindow = 0;
        if (!mayShop || world.GetTime().frameCount < _restUntilFrame) return false;
        const Engine::Component* errand = NextErrand(thrift);
        if (!errand) return false;
        // The stick is let go even when the tap is not due yet, so the character stands still
        // while it waits.
        hand.Release(world);
        if (TapDue(world)) Tap(world, hand, *errand);
        return true;
    }
    hand.Release(world);
    // One window may follow another with no closed frame between them, so a change of window also
    // restarts the tap count.
    if (window != _window.Get()) {
        _window = Engine::Ref<InGameWindow>(window);
        _tapsInWindow = 0;
    }
    // Its fade first: a window takes touches once it is fully shown.
    const Engine::UI::CanvasGroup* group = window->CanvasGroup();
    // Checked ahead of TapDue so that waiting for the fade does not use up a tap slot.
    if (group && !group->GetInteractable()) return true;
    if (!TapDue(world)) return true;
    // These windows get no purchase attempt and go straight to their close buttons.
    const bool answer = dynamic_cast<UnblockPetWindow*>(window) || dynamic_cast<LevelGatesWindow*>(window) ||
                        dynamic_cast<EvolutionCompleteWindow*>(window);
    const Engine::Component* target = answer ? nullptr : AnswerFor(*window);
    if (!target) {
        const auto& closers = window->CloseButtons();
        const auto close = std::find_if(closers.begin(), closers.end(), [](const auto& button) { return Live(button.Get()); });
        // With no close button live yet, the frame is still claimed and the search runs again at
        // the next tap slot.
        if (close == closers.end()) return true;
        target = close->Get();
    }
    ++_tapsInWindow;
    Tap(world, hand, *target);
    return true;
}

} // namespace App
