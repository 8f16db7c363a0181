// The targets that lead through the windows: the upgrades window's row, the pet information window's
// upgrade button and the team strip's pet that can be levelled up, on the play HUD as the game makes it.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/tutorials/TutorialUIProvider.h"
#include "game/tutorials/pointers/BlackoutDemonstrator.h"
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"
#include "game/tutorials/targets/PlayerUpgradeTarget.h"
#include "game/tutorials/targets/TapTarget.h"
#include "game/tutorials/targets/UpgradePetTarget.h"
#include "game/tutorials/targets/WaitPetUpgradeTarget.h"
#include "game/ui/MyButton.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "tests/game/ui/WindowsScene.h"

namespace {

using namespace Gameplay::Tutorials;
using CollectionTesting::SmallPet;
using Infrastructure::PetType;
using ResourceType = Infrastructure::Enums::ResourceType;

// Fixture on top of the window scene. One provider is made on the first call and shared by later
// targets of the same test, while each target gets its own step object and its own hand.
class WindowTargets : public UI::Testing::WindowsScene {
protected:
    // Wires a target as a step: the step object carries the target and the hand hangs below it.
    // The provider takes the manager that is set at the first call, so the tests call Build before
    // this. The target is not started here; each test calls OnStart itself.
    template <typename Target>
    Target& Make() {
        Engine::SceneObject& step = world.CreateObject("Step");
        if (!_provider) {
            _provider = &world.CreateObject("Provider").AddComponent<TutorialUIProvider>();
            _provider->SetGameWindowsManager(manager);
        }
        TapTarget& hand = world.CreateObject("Hand", &step.GetTransform()).AddComponent<TapTarget>();
        // Hand() answers for the latest target made, so a test has to read it before it makes
        // another one.
        _hand = &hand;
        auto& target = step.AddComponent<Target>();
        // PlayerUpgradeTarget's Setup takes a third argument, the row to lead to. With if
        // constexpr the branch not taken is not instantiated, so the two-argument call is never
        // compiled for it, nor the three-argument one for the others.
        if constexpr (std::is_same_v<Target, PlayerUpgradeTarget>) {
            target.Setup(_provider, &hand, 1);
        } else {
            target.Setup(_provider, &hand);
        }
        return target;
    }
    TapTarget* Hand() const { return _hand; }

private:
    TutorialUIProvider* _provider = nullptr;
    TapTarget* _hand = nullptr;
};

TEST_F(WindowTargets, PlayerUpgradeDarkensItsRowAndCompletesOnAPurchaseOrAtOnceWithoutTheWindow) {
    Build({SmallPet(PetType::GermanShepherd)});
    PlayerUpgradeTarget& early = Make<PlayerUpgradeTarget>();
    early.OnStart();
    Frames(2);
    EXPECT_TRUE(early.IsCompleted()) << "the window was never opened: nothing to wait for";

    manager->OpenUpgradesWindow();
    Frames(30);
    // Index 1 matches the 1 that Make hands to Setup; change one and the other must follow.
    UI::Windows::PlayerUpgradeElementView& row = *manager->GetPlayerUpgradesView()->ElementsView()[1];
    PlayerUpgradeTarget& target = Make<PlayerUpgradeTarget>();
    target.OnStart();
    Frames(2);
    EXPECT_FALSE(target.IsCompleted());
    ImageDemonstratorWithBlackout* overlay = BlackoutDemonstrator::Existing();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShown());
    // The order of the holes matters to the checks below: the row comes first, the close button
    // second.
    const std::vector<Engine::UI::Image*> holes = overlay->Masks();
    ASSERT_EQ(holes.size(), 2u) << "the row and the window's close button";
    EXPECT_EQ(holes[0]->GetSprite(), row.BackImage()->GetSprite()) << "the first hole is the row's background";
    const UI::Buttons::MyButton* close = manager->GetPlayerUpgradesView()->CloseButtons().at(0).Get();
    EXPECT_EQ(holes[1]->GetSprite(), close->GetImage()->GetSprite()) << "a player who cannot pay can still leave";
    EXPECT_EQ(Hand()->TargetTransform(), &row.UpgradeButton()->GetTransform()) << "the hand taps the row's button";

    // The meat comes only after the waiting state has been checked, so completion can be put down
    // to the purchase.
    Give(ResourceType::Meat, 500);
    Frames(2);
    Tap(*row.UpgradeButton());
    Frames(2);
    EXPECT_TRUE(target.IsCompleted()) << "bought";
    EXPECT_FALSE(overlay->IsShown()) << "the darkening lifts";
}

TEST_F(WindowTargets, UpgradePetCompletesWhenTheInformationWindowsButtonIsPressedOrItCloses) {
    Build({SmallPet(PetType::GermanShepherd)});
    // Money for the press pass, so that the window's button has something it can pay for.
    Give(ResourceType::Money, 1000);
    Frames(2);
    const Gameplay::Characters::PetRecord record = manager->GetPetTeamView()->OrderedElements().at(0)->Record();
    manager->OpenPetInfoWindow(record);
    Frames(30);
    UI::Windows::PetInfoWindow& window = *manager->GetPetInfoWindow();
    // The press has to come before the close: nothing reopens the window between the passes, and
    // the second pass still needs it open.
    for (const bool close : {false, true}) {
        UpgradePetTarget& target = Make<UpgradePetTarget>();
        target.OnStart();
        Frames(2);
        EXPECT_FALSE(target.IsCompleted()) << (close ? "close" : "press");
        EXPECT_EQ(Hand()->TargetTransform(), &window.UpgradeButton()->GetTransform());
        if (close) {
            window.Close();
        } else {
            Tap(*window.UpgradeButton());
        }
        Frames(2);
        EXPECT_TRUE(target.IsCompleted()) << (close ? "close" : "press");
    }
}

TEST_F(WindowTargets, WaitPetUpgradePointsAtTheFirstPetThatCanLevelUpAndCompletesWhenOneIsOpened) {
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman)});
    WaitPetUpgradeTarget& target = Make<WaitPetUpgradeTarget>();
    target.OnStart();
    Frames(150);
    EXPECT_EQ(target.Pointed(), nullptr) << "no pet can be paid for yet";
    // The target is not started again after the money arrives; it has to notice by itself that a
    // pet has become affordable.
    Give(ResourceType::Money, 100000);
    Frames(90);
    UI::Views::PetTeamElementView* first = manager->GetPetTeamView()->OrderedElements().at(0);
    ASSERT_TRUE(first->IsReadyToUpgrade());
    EXPECT_EQ(target.Pointed(), first);
    EXPECT_EQ(Hand()->TargetTransform(), &first->InfoButton()->GetTransform());
    EXPECT_FALSE(target.IsCompleted());
    // Taps the second pet although the hand points at the first, which shows that completion does
    // not depend on following the hand.
    Tap(*manager->GetPetTeamView()->OrderedElements().at(1)->InfoButton());
    Frames(2);
    EXPECT_TRUE(target.IsCompleted()) << "any pet opened from the strip";
    EXPECT_NE(manager->GetPetInfoWindow(), nullptr);
}

} // namespace
