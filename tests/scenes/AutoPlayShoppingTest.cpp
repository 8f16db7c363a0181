// The built-in player spending through the windows of the real game scene, by tapping, once the balance
// can pay: the balance is granted here, as the economy that earns it grows elsewhere.
#include <gtest/gtest.h>

#include "app/autoplay/AutoPlayer.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/collection/PetCollection.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/windows/InGameWindow.h"
#include "game/ui/windows/PurchaseEvents.h"
#include "tests/scenes/PlayScene.h"

namespace Game::Testing {
namespace {

using Gameplay::Resources::ResourceHandler;
using ResourceType = Infrastructure::Enums::ResourceType;
using UI::Windows::PurchaseEvents;

class AutoPlayShopping : public PlayScene {
protected:
    // In each frame the player acts first and the world steps after, so its input is there for
    // that same frame. The cast drops any part of a frame left over.
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame);
        for (int frame = 0; frame < frames; ++frame) {
            _player.Play(*_world);
            Step();
        }
    }
    // One player for the whole test, so what it remembers carries over from frame to frame.
    App::AutoPlayer _player;
};

TEST_F(AutoPlayShopping, WithABalanceItBuysUpgradesAndLevelsPetsUpThroughTheWindowsAndClosesThem) {
    int upgrades = 0;
    int levelUps = 0;
    // Both handlers write to local counters by reference, so they have to be unsubscribed before
    // the test returns; the events outlive it.
    const auto upgradeToken = PurchaseEvents::OnUpgradeBought.Subscribe([&upgrades](Infrastructure::UpgradeType) { ++upgrades; });
    const auto levelToken = PurchaseEvents::OnPetLevelUp.Subscribe([&levelUps] { ++levelUps; });
    ResourceHandler::AddResource(ResourceType::Meat, 60, true);
    ResourceHandler::AddResource(ResourceType::Money, 120, true);
    const auto* collection = Gameplay::Characters::PetCollection::Instance();
    int levelBefore = 0;
    // The team's levels before play, as the base for the comparison after it.
    for (const auto& record : collection->TeamPets().Records()) levelBefore += record->State->Level;

    // The checks below read game state and not pixels, so the 90 s run without drawing.
    StopDrawing();
    Play(90.0f);
    PurchaseEvents::OnUpgradeBought.Unsubscribe(upgradeToken);
    PurchaseEvents::OnPetLevelUp.Unsubscribe(levelToken);
    EXPECT_GE(upgrades, 1);
    EXPECT_GE(levelUps, 1);
    int saved = 0;
    for (int type = 0; type < 5; ++type) saved += Infrastructure::PlayerSavedData::GetUpgradeLevel(static_cast<Infrastructure::UpgradeType>(type));
    // The sum matches the number of purchases only while every level starts at zero and each
    // purchase adds one.
    EXPECT_EQ(saved, upgrades) << "each upgrade bought is kept";
    int levels = 0;
    for (const auto& record : collection->TeamPets().Records()) levels += record->State->Level;
    // A lower bound only: levels of 6 before and two level-ups ask for at least 8, and a pet that
    // joins the team may bring more.
    EXPECT_GE(levels, levelBefore + levelUps);
    // Only meat is compared with what was granted; money is not checked.
    EXPECT_LT(ResourceHandler::GetResourceCount(ResourceType::Meat), 60);
    EXPECT_EQ(Manager().OpenWindow(), nullptr) << "every window it opened is closed again";
}

} // namespace
} // namespace Game::Testing
