/*
 * Runs the pet collection through filling, saving, buying cells, levelling, evolving and reviving.
 * Tests prepare the config, the saved text and the balance, act on the collection, and check its
 * records, the journal of events, the owner's pet count and the money left. Saving is checked in
 * two steps: FlushAtFrameEnd tells whether a flush was asked for, and OpenOnDisk reads what was
 * written. A record and its spawned pet are separate objects that share one state, so a record can
 * outlive its pet.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/Pet.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "tests/game/pets/collection/CollectionScene.h"

namespace CollectionTesting {
namespace {

using Gameplay::Characters::CostVariant;
using Gameplay::Characters::Pet;
using Gameplay::Characters::PetCollectionCellState;
using Gameplay::Resources::ResourceCost;
using Gameplay::Resources::ResourceHandler;
using Infrastructure::PlayerSavedData;
using Infrastructure::Enums::CostType;
using Infrastructure::Enums::ResourceType;

class PetCollectionTest : public CollectionScene {
protected:
    void SetUp() override {
        CollectionScene::SetUp();
        ASSERT_TRUE(Bake());
    }

    PetRecord AddToTeam(PetType type, PetStage stage, int level) {
        const PetState state{level};
        collection->AddNewToTeam(type, stage, &state, false);
        // This is the new record only when the pet went to the end of the team. If it filled a
        // freed place earlier in the order, back() is another pet; the call in the save test that
        // does this ignores the result.
        return TeamRecords().back();
    }

    static void Give(int money) { ResourceHandler::AddResource(ResourceType::Money, money, false); }
    static int Money() { return ResourceHandler::GetResourceCount(ResourceType::Money); }
};

TEST_F(PetCollectionTest, FirstStartFillsTheTeamAndCollectionAndWritesNothingUntilASave) {
    config.SetStartPets({SmallPet(PetType::GermanShepherd), SmallPet(PetType::JackRussellTerrier, 2)});
    config.SetStartCollectionPets({SmallPet(PetType::Doberman)});
    // Uses up a flush that may still be pending from the setup, so the check after Make speaks
    // about Make alone.
    store.FlushAtFrameEnd();
    Make();

    EXPECT_EQ(collection->TeamPets().Count(), 2);
    EXPECT_EQ(owner->PetsCount(), 2) << "the team is spawned on leashes";
    ASSERT_EQ(collection->CollectionPets().size(), 1u);
    EXPECT_EQ(collection->CollectionPets().front()->Type, PetType::Doberman);
    EXPECT_EQ(TeamRecords().back()->State->Level, 2);
    // The collection's start pets go in first, so R1 is the Doberman. A start pet meant for the
    // team is added to the collection and then moved, which gives three events for R2 and three
    // for R3.
    EXPECT_EQ(events, (std::vector<std::string>{"+collection R1", "+collection R2", "-collection R2", "+team R2 at -1",
                                                "+collection R3", "-collection R3", "+team R3 at -1"}));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("PlayerSavedPets"));
    EXPECT_FALSE(store.FlushAtFrameEnd()) << "nothing asked to be kept";

    collection->SavePets();
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_EQ(store.OpenOnDisk()->GetString("PlayerSavedPets"),
              R"({"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":0}},{"PetType":2,"PetStage":0,"PetState":{"Level":2}}],)"
              R"("CollectionPets":[{"PetType":1,"PetStage":0,"PetState":{"Level":0}}]})");
}

TEST_F(PetCollectionTest, ARecordWithTwoEmptyListsIsAFirstStart) {
    config.SetStartPets({SmallPet(PetType::GermanShepherd), SmallPet(PetType::Doberman)});
    // The key exists here, yet a record without a single pet is treated as if there were none, so
    // the start pets are handed out.
    Engine::PlayerPrefs::SetString("PlayerSavedPets", R"({"TeamPets":[],"CollectionPets":[]})");
    Make();
    EXPECT_EQ(collection->TeamPets().Count(), 2);
}

TEST_F(PetCollectionTest, SaveThenLoadKeepsTeamOrderWithAFreedPlaceAndCollectionOrder) {
    Make();
    const PetRecord a = AddToTeam(PetType::GermanShepherd, PetStage::Small, 1);
    const PetRecord b = AddToTeam(PetType::Doberman, PetStage::Default, 2);
    AddToTeam(PetType::JackRussellTerrier, PetStage::Ultra, 3);
    // The team has levels 1, 2, 3 at this point. Moving b out leaves a gap in the middle, which
    // the next pet fills, giving 1, 4, 3 for the team and 2, 5 for the collection.
    collection->FromTeamToCollection(b);
    AddToTeam(PetType::GermanShepherd, PetStage::Default, 4);   // takes b's place, before the terrier
    const PetState level5{5};
    collection->AddNewToCollection(PetType::JackRussellTerrier, PetStage::Small, &level5, true);

    const std::string expected =
        R"({"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":1}},{"PetType":0,"PetStage":1,"PetState":{"Level":4}},)"
        R"({"PetType":2,"PetStage":2,"PetState":{"Level":3}}],"CollectionPets":[{"PetType":1,"PetStage":1,"PetState":{"Level":2}},)"
        R"({"PetType":2,"PetStage":0,"PetState":{"Level":5}}]})";
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_EQ(store.OpenOnDisk()->GetString("PlayerSavedPets"), expected);

    // The old collection and its pets go before the store is reopened, so the second collection
    // starts from the text on disk, and the final count of 3 is of its own pets.
    world.DestroyImmediate(collection->GetSceneObject());
    spawner->ClearAllPets();
    store.Reopen();
    Make();
    collection->SavePets();
    EXPECT_EQ(SavedText(), expected) << "loaded in the same order, so saved again unchanged";
    EXPECT_EQ(owner->PetsCount(), 3);
}

TEST_F(PetCollectionTest, AFreedPetJoinsTheTeamWhileItHasAPlaceElseTheCollection) {
    Make();
    // The steps below depend on three unlocked cells: two pets are added directly, the third fills
    // the team, and the fourth has to go to the collection.
    ASSERT_EQ(PlayerSavedData::UnblockedPetCellCount(), 3);
    AddToTeam(PetType::GermanShepherd, PetStage::Small, 0);
    AddToTeam(PetType::Doberman, PetStage::Small, 0);

    collection->TryAddNewPet(SmallPet(PetType::JackRussellTerrier, 1));
    EXPECT_EQ(collection->TeamPets().Count(), 3);
    EXPECT_TRUE(collection->CollectionPets().empty());

    collection->TryAddNewPet(SmallPet(PetType::Doberman, 2));
    EXPECT_EQ(collection->TeamPets().Count(), 3) << "the team is full";
    ASSERT_EQ(collection->CollectionPets().size(), 1u);
    EXPECT_EQ(collection->CollectionPets().front()->State->Level, 2);
    EXPECT_TRUE(store.FlushAtFrameEnd()) << "a flush asked for at once";
    EXPECT_NE(store.OpenOnDisk()->GetString("PlayerSavedPets").find(R"("CollectionPets":[{"PetType":1)"), std::string::npos);
}

TEST_F(PetCollectionTest, APetFreedBeforeLoadingJoinsTheStoredPetsInsteadOfReplacingThem) {
    const std::string stored = R"({"TeamPets":[{"PetType":0,"PetStage":1,"PetState":{"Level":7}}],"CollectionPets":[]})";
    Engine::PlayerPrefs::SetString("PlayerSavedPets", stored);
    // Nothing is loaded yet, so the collection is empty in memory; a save that went through now
    // would replace the stored level 7 pet with two empty lists.
    Make(false);
    collection->SavePets();
    EXPECT_EQ(SavedText(), stored) << "a save before loading writes nothing";

    // Adding a pet makes the collection load first, so the stored pet comes before the new one in
    // the team.
    collection->TryAddNewPet(SmallPet(PetType::Doberman));
    ASSERT_EQ(collection->TeamPets().Count(), 2);
    EXPECT_EQ(TeamRecords().front()->State->Level, 7);
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_EQ(store.OpenOnDisk()->GetString("PlayerSavedPets"),
              R"({"TeamPets":[{"PetType":0,"PetStage":1,"PetState":{"Level":7}},{"PetType":1,"PetStage":0,"PetState":{"Level":0}}],"CollectionPets":[]})");
}

TEST_F(PetCollectionTest, ACellCanBeBoughtOnlyWithThreePets) {
    Make();
    collection->AddNewToCollection(PetType::GermanShepherd, PetStage::Small, nullptr, false);
    collection->AddNewToCollection(PetType::Doberman, PetStage::Small, nullptr, false);
    EXPECT_FALSE(collection->CheckReadyForBuy());
    collection->AddNewToCollection(PetType::Doberman, PetStage::Small, nullptr, false);
    EXPECT_TRUE(collection->CheckReadyForBuy());
}

TEST_F(PetCollectionTest, BuyingCellsChargesTheirPriceAndStopsAtTheLastCell) {
    const CostVariant free(CostType::Free, ResourceCost(ResourceType::Money, 100));
    const CostVariant paid(CostType::Resource, ResourceCost(ResourceType::Money, 500));
    // The position in this list is the cell index. Three cells are unlocked at the start, so the
    // first purchase is cell 3, which is free although its entry names 100. The next is cell 4 for
    // 500, and cell 5 is blocked.
    config.SetCosts({free, free, free, free, paid, CostVariant(CostType::Blocked, {})});
    Make();
    // Meets the three-pet condition that the CheckReadyForBuy test above shows.
    for (int i = 0; i < 3; ++i) collection->AddNewToCollection(PetType::Doberman, PetStage::Small, nullptr, false);

    EXPECT_EQ(collection->CellState(3), PetCollectionCellState::AvailableToBuy);
    EXPECT_TRUE(collection->TryAddTeamCell()) << "a free cell costs nothing";
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 4);
    EXPECT_EQ(collection->CellState(3), PetCollectionCellState::Unlocked);

    EXPECT_FALSE(collection->TryAddTeamCell()) << "500 money cannot be paid";
    EXPECT_EQ(PlayerSavedData::UnblockedPetCellCount(), 4);
    Give(600);
    EXPECT_TRUE(collection->TryAddTeamCell());
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(collection->CellState(5), PetCollectionCellState::Blocked);

    // Six is the size of the cost list, so no next cell is left. The count is set directly because
    // the blocked cell 5 is not up for sale.
    PlayerSavedData::SetUnblockedPetCellCount(6);
    EXPECT_FALSE(collection->TryAddTeamCell()) << "every cell unlocked";
    EXPECT_EQ(Money(), 100);
}

TEST_F(PetCollectionTest, ACollectionPetAndAFreeCellLightTheSignButAFreeNextCellDoesNot) {
    const CostVariant free(CostType::Free, ResourceCost(ResourceType::Money, 0));
    config.SetCosts({free, free, free, free});
    Make();
    for (int i = 0; i < 3; ++i) AddToTeam(PetType::Doberman, PetStage::Small, 0);
    collection->AddNewToCollection(PetType::Doberman, PetStage::Small, nullptr, false);
    EXPECT_FALSE(collection->CheckCellAvailable()) << "the team is full and the next cell is free";
    PlayerSavedData::SetUnblockedPetCellCount(4);
    EXPECT_TRUE(collection->CheckCellAvailable()) << "the collection pet fits in the new cell";
}

struct EvolutionCase {
    PetStage stage;
    int level;
    bool canEvolve;
};
// The shepherd's stages need levels 5 and 12; Ultra has no next stage (-1).
constexpr EvolutionCase kEvolutionCases[] = {
    {PetStage::Small, 4, false}, {PetStage::Small, 5, true}, {PetStage::Default, 12, true},
    {PetStage::Ultra, 0, false}, {PetStage::Ultra, 1000, false},
};

TEST_F(PetCollectionTest, EvolutionNeedsTheStageLevelAndANextStage) {
    Make();
    for (const EvolutionCase& c : kEvolutionCases) {
        const PetState state{c.level};
        // The pets pile up in the collection during the loop. back() is the one just added; after
        // the loop front() is the first case (Small, level 4) and back() the last (Ultra, level
        // 1000).
        collection->AddNewToCollection(PetType::GermanShepherd, c.stage, &state, false);
        EXPECT_EQ(collection->CanEvolution(collection->CollectionPets().back()), c.canEvolve)
            << static_cast<int>(c.stage) << " at " << c.level;
    }
    const PetRecord ultra = collection->CollectionPets().back();
    EXPECT_FALSE(collection->TryEvolution(ultra, true)) << "force does not pass the last stage";
    EXPECT_EQ(ultra->Stage, PetStage::Ultra);

    const PetRecord small = collection->CollectionPets().front();
    // Level 4 is below the 5 this stage needs, so the unforced call fails. No money was given in
    // this test, so the forced call also shows that the price is not asked for.
    EXPECT_FALSE(collection->TryEvolution(small, false));
    EXPECT_TRUE(collection->TryEvolution(small, true)) << "force skips the level and the price";
    EXPECT_EQ(small->Stage, PetStage::Default);
    EXPECT_EQ(small->State->Level, 4);
}

TEST_F(PetCollectionTest, LevellingUpChargesTheCostAndIsRefusedFreeAtTheLastLevel) {
    Make();
    // Levels count from 0, so with a MaxLevel of 10 the last one would be 9. The pet starts one
    // below the last.
    const int lastLevel = collection->SettingsOf(PetType::GermanShepherd).MaxLevel() - 1;
    const PetRecord record = AddToTeam(PetType::GermanShepherd, PetStage::Small, lastLevel - 1);
    Pet* pet = collection->TeamPets().PetOf(record);
    ASSERT_NE(pet, nullptr);
    int petLevelUpdates = 0;
    pet->OnLevelUpdated.Subscribe([&](Pet&, int) { ++petLevelUpdates; });
    // The cost is looked up by the level the pet is leaving, not the one it reaches. Giving cost -
    // 1 and then 1 puts the limit exactly at the price.
    const int cost = collection->SettingsOf(PetType::GermanShepherd).LevelData().GetLevelCost(lastLevel - 1);
    Give(cost - 1);
    EXPECT_FALSE(collection->TryUpLevel(record)) << "one short";
    Give(1);
    EXPECT_TRUE(collection->TryUpLevel(record));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(pet->State->Level, lastLevel) << "the pet shares the record's state";
    EXPECT_EQ(petLevelUpdates, 1);
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_NE(store.OpenOnDisk()->GetString("PlayerSavedPets").find("\"Level\":" + std::to_string(lastLevel)), std::string::npos);

    Give(1000000);
    EXPECT_FALSE(collection->TryUpLevel(record));
    EXPECT_EQ(Money(), 1000000) << "nothing charged at the last level";
    EXPECT_EQ(record->State->Level, lastLevel);
}

TEST_F(PetCollectionTest, AnEvolvedPetIsReplacedInPlaceAfterTheDelay) {
    // Has to be set before Make copies the config. The test waits 0.4 s and expects nothing, then
    // another 0.2 s, which takes it past the 0.5 s delay.
    config.SetEvolutionCompleteDelay(0.5f);
    Make();
    const PetRecord old = AddToTeam(PetType::GermanShepherd, PetStage::Small, 5);
    const PetRecord other = AddToTeam(PetType::Doberman, PetStage::Small, 0);
    const Engine::Ref<Pet> oldPet(collection->TeamPets().PetOf(old));
    // This is exactly the price of the evolution, so the balance ends at 0.
    Give(50);
    ASSERT_TRUE(collection->TryEvolution(old, false));
    EXPECT_EQ(Money(), 0);
    // TryEvolution changes the record at once, while the pet on the leash keeps its old stage
    // until the delay started by EvolutionComplete has run out.
    EXPECT_EQ(old->Stage, PetStage::Default);
    EXPECT_EQ(oldPet->CurrentStage(), PetStage::Small) << "not replaced yet";

    events.clear();
    collection->EvolutionComplete(old);
    Seconds(0.4f);
    EXPECT_TRUE(events.empty());
    // Read shortly before the swap, because the old pet is destroyed by it and could not be asked
    // afterwards. The new pet has to appear within 0.5 of this point.
    const Engine::Vector3 place = oldPet->GetTransform().GetPosition();
    Seconds(0.2f);

    // The new record R3 joins before R1 leaves, so the team grows to three, which fits the three
    // cells, and then shrinks back to two. This order is also why R3 ends up behind R2.
    EXPECT_EQ(events, (std::vector<std::string>{"+collection R3", "-collection R3", "+team R3 at -1", "-team R1",
                                                "+collection R1", "-collection R1"}));
    EXPECT_FALSE(oldPet);
    ASSERT_EQ(collection->TeamPets().Count(), 2);
    EXPECT_EQ(TeamRecords().front(), other) << "the new pet takes the old one's place only after it is freed";
    const PetRecord evolved = TeamRecords().back();
    EXPECT_EQ(evolved->Stage, PetStage::Default);
    EXPECT_EQ(evolved->State->Level, 5);
    EXPECT_NE(evolved->State, old->State) << "a new record with a copy of the level";
    Pet* pet = collection->TeamPets().PetOf(evolved);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->CurrentStage(), PetStage::Default);
    EXPECT_LT(Horizontal(pet->GetTransform().GetPosition(), place), 0.5f);
    EXPECT_TRUE(collection->CollectionPets().empty());
    EXPECT_EQ(owner->loseAllPets, 0);
}

TEST_F(PetCollectionTest, AnEvolutionOfAPetThatLeftTheTeamReplacesNothing) {
    Make();
    const PetRecord record = AddToTeam(PetType::GermanShepherd, PetStage::Small, 5);
    AddToTeam(PetType::Doberman, PetStage::Small, 0);
    ASSERT_TRUE(collection->TryEvolution(record, true));
    collection->EvolutionComplete(record);
    // The pet leaves while the delay is still running, as no frame has passed since
    // EvolutionComplete. The events of this move are cleared next, so that a late replacement
    // would be the one thing left to show up.
    collection->FromTeamToCollection(record);
    events.clear();
    Seconds(1.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(collection->AllPetsCount(), 2);
}

TEST_F(PetCollectionTest, RespawnRevivesOnlyDeadTeamPets) {
    Make();
    const PetRecord dying = AddToTeam(PetType::GermanShepherd, PetStage::Small, 3);
    const PetRecord alive = AddToTeam(PetType::Doberman, PetStage::Small, 0);
    Pet* alivePet = collection->TeamPets().PetOf(alive);
    // The damage kills the pet, but its record stays in the team. Once the death has played out
    // PetOf returns null for it, which is the case RespawnPets has to handle.
    collection->TeamPets().PetOf(dying)->TakeDamage(1.0e7f);
    Seconds(1.0f);
    ASSERT_EQ(collection->TeamPets().PetOf(dying), nullptr) << "its death has played out";
    ASSERT_EQ(owner->PetsCount(), 1);

    events.clear();
    // Uses up flushes asked for so far, so the one seen after RespawnPets can be put down to that
    // call.
    store.FlushAtFrameEnd();
    collection->RespawnPets();
    EXPECT_EQ(events, std::vector<std::string>{"updated R1"});
    Pet* revived = collection->TeamPets().PetOf(dying);
    ASSERT_NE(revived, nullptr);
    EXPECT_FALSE(revived->IsDead());
    EXPECT_EQ(revived->State, dying->State);
    // The same pointer as before shows that the living pet was left alone and not spawned again.
    EXPECT_EQ(collection->TeamPets().PetOf(alive), alivePet);
    EXPECT_EQ(owner->PetsCount(), 2);
    EXPECT_TRUE(store.FlushAtFrameEnd());

    events.clear();
    collection->RespawnPets();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(store.FlushAtFrameEnd()) << "nothing revived, nothing saved";
}

TEST(PetCollectionConfigAsset, TheShippedConfigStartsWithSmallPetsAndThreeFreeCells) {
    const auto previous = Engine::AuthoredData::Root();
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    const auto shipped = PetCollectionConfig::Load();
    // The root is put back before the first check, so a failed ASSERT below cannot leave later
    // tests reading from the assets folder.
    Engine::AuthoredData::SetRoot(previous);
    EXPECT_EQ(shipped->MaxCollectionPets(), 8);
    EXPECT_FLOAT_EQ(shipped->EvolutionCompleteDelay(), 0.5f);
    ASSERT_FALSE(shipped->StartPets().empty());
    for (const PetSpawnData& pet : shipped->StartPets()) EXPECT_EQ(pet.Stage(), PetStage::Small);
    ASSERT_GE(shipped->Costs().size(), static_cast<size_t>(PlayerSavedData::DefaultCellCount));
    for (int i = 0; i < PlayerSavedData::DefaultCellCount; ++i) EXPECT_EQ(shipped->Costs()[static_cast<size_t>(i)].CostType(), CostType::Free);
}

} // namespace
} // namespace CollectionTesting
