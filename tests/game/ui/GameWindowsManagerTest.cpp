/*
 * Drives the windows manager through whole flows: taps on HUD buttons, raised cage and gate events
 * and balance changes go in, and window state, label texts, fades and saved pet records are
 * checked. Build sets up the team for each test, and the manager makes a window when it is first
 * needed. Time moves only through Frames and Seconds, so a check right after a tap sees the
 * immediate effect and one after a wait sees the finished fade. Several events are static, so
 * raising one with a cage or gate reaches the manager without a real burst or opening.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/gates/LevelGates.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/Pet.h"
#include "game/pets/cages/CaptivePetTemplate.h"
#include "game/pets/cages/PetCage.h"
#include "game/ui/MyButton.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/windows/EvolutionCompleteWindow.h"
#include "game/ui/windows/LevelGatesWindow.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "game/ui/windows/UnblockPetWindow.h"
#include "game/widgets/popups/PopUp.h"
#include "tests/game/ui/WindowsScene.h"

namespace UI::Testing {
namespace {

using Gameplay::Characters::PetCage;
using Windows::PurchaseEvents;

float Alpha(const Windows::InGameWindow& window) { return window.CanvasGroup()->GetAlpha(); }

// Adds captive templates, cages and short ways to the HUD's fade and the strip's elements to the
// shared window scene.
class GameWindowsManagerTest : public WindowsScene {
protected:
    void SetUp() override {
        // The base scene is set up first; the captive templates are an addition to it.
        WindowsScene::SetUp();
        Gameplay::Characters::CaptivePetTemplate::RegisterTemplates();
    }

    // Finds the HUD by its object name, so that object must exist and carry a canvas group.
    float HudAlpha() const { return world.FindObjectByName("GameHud")->GetComponent<Engine::UI::CanvasGroup>()->GetAlpha(); }

    // A reward cage with its captive; only its burst is raised here.
    PetCage& Cage(PetType type) {
        PetCage& cage = world.CreateObject("Cage").AddComponent<PetCage>();
        cage.Init(PetAt(type, PetStage::Small, 0));
        return cage;
    }

    // Fetches the element afresh in the strip's present order. An index past the end throws from
    // at() instead of reading stray memory.
    Views::PetTeamElementView& Element(int index) { return *manager->GetPetTeamView()->OrderedElements().at(static_cast<std::size_t>(index)); }

    Engine::ScopedLogCapture _log;   // pools made on first use say so
};

TEST_F(GameWindowsManagerTest, TheFirstPressMakesTheUpgradesWindowHiddenThenFadesItInAndTheNextReusesIt) {
    Build({SmallPet(PetType::GermanShepherd)});
    // Asking for the window does not make it, so null here shows that Build alone created none.
    EXPECT_EQ(manager->GetPlayerUpgradesView(), nullptr) << "nothing is made before it is asked for";
    Tap(*manager->UpgradesButton());
    Windows::PlayerUpgradesView* window = manager->GetPlayerUpgradesView();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->ElementsView().front()->UpgradeButton()->IsInteractable(), false) << "initialised: nothing affordable";
    // A third of the way through the fade. The bounds of 0.1 and 0.9 are wide, so the check does
    // not depend on the exact curve.
    Seconds(0.1f);
    EXPECT_GT(Alpha(*window), 0.1f);
    EXPECT_LT(Alpha(*window), 0.9f) << "fading in over 0.3 s";
    EXPECT_FALSE(window->CanvasGroup()->GetInteractable()) << "touches wait for the fade";
    // Together with the first wait this makes 0.4 s, past the end of the 0.3 s fade.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(*window), 1.0f);
    EXPECT_TRUE(window->CanvasGroup()->GetInteractable());

    Tap(*window->CloseButtons().front());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Alpha(*window), 0.0f);
    Tap(*manager->UpgradesButton());
    // Comparing pointers proves reuse; a second window would have another address while the first
    // still exists.
    EXPECT_EQ(manager->GetPlayerUpgradesView(), window) << "the same window opens again";
    EXPECT_TRUE(window->IsOpen());
}

TEST_F(GameWindowsManagerTest, AFreedPetWindowHoldsTheCageAndHidesTheHudUntilItsCloseWhichRunsOnce) {
    Build({SmallPet(PetType::GermanShepherd)});
    PetCage& first = Cage(PetType::Doberman);
    // Stands in for the cage's own burst: the manager hears the event and opens the window within
    // this call, as the next checks need no frame.
    PetCage::OnOpen.Raise(first);
    Windows::UnblockPetWindow* window = manager->GetUnblockPetWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->NameLabel()->GetText(), "Doberman");
    EXPECT_TRUE(first.IsWaitingForOpenProcess()) << "the cage's show waits for the window";
    Seconds(0.4f);
    EXPECT_LT(HudAlpha(), 0.01f) << "the HUD is hidden while the window is open";

    Tap(*window->CloseButtons().front());
    EXPECT_TRUE(first.OpenProcessComplete) << "the close lets the cage go on at once";
    EXPECT_FALSE(first.IsWaitingForOpenProcess());
    // Shorter than the window's fade on purpose: the HUD must already be at full alpha while the
    // window is still partly visible.
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0f) << "the HUD is back";
    EXPECT_GT(Alpha(*window), 0.0f) << "while the window still fades out";

    // The handler went with that close: a later close lets only its own cage go.
    first.OpenProcessComplete = false;
    PetCage& second = Cage(PetType::JackRussellTerrier);
    PetCage::OnOpen.Raise(second);
    Seconds(0.4f);
    window->Close();
    EXPECT_TRUE(second.OpenProcessComplete);
    EXPECT_FALSE(first.OpenProcessComplete);

    // Two bursts before a close: both cages go on at the close.
    PetCage& third = Cage(PetType::GermanShepherd);
    PetCage& fourth = Cage(PetType::Doberman);
    PetCage::OnOpen.Raise(third);
    PetCage::OnOpen.Raise(fourth);
    window->Close();
    EXPECT_TRUE(third.OpenProcessComplete);
    EXPECT_TRUE(fourth.OpenProcessComplete);
}

TEST_F(GameWindowsManagerTest, AnOpeningGateWaitsForTheGateWindowWhoseButtonLetsItGoAndBringsTheHudBack) {
    Build({SmallPet(PetType::GermanShepherd)});
    auto& gate = world.CreateObject("Gate").AddComponent<Gameplay::Objects::LevelGates>();
    Gameplay::Objects::LevelGates::OnOpen.Raise(gate);
    Windows::LevelGatesWindow* window = manager->GetLevelGatesWindow();
    ASSERT_NE(window, nullptr);
    // The manager also reports the gate window as the one now open, not just as one that exists.
    EXPECT_EQ(manager->OpenWindow(), window);
    Seconds(0.4f);
    EXPECT_LT(HudAlpha(), 0.01f) << "the HUD is hidden while the window is open";
    EXPECT_FALSE(gate.OpenComplete()) << "the show waits for the window";

    Tap(*window->CloseButtons().front());
    EXPECT_TRUE(gate.OpenComplete());
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(HudAlpha(), 1.0f);

    // A manager going first (a restart mid-show) lets a waiting gate's camera come back.
    auto& next = world.CreateObject("NextGate").AddComponent<Gameplay::Objects::LevelGates>();
    Gameplay::Objects::LevelGates::OnOpen.Raise(next);
    EXPECT_FALSE(next.OpenComplete());
    // Destroys the manager while the second gate is still waiting, with no close in between. The
    // manager pointer must not be used after this.
    world.DestroyImmediate(static_cast<Engine::Component&>(*manager));
    EXPECT_TRUE(next.OpenComplete());
}

TEST_F(GameWindowsManagerTest, TheFreedPetWindowSaysWhereThePetGoes) {
    // Saved before Build, so that the team starts with three cells, two of them filled.
    Infrastructure::PlayerSavedData::SetUnblockedPetCellCount(3);
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::JackRussellTerrier)});
    PetCage::OnOpen.Raise(Cage(PetType::Doberman));
    EXPECT_EQ(manager->GetUnblockPetWindow()->ButtonLabel()->GetText(), "add to team");
    manager->GetUnblockPetWindow()->Close();
    // Fills the third and last cell, 2 + 1 = 3, so the next freed pet has no place in the team.
    collection->AddNewToTeam(PetType::Doberman, PetStage::Small, nullptr, false);
    PetCage::OnOpen.Raise(Cage(PetType::JackRussellTerrier));
    EXPECT_EQ(manager->GetUnblockPetWindow()->ButtonLabel()->GetText(), "add to collection") << "the team is full";
}

TEST_F(GameWindowsManagerTest, APetThatCanEvolveButCannotPayIsNeitherEvolvedNorLevelledUp) {
    // Level 5 reaches the small stage's evolution (50); 40 would pay a level-up (38) but not that.
    Build({PetAt(PetType::GermanShepherd, PetStage::Small, 5)});
    Give(ResourceType::Money, 40);
    Tap(*Element(0).InfoButton());
    Windows::PetInfoWindow* window = manager->GetPetInfoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(window->ActionLabel()->GetText(), "EVOLVE");
    EXPECT_EQ(window->CostLabel()->GetText(), "50");
    EXPECT_FALSE(window->UpgradeButton()->IsInteractable());

    const PetRecord record = window->Record();
    // Calls the manager directly, because the button is disabled and a tap would not test the
    // manager's own refusal.
    manager->TryUpgradePet(record);
    EXPECT_EQ(record->State->Level, 5);
    EXPECT_EQ(record->Stage, PetStage::Small);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 40) << "nothing was charged";
    EXPECT_EQ(manager->GetEvolutionCompleteWindow(), nullptr);

    // Brings the balance to 40 + 10 = 50, exactly the cost, so an equal balance is enough. The
    // window is not reopened in between.
    Give(ResourceType::Money, 10);
    EXPECT_TRUE(window->UpgradeButton()->IsInteractable()) << "the open window follows the balance";
}

TEST_F(GameWindowsManagerTest, AnEvolutionShowsItsResultWhoseCloseClosesTheInformationAndReplacesThePet) {
    Build({PetAt(PetType::GermanShepherd, PetStage::Small, 5)});
    Give(ResourceType::Money, 60);
    int evolutions = 0;
    // The event is static and the lambda refers to a local counter, so the token is kept to
    // unsubscribe before the counter goes out of scope.
    const auto token = PurchaseEvents::OnPetEvolved.Subscribe([&evolutions] { ++evolutions; });
    Tap(*Element(0).InfoButton());
    Seconds(0.4f);
    Windows::PetInfoWindow& info = *manager->GetPetInfoWindow();
    Tap(*info.UpgradeButton());
    Windows::EvolutionCompleteWindow* result = manager->GetEvolutionCompleteWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsOpen());
    EXPECT_EQ(evolutions, 1);
    // 60 less the evolution's cost of 50.
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 10);
    // 15 * 1.5 is 22.5, and the label shows it without the fraction.
    EXPECT_EQ(result->DamageLabel()->GetText(), "22") << "15 at level 5, times the grown stage's 1.5";
    // Lets the result window finish fading in, since touches wait for the fade, before its close
    // button is tapped.
    Seconds(0.4f);

    Tap(*result->CloseButtons().front());
    EXPECT_FALSE(info.IsOpen()) << "the information closes with the result";
    // The pet is replaced only after the configured delay, so the wait is that delay plus a
    // margin. The records are read afterwards because the evolved pet has a new stage.
    Seconds(config.EvolutionCompleteDelay() + 0.2f);
    const auto team = collection->TeamPets().Records();
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0]->Stage, PetStage::Default);
    EXPECT_EQ(team[0]->State->Level, 5);
    const auto elements = manager->GetPetTeamView()->OrderedElements();
    ASSERT_EQ(elements.size(), 1u);
    // The element must hold the same record as the team, not merely one with equal values.
    EXPECT_EQ(elements[0]->Record(), team[0]) << "the strip follows the replaced pet";
    PurchaseEvents::OnPetEvolved.Unsubscribe(token);
}

TEST_F(GameWindowsManagerTest, ALevelUpRefreshesTheWindowAndRaisesItsGainsOverTheLabels) {
    Build({PetAt(PetType::GermanShepherd, PetStage::Small, 2)});
    Give(ResourceType::Money, 100);
    Tap(*Element(0).InfoButton());
    Seconds(0.4f);
    Windows::PetInfoWindow& info = *manager->GetPetInfoWindow();
    // The label shows the present value and, in colour, what the next level adds: 12 at level 2,
    // then 13 at level 3.
    EXPECT_EQ(info.DamageLabel()->GetText(), "12 <color=#b4ff00>(+1)</color>");
    Tap(*info.UpgradeButton());
    EXPECT_EQ(info.PetLevel(), 3);
    EXPECT_EQ(info.DamageLabel()->GetText(), "13 <color=#b4ff00>(+1)</color>");
    EXPECT_EQ(info.HealthLabel()->GetText(), "130 <color=#b4ff00>(+10)</color>");
    std::vector<PopUps::UpgradeStatPopUp*> popUps;
    info.GetSceneObject().GetComponentsInChildren(popUps);
    ASSERT_EQ(popUps.size(), 2u);
    for (const PopUps::UpgradeStatPopUp* popUp : popUps) {
        // The order in which the pop-ups are found is not relied on; the parent label decides
        // which gain is expected, 10 for health or 1 for damage.
        const bool overHealth = popUp->GetTransform().GetParent() == &info.HealthLabel()->GetTransform();
        EXPECT_EQ(popUp->Label()->GetText(), overHealth ? "+10" : "+1") << "each gain rises over its own label";
    }
    Seconds(1.5f);
    // Emptied before the second search, so that pointers from the first one cannot be mistaken for
    // pop-ups still under the window.
    popUps.clear();
    info.GetSceneObject().GetComponentsInChildren(popUps);
    EXPECT_TRUE(popUps.empty()) << "back in their pool once risen";
}

TEST_F(GameWindowsManagerTest, SignsAreLookedAtOnTheFrameAfterABalanceChangeButNotForCaughtAliens) {
    Build({SmallPet(PetType::GermanShepherd)});
    Buttons::InGameWindowButton& upgrades = *manager->UpgradesButton();
    EXPECT_FALSE(upgrades.IsAvailableShown());
    Give(ResourceType::Meat, 10);
    // The change only asks for a look; the sign itself is updated on the next frame, which the
    // following step runs.
    EXPECT_FALSE(upgrades.IsAvailableShown()) << "not inside the change";
    Frames(1);
    EXPECT_TRUE(upgrades.IsAvailableShown()) << "the leash costs 10 meat";

    // The stored meat drops without a change event; a caught alien does not look again, the next meat change does.
    Engine::PlayerPrefs::SetInt("IntDataValue Meat", 0);
    ResourceHandler::LoadData(ResourceType::Meat);
    // The sign is now out of date, since the meat is gone. It stays lit through two frames, which
    // shows that the alien change caused no look.
    Give(ResourceType::Alien, 3);
    Frames(2);
    EXPECT_TRUE(upgrades.IsAvailableShown()) << "aliens never re-check the signs";
    // Adding nothing still raises the change event, so the sign is looked at again with the
    // balance left at 0.
    Give(ResourceType::Meat, 0);
    Frames(1);
    EXPECT_FALSE(upgrades.IsAvailableShown());

    // The team strip's badges follow the same rule.
    Views::PetTeamElementView& element = Element(0);
    EXPECT_FALSE(element.IsLevelUpShown());
    // The same trick the other way round: the money rises to 100 without an event, so the badge
    // stays hidden until a money change is raised.
    Engine::PlayerPrefs::SetInt("IntDataValue Money", 100);
    ResourceHandler::LoadData(ResourceType::Money);
    Give(ResourceType::Alien, 1);
    Frames(2);
    EXPECT_FALSE(element.IsLevelUpShown()) << "aliens leave the badges alone";
    Give(ResourceType::Money, 0);
    EXPECT_FALSE(element.IsLevelUpShown()) << "looked at on the next frame";
    Frames(1);
    EXPECT_TRUE(element.IsLevelUpShown());
    EXPECT_TRUE(element.IsReadyToUpgrade());
}

TEST_F(GameWindowsManagerTest, APetAtItsLastLevelShowsNoBadgeAndItsWindowTheCover) {
    Build({PetAt(PetType::GermanShepherd, PetStage::Ultra, 29)});
    // Far more than a level-up costs, so only the last level can be what keeps the badges hidden.
    Give(ResourceType::Money, 100000);
    Frames(2);
    EXPECT_FALSE(Element(0).IsLevelUpShown());
    EXPECT_FALSE(Element(0).IsEvolutionShown());
    Tap(*Element(0).InfoButton());
    Windows::PetInfoWindow& info = *manager->GetPetInfoWindow();
    EXPECT_TRUE(info.NoUpgradeCover()->IsActiveSelf());
    EXPECT_FALSE(info.UpgradeButton()->IsInteractable());
}

TEST_F(GameWindowsManagerTest, TheStripFollowsDeathAndRevivalOfATeamPet) {
    Build({SmallPet(PetType::GermanShepherd)});
    Views::PetTeamElementView& element = Element(0);
    Gameplay::Characters::Pet& pet = *element.ShownPet();
    // Raised by hand with current and full health, so the bar should show 25 / 100 = 0.25 without
    // any fight.
    pet.OnHealthChange.Raise(pet, 25.0f, 100.0f);
    EXPECT_FLOAT_EQ(element.HealthFill(), 0.25f);
    pet.OnDie.Raise(pet);
    EXPECT_TRUE(element.IsDeathCoverShown());
    // A revival hands the same element the new pet.
    Gameplay::Characters::Pet& revived = Spawn(PetType::GermanShepherd, PetStage::Small);
    collection->OnPetUpdatedInTeam.Raise(element.Record(), revived);
    EXPECT_EQ(&Element(0), &element);
    EXPECT_EQ(element.ShownPet(), &revived);
    EXPECT_FALSE(element.IsDeathCoverShown());
    EXPECT_FLOAT_EQ(element.HealthFill(), 1.0f);
    // If the element still listened to the old pet, the bar would fall to 10 / 100 = 0.1.
    pet.OnHealthChange.Raise(pet, 10.0f, 100.0f);
    EXPECT_FLOAT_EQ(element.HealthFill(), 1.0f) << "the old pet is no longer followed";
}

TEST_F(GameWindowsManagerTest, WhenAskedToTheInformationWindowOpensOnlyForAPetThatCanEvolve) {
    Build({PetAt(PetType::GermanShepherd, PetStage::Small, 4), PetAt(PetType::Doberman, PetStage::Small, 5)});
    Windows::GameWindowsManager::Settings settings;
    settings.checkCanEvolution = true;
    // A second manager beside the fixture's, with the evolution check switched on; its windows are
    // its own, so the null check below is not disturbed by the other manager.
    auto& picky = world.CreateObject("PickyManager").AddComponent<Windows::GameWindowsManager>();
    picky.Setup({}, nullptr, settings);
    const auto team = collection->TeamPets().Records();
    picky.OpenPetInfoWindow(team[0]);
    // Null rather than merely closed: the refusal comes before the window is even made.
    EXPECT_EQ(picky.GetPetInfoWindow(), nullptr) << "level 4 is below the stage's evolution at 5";
    picky.OpenPetInfoWindow(team[1]);
    ASSERT_NE(picky.GetPetInfoWindow(), nullptr);
    EXPECT_TRUE(picky.GetPetInfoWindow()->IsOpen());
}

} // namespace
} // namespace UI::Testing
