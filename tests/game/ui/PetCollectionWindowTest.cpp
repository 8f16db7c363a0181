/*
 * Plays through the pet collection window as a user would: pets move between team and collection,
 * swap places, cells are bought and pages are turned. Each test first fills team and collection
 * with Build, opens the window by its button and taps cards or cells. It then compares what the
 * window shows with the collection model, the saved data or the balance. Some tests change the
 * model directly instead, to see that the window follows.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/ui/MyButton.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/windows/PetCollectionCell.h"
#include "game/ui/windows/PetCollectionItem.h"
#include "game/ui/windows/PetCollectionWindow.h"
#include "tests/game/ui/WindowsScene.h"

namespace UI::Testing {
namespace {

using CellState = Gameplay::Characters::PetCollectionCellState;
using Infrastructure::PlayerSavedData;
using Windows::PetCollectionCell;
using Windows::PetCollectionItem;
using Windows::PetCollectionWindow;
using Windows::PurchaseEvents;

// Adds to the shared scene a way to open the window and a way to compare rows of cards as plain
// lists of pets.
class PetCollectionWindowTest : public WindowsScene {
protected:
    // Call it after Build. It waits 0.4 s after the tap before asking for the window. The last
    // test goes on using the returned reference after closing and reopening, so it relies on the
    // window object being kept.
    PetCollectionWindow& Open() {
        Tap(*manager->CollectionButton());
        Seconds(0.4f);
        PetCollectionWindow* window = manager->GetCollectionWindow();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Comparing the resulting lists checks number, order and identity of the pets at once,
    // whichever card objects happen to show them.
    static std::vector<PetRecord> RecordsOf(const std::vector<PetCollectionItem*>& cards) {
        std::vector<PetRecord> records;
        for (const PetCollectionItem* card : cards) records.push_back(card->InitData());
        return records;
    }

    Engine::ScopedLogCapture _log;
};

// Two pets leave one of the three open cells free, so a single tap is enough and no pet has to be
// chosen for exchange.
TEST_F(PetCollectionWindowTest, WithAFreeCellATappedCollectionPetJoinsTheTeamAtOnce) {
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman)}, {SmallPet(PetType::JackRussellTerrier, 4)});
    int toTeam = 0;
    // The handler writes to the local toTeam by reference, so the subscription must not outlive
    // the test; the token is what removes it at the end.
    const auto token = PurchaseEvents::OnPetToTeam.Subscribe([&toTeam] { ++toTeam; });
    EXPECT_TRUE(manager->CollectionButton()->IsAvailableShown()) << "a collection pet fits a free cell";
    PetCollectionWindow& window = Open();
    ASSERT_EQ(window.CollectionCards().size(), 1u);
    // Levels are stored from zero and shown plus one, so the stored 4 reads as 5.
    EXPECT_EQ(window.CollectionCards()[0]->LevelLabel()->GetText(), "Lvl.5");
    // Taken before the tap, because afterwards the collection has no card left to ask.
    const PetRecord terrier = window.CollectionCards()[0]->InitData();
    Tap(*window.CollectionCards()[0]->MainButton());
    EXPECT_FALSE(window.IsReplacing()) << "back in collection mode";
    EXPECT_TRUE(collection->TeamPets().Contains(terrier));
    ASSERT_EQ(window.TeamCards().size(), 3u);
    EXPECT_EQ(window.TeamCards().back()->InitData(), terrier) << "at the end of the team";
    EXPECT_TRUE(window.CollectionCards().empty());
    EXPECT_EQ(window.PlugsInUse(), 8) << "the collection area still shows all its places";
    EXPECT_EQ(toTeam, 1);
    PurchaseEvents::OnPetToTeam.Unsubscribe(token);
}

// With all three cells filled, a tap on a collection pet only chooses it; the move happens at the
// second tap, on the team pet that is to make room.
TEST_F(PetCollectionWindowTest, WithAFullTeamReplaceModeTradesTheChosenPetForTheTappedOneInPlace) {
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman), SmallPet(PetType::JackRussellTerrier)},
          {SmallPet(PetType::Doberman, 1), SmallPet(PetType::GermanShepherd, 2)});
    PetCollectionWindow& window = Open();
    // Both lists are snapshots from before any move, and every later expectation is written in
    // terms of them.
    const std::vector<PetRecord> team = RecordsOf(window.TeamCards());
    const std::vector<PetRecord> kept = RecordsOf(window.CollectionCards());
    // A tap on a team pet with nothing chosen does nothing.
    Tap(*window.TeamCards()[1]->MainButton());
    EXPECT_EQ(RecordsOf(window.TeamCards()), team);

    Tap(*window.CollectionCards()[1]->MainButton());
    // Stops the test here if the mode was not entered, since the next line reads the chosen item
    // through a pointer.
    ASSERT_TRUE(window.IsReplacing());
    EXPECT_EQ(window.SelectedItem()->InitData(), kept[1]);
    // The window cannot be closed by this button while a choice is pending; it comes back once the
    // exchange is done.
    EXPECT_FALSE(window.CloseButtons().front()->GetSceneObject().IsActiveSelf());
    Tap(*window.TeamCards()[1]->MainButton());
    EXPECT_FALSE(window.IsReplacing());
    EXPECT_TRUE(window.CloseButtons().front()->GetSceneObject().IsActiveSelf());
    // The newcomer takes index 1, the place of the pet it replaces, and the neighbours on both
    // sides stay where they were.
    EXPECT_EQ(RecordsOf(window.TeamCards()), (std::vector<PetRecord>{team[0], kept[1], team[2]}));
    EXPECT_EQ(RecordsOf(window.CollectionCards()), (std::vector<PetRecord>{kept[0], team[1]}));
    std::vector<PetRecord> strip;
    for (const auto* element : manager->GetPetTeamView()->OrderedElements()) strip.push_back(element->Record());
    EXPECT_EQ(strip, (std::vector<PetRecord>{team[0], kept[1], team[2]})) << "the team strip shows the same order";

    // The return button leaves replace mode without a move.
    Tap(*window.CollectionCards()[0]->MainButton());
    ASSERT_TRUE(window.IsReplacing());
    Tap(*window.ReplaceView()->GetTransform().Find("ReturnButton")->GetSceneObject().GetComponent<Buttons::MyButton>());
    EXPECT_FALSE(window.IsReplacing());
    // Cancelling must leave the collection exactly as the previous exchange left it.
    EXPECT_EQ(RecordsOf(window.CollectionCards()), (std::vector<PetRecord>{kept[0], team[1]}));
}

// The team may never become empty, so the remove button depends on the team's size and must be
// updated on all cards whenever that size changes: hidden at one pet, shown at two, hidden again
// at one.
TEST_F(PetCollectionWindowTest, TheLastTeamPetCannotBeSentBackAndOthersGoToTheEndOfTheCollection) {
    Build({SmallPet(PetType::GermanShepherd)});
    PetCollectionWindow& window = Open();
    ASSERT_EQ(window.TeamCards().size(), 1u);
    EXPECT_FALSE(window.TeamCards()[0]->IsRemoveShown());
    // The pet is added through the model while the window is open, and the card count is checked
    // without stepping a frame, so the window has to react to the change itself.
    collection->AddNewToTeam(PetType::Doberman, PetStage::Small, nullptr, false);
    ASSERT_EQ(window.TeamCards().size(), 2u);
    for (const PetCollectionItem* card : window.TeamCards()) EXPECT_TRUE(card->IsRemoveShown());
    // After the removal index 0 belongs to the other pet, so the leaving one is noted first.
    const PetRecord leaving = window.TeamCards()[0]->InitData();
    Tap(*window.TeamCards()[0]->RemoveButton());
    EXPECT_EQ(RecordsOf(window.CollectionCards()), std::vector<PetRecord>{leaving});
    ASSERT_EQ(window.TeamCards().size(), 1u);
    EXPECT_FALSE(window.TeamCards()[0]->IsRemoveShown());
}

// The first price is 150, and 149 is one short, which tests the edge of the check. A refused
// purchase must change neither the cell count nor the balance.
TEST_F(PetCollectionWindowTest, TheNextCellIsBoughtOnlyWhenPaidAndTheRowIsRebuilt) {
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman), SmallPet(PetType::JackRussellTerrier)},
          {SmallPet(PetType::Doberman)});
    Give(ResourceType::Money, 149);
    int cellsBought = 0;
    const auto token = PurchaseEvents::OnTeamCellBought.Subscribe([&cellsBought] { ++cellsBought; });
    PetCollectionWindow& window = Open();
    auto cells = window.Cells();
    ASSERT_EQ(cells.size(), 3u);
    ASSERT_EQ(cells[0]->State(), CellState::AvailableToBuy);
    EXPECT_EQ(cells[0]->CostLabel()->GetText(), "150");
    Tap(*cells[0]->ShownButton());
    // The angle is read while the shake is still under way, a few frames after the tap.
    Frames(8);
    EXPECT_NE(cells[0]->GetTransform().GetLocalEulerAngles().z, 0.0f) << "a cell the balance cannot buy shakes";
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 3);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 149);

    // Give adds to the balance: 149 + 401 = 550, and after paying 150 exactly 400 remain.
    Give(ResourceType::Money, 401);
    Seconds(1.0f);
    Tap(*cells[0]->ShownButton());
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 4);
    EXPECT_EQ(ResourceHandler::GetResourceCount(ResourceType::Money), 400);
    EXPECT_EQ(cellsBought, 1);
    // The local list is a copy from before the purchase, so it has to be fetched again to see the
    // rebuilt row.
    cells = window.Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->State(), CellState::Unlocked) << "the bought cell is open";
    EXPECT_EQ(cells[1]->State(), CellState::AvailableToBuy) << "the next is for sale";
    EXPECT_EQ(cells[1]->CostLabel()->GetText(), "400");
    EXPECT_EQ(cells[2]->State(), CellState::Blocked) << "the last is never sold";
    Tap(*cells[2]->ShownButton());
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 4) << "a locked cell only shakes";
    PurchaseEvents::OnTeamCellBought.Unsubscribe(token);
}

// Two edge cases in one setup: a price of zero must still be shown as a number, and a collection
// larger than its limit must stay fully reachable.
TEST_F(PetCollectionWindowTest, AFreeCellForSaleShowsThePriceZeroAndAWholeCollectionShowsPageByPage) {
    // The limit and the open cell count are set before the scene is built and the window opened,
    // so the window starts out with them.
    config.SetMaxCollectionPets(4);
    PlayerSavedData::SetUnblockedPetCellCount(2);   // the third cell, free, is for sale
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman)},
          {SmallPet(PetType::Doberman, 0), SmallPet(PetType::Doberman, 1), SmallPet(PetType::Doberman, 2),
           SmallPet(PetType::Doberman, 3), SmallPet(PetType::Doberman, 4), SmallPet(PetType::Doberman, 5),
           SmallPet(PetType::Doberman, 6), SmallPet(PetType::Doberman, 7), SmallPet(PetType::Doberman, 8)});
    PetCollectionWindow& window = Open();
    const auto cells = window.Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->State(), CellState::AvailableToBuy);
    EXPECT_EQ(cells[0]->CostLabel()->GetText(), "0");

    // Nine pets over a bound of four: every card is there, eight places a page, no locked place.
    EXPECT_EQ(window.CollectionCards().size(), 9u);
    // Nine pets already exceed the four places, so no filler is added, not even beside the lone
    // card on the second page.
    EXPECT_EQ(window.PlugsInUse(), 0);
    // Nine cards at eight a page need two pages, the second holding one card.
    EXPECT_EQ(window.PageCount(), 2);
    int visible = 0;
    // Cards on the other page exist but are inactive, so counting the active ones gives the size
    // of the page in view.
    for (const PetCollectionItem* card : window.CollectionCards()) visible += card->GetSceneObject().IsActiveInHierarchy();
    EXPECT_EQ(visible, 8);
    EXPECT_FALSE(window.PreviousPageButton()->IsInteractable());
    Tap(*window.NextPageButton());
    // Pages count from zero, so 1 is the last of the two.
    EXPECT_EQ(window.Page(), 1);
    EXPECT_TRUE(window.CollectionCards().back()->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(window.NextPageButton()->IsInteractable());
    // Moving a pet out of the collection shrinks it to one page.
    collection->FromCollectionToTeam(PetRecord(collection->CollectionPets().front()), -1, std::nullopt, false);
    EXPECT_EQ(window.PageCount(), 1);
    EXPECT_EQ(window.Page(), 0);
    EXPECT_FALSE(window.NextPageButton()->GetSceneObject().IsActiveSelf()) << "one page needs no pager";
}

// The level is changed in the pet's state while the window is closed, so the label can only be
// right if opening reads the pets again.
TEST_F(PetCollectionWindowTest, CardsAreRefreshedWhenTheWindowOpensAgain) {
    Build({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman)});
    PetCollectionWindow& window = Open();
    window.Close();
    Seconds(0.4f);
    collection->TeamPets().Records()[0]->State->Level = 6;   // levelled up elsewhere
    Tap(*manager->CollectionButton());
    // There is no wait for the opening to finish: the label must already be right straight after
    // the tap.
    EXPECT_EQ(window.TeamCards()[0]->LevelLabel()->GetText(), "Lvl.7");
}

} // namespace
} // namespace UI::Testing
