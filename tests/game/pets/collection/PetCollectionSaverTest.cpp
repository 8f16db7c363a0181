/*
 * Checks the text form of the saved pets on its own, and then what a collection does when that
 * text is damaged. The plain tests call the static conversions of PetCollectionSaver directly; the
 * fixture tests put raw text under PlayerSavedPets before Make, because that is when it is read.
 * Text that cannot be used in full is expected to survive under PlayerSavedPets.unreadable while
 * the collection carries on with the pets it has.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/game/pets/collection/CollectionScene.h"

namespace CollectionTesting {
namespace {

using Gameplay::Characters::PetCollectionSaver;
using Gameplay::Characters::SavedPets;

// Breed and stage are stored as numbers: 0 and 0 here are GermanShepherd and Small. Key order and
// the lack of spaces matter, because the text is compared as a string.
constexpr char kExample[] = R"({"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":2}}],"CollectionPets":[]})";

TEST(PetCollectionSaverRecord, WritesTheStoredTextByteForByteAndReadsItBack) {
    SavedPets saved;
    saved.TeamPets.push_back({PetType::GermanShepherd, PetStage::Small, PetState{2}});
    EXPECT_EQ(PetCollectionSaver::ToRecordText(saved), kExample);

    const auto read = PetCollectionSaver::FromRecordText(kExample);
    ASSERT_TRUE(read);
    EXPECT_EQ(PetCollectionSaver::ToRecordText(*read), kExample);

    // 2147483647 is the largest signed 32-bit number; a trip through a float would turn it into
    // 2147483648 and break the comparison.
    saved.CollectionPets.push_back({PetType::JackRussellTerrier, PetStage::Ultra, PetState{2147483647}});
    const std::string both = PetCollectionSaver::ToRecordText(saved);
    EXPECT_EQ(both, std::string(R"({"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":2}}],)") +
                        R"("CollectionPets":[{"PetType":2,"PetStage":2,"PetState":{"Level":2147483647}}]})");
    EXPECT_EQ(PetCollectionSaver::ToRecordText(*PetCollectionSaver::FromRecordText(both)), both);
}

struct ListCase {
    const char* text;
    size_t team;
    size_t collection;
};
constexpr ListCase kListCases[] = {
    {R"({"TeamPets":[{"PetType":1,"PetStage":1,"PetState":{"Level":0}}]})", 1, 0},
    {R"({"CollectionPets":[{"PetType":1,"PetStage":1,"PetState":{"Level":0}}]})", 0, 1},
    {R"({})", 0, 0},
    {R"({"TeamPets":[],"CollectionPets":[]})", 0, 0},
};

TEST(PetCollectionSaverRecord, AMissingListReadsAsEmpty) {
    for (const ListCase& c : kListCases) {
        const auto read = PetCollectionSaver::FromRecordText(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->TeamPets.size(), c.team) << c.text;
        EXPECT_EQ(read->CollectionPets.size(), c.collection) << c.text;
    }
}

class PetCollectionSaverTest : public CollectionScene {};

TEST_F(PetCollectionSaverTest, UnreadableTextIsKeptAsideAndTheGameStartsFresh) {
    config.SetStartPets({SmallPet(PetType::Doberman)});
    const std::string broken = R"({"TeamPets":[{"PetType":0,)";
    Engine::PlayerPrefs::SetString("PlayerSavedPets", broken);
    // The capture has to exist before Make, since the message is logged during the load.
    Engine::ScopedLogCapture logs;
    Make();
    EXPECT_EQ(collection->TeamPets().Count(), 1) << "the start pets";
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PlayerSavedPets.unreadable"), broken);
    EXPECT_TRUE(logs.Contains("PlayerSavedPets.unreadable"));
    EXPECT_EQ(SavedText(), broken) << "nothing is overwritten before the next save";

    collection->SavePets();
    EXPECT_TRUE(store.FlushAtFrameEnd());
    EXPECT_EQ(store.OpenOnDisk()->GetString("PlayerSavedPets.unreadable"), broken) << "flushed with the new save";
}

TEST_F(PetCollectionSaverTest, EntriesOfUnknownBreedOrStageAreSkippedAndTheRestKept) {
    // Of the five entries two are usable: the Doberman at level 3 and the terrier at level 5.
    // Breed 7, stage 9 and a string in place of an object are dropped. The differing levels tell
    // which entries came through.
    const std::string text = R"({"TeamPets":[{"PetType":7,"PetStage":0,"PetState":{"Level":1}},)"
                             R"({"PetType":1,"PetStage":1,"PetState":{"Level":3}}],)"
                             R"("CollectionPets":[{"PetType":0,"PetStage":9,"PetState":{"Level":4}},)"
                             R"({"PetType":2,"PetStage":0,"PetState":{"Level":5}},"junk"]})";
    Engine::PlayerPrefs::SetString("PlayerSavedPets", text);
    Engine::ScopedLogCapture logs;
    Make();
    ASSERT_EQ(collection->TeamPets().Count(), 1);
    const PetRecord team = TeamRecords().front();
    EXPECT_EQ(team->Type, PetType::Doberman);
    EXPECT_EQ(team->Stage, PetStage::Default);
    EXPECT_EQ(team->State->Level, 3);
    ASSERT_EQ(collection->CollectionPets().size(), 1u);
    EXPECT_EQ(collection->CollectionPets().front()->Type, PetType::JackRussellTerrier);
    EXPECT_EQ(collection->CollectionPets().front()->State->Level, 5);
    EXPECT_TRUE(logs.Contains("unknown breed"));
    EXPECT_TRUE(logs.Contains("unknown stage"));
    // The whole original text is expected here, usable entries included, and not just the entries
    // that were dropped.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PlayerSavedPets.unreadable"), text) << "the skipped pets stay on record";
}

} // namespace
} // namespace CollectionTesting
