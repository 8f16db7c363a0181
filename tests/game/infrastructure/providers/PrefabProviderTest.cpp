/*
 * Checks how PrefabProvider's static lookups answer against catalogues written as JSON in the
 * tests. A test calls Provide to put a provider with that catalogue into the fixture's world, then
 * asks through a throwing form, which raises AuthoringError, or a try form, which gives false or
 * null and logs the message. A miss is reported once for each catalogue, so swapping the catalogue
 * lets it be reported again. PopUpTest adds a registered template, so that the pop-up lookups can
 * build real pooled items.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/PoolItem.h"
#include "tests/game/infrastructure/providers/ProviderScene.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Common::ObjectPool::Pool;
using Common::ObjectPool::PoolItem;
using Engine::AuthoringError;
using Engine::ScopedLogCapture;
using Engine::Vector3;
using Gameplay::Providers::CharacterElement;
using Gameplay::Providers::PetElement;
using Gameplay::Providers::PrefabProvider;
using Infrastructure::PetStage;
using Infrastructure::PetType;
using Infrastructure::Enums::CharacterType;
using Infrastructure::Enums::ParticleType;
using Infrastructure::Enums::ResourceType;
using Infrastructure::Enums::TeamType;

// The message a throwing lookup raises; empty when it found its entry.
std::string FaultOf(const std::function<void()>& lookup) {
    // Catches AuthoringError alone, so an exception of another type escapes and fails the test.
    try {
        lookup();
    } catch (const AuthoringError& error) {
        return error.what();
    }
    return "";
}

// A pop-up label's pooled item: remembers the value it shows.
class TestPopUp : public PoolItem {
public:
    int value = -1;
    void Init(int shown) { value = shown; }
};

class PrefabProviderTest : public Testing::ProviderScene {};

// Every lookup with the message a miss gives, once through its throwing form and once through its try form.
struct MissCase {
    const char* message;
    std::function<void()> get;
    std::function<bool()> tryGet;
};

// The out-parameters are static because the returned lambdas run after this function has ended.
// The pop-up rows compare their pointer with null so that they fit the same bool signature as the
// rest.
std::vector<MissCase> MissCases() {
    static std::string_view name;
    static const CharacterElement* character = nullptr;
    static const PetElement* pet = nullptr;
    return {
        {"Check Particle Prefab Data None", [] { PrefabProvider::GetParticlePrefab(ParticleType::None); },
         [] { return PrefabProvider::TryGetParticlePrefab(ParticleType::None, name); }},
        {"Check Particle Prefab Data PetHit", [] { PrefabProvider::GetParticlePrefab(ParticleType::PetHit); },
         [] { return PrefabProvider::TryGetParticlePrefab(ParticleType::PetHit, name); }},
        {"Check Resource Data Meat", [] { PrefabProvider::GetResourceData(ResourceType::Meat); },
         [] { return PrefabProvider::TryGetResourceData(ResourceType::Meat, name); }},
        {"Check Character Prefab Data Alien Enemy",
         [] { PrefabProvider::GetCharacterPrefab(TeamType::Enemy, CharacterType::Alien); },
         [] { return PrefabProvider::TryGetCharacterPrefab(TeamType::Enemy, CharacterType::Alien, character); }},
        {"Check Pet Data JackRussellTerrier", [] { PrefabProvider::GetPetData(PetType::JackRussellTerrier); },
         [] { return PrefabProvider::TryGetPetData(PetType::JackRussellTerrier, name); }},
        {"Check Pet Prefab Data Doberman Ultra", [] { PrefabProvider::GetPetPrefab(PetType::Doberman, PetStage::Ultra); },
         [] { return PrefabProvider::TryGetPetPrefab(PetType::Doberman, PetStage::Ultra, pet); }},
        {"Check Resource Prefab Data", [] { PrefabProvider::GetResourcePrefab(); },
         [] { return PrefabProvider::TryGetResourcePrefab(name); }},
        {"Check ExPopUp Prefab Data", [] { PrefabProvider::GetExpPopUp<TestPopUp>(3, Vector3(0.0f)); },
         [] { return PrefabProvider::TryGetExpPopUp<TestPopUp>(3, Vector3(0.0f)) != nullptr; }},
        {"Check UpgradeStatPopUp Prefab Data",
         [] { PrefabProvider::GetUpgradeStatPopUp<TestPopUp>(3, Vector3(0.0f), nullptr); },
         [] { return PrefabProvider::TryGetUpgradeStatPopUp<TestPopUp>(3, Vector3(0.0f), nullptr) != nullptr; }},
    };
}

// An empty catalogue reads without a fault but maps nothing, so each row must miss in both forms.
TEST_F(PrefabProviderTest, AMissingEntryThrowsItsMessageAndTheTryFormLogsItOnceAndGivesNothing) {
    Provide("{}");
    for (const MissCase& miss : MissCases()) {
        EXPECT_EQ(FaultOf(miss.get), miss.message);
        // Opened after the throwing call and anew for each row, so it holds just what the two try
        // calls log.
        ScopedLogCapture logs;
        EXPECT_FALSE(miss.tryGet()) << miss.message;
        EXPECT_FALSE(miss.tryGet()) << miss.message;
        // Comparing the whole list makes an extra line from the second try call fail, as well as a
        // wrong message.
        EXPECT_EQ(logs.Lines(), std::vector<std::string>{std::string("[PrefabProvider] ") + miss.message})
            << "logged once, however often it is asked";
    }
}

// None is an ordinary key: mapped to "Nothing" it is found, while in an empty catalogue it misses
// like the others.
TEST_F(PrefabProviderTest, NoneIsFoundOnlyWhenTheCatalogueMapsIt) {
    Provide(R"({"particlePrefabs": {"None": "Nothing", "Hit": "ParticleHit"}})");
    EXPECT_EQ(PrefabProvider::GetParticlePrefab(ParticleType::None), "Nothing");
    std::string_view prefab;
    ASSERT_TRUE(PrefabProvider::TryGetParticlePrefab(ParticleType::Hit, prefab));
    EXPECT_EQ(prefab, "ParticleHit");
    EXPECT_THAT(FaultOf([] { PrefabProvider::GetParticlePrefab(ParticleType::Poof); }), ::testing::EndsWith("Poof"));
}

// Lookups match both keys together and take the first match in catalogue order. For Player and
// Player that is the second element, First; the leading Alien and Small elements show that the
// result is not simply the head of the list.
TEST_F(PrefabProviderTest, TheEarlierOfTwoElementsWithTheSameKeysWins) {
    Provide(R"({
        "characterPrefabs": [
            {"team": "Enemy", "type": "Alien", "prefab": "Alien", "data": "config/characters/player.json"},
            {"team": "Player", "type": "Player", "prefab": "First", "data": "config/characters/player.json"},
            {"team": "Player", "type": "Player", "prefab": "Second", "data": "config/camera.json"}
        ],
        "petPrefabs": [
            {"type": "Doberman", "stage": "Small", "prefab": "SmallDoberman", "captivePrefab": "CagedSmall"},
            {"type": "Doberman", "stage": "Default", "prefab": "Doberman", "captivePrefab": "Caged"},
            {"type": "Doberman", "stage": "Default", "prefab": "OtherDoberman", "captivePrefab": "OtherCaged"}
        ]
    })");
    EXPECT_EQ(PrefabProvider::GetCharacterPrefab(TeamType::Player, CharacterType::Player).Prefab(), "First");
    const CharacterElement* character = nullptr;
    ASSERT_TRUE(PrefabProvider::TryGetCharacterPrefab(TeamType::Player, CharacterType::Player, character));
    // The two duplicates carry different data paths, so this shows that the data comes from the
    // same element as the prefab.
    EXPECT_EQ(character->Data(), "config/characters/player.json");

    EXPECT_EQ(PrefabProvider::GetPetPrefab(PetType::Doberman, PetStage::Default).CaptivePrefab(), "Caged");
    const PetElement* pet = nullptr;
    ASSERT_TRUE(PrefabProvider::TryGetPetPrefab(PetType::Doberman, PetStage::Small, pet));
    EXPECT_EQ(pet->Prefab(), "SmallDoberman");
    // Enemy occurs with Alien, and Player with Player, but no element joins the side Enemy to the
    // kind Player. The message names the kind before the side.
    EXPECT_THAT(FaultOf([] { PrefabProvider::GetCharacterPrefab(TeamType::Enemy, CharacterType::Player); }),
                ::testing::EndsWith("Player Enemy"))
        << "a side and a kind that are each authored, but not together, are still missing";
}

// Hit is missed once under each catalogue, so two reports are expected. A count of one would mean
// that the record of reported misses had outlived SetPrefabData.
TEST_F(PrefabProviderTest, ANewCatalogueReportsItsOwnMisses) {
    PrefabProvider& provider = Provide("{}");
    std::string_view prefab;
    ScopedLogCapture logs;
    PrefabProvider::TryGetParticlePrefab(ParticleType::Hit, prefab);
    provider.SetPrefabData(std::make_shared<const Gameplay::Providers::PrefabData>(Testing::ReadCatalogue(
        R"({"particlePrefabs": {"Poof": "ParticlePoof"}})")));
    EXPECT_FALSE(PrefabProvider::TryGetParticlePrefab(ParticleType::Hit, prefab));
    EXPECT_TRUE(PrefabProvider::TryGetParticlePrefab(ParticleType::Poof, prefab));
    EXPECT_EQ(logs.Count("Check Particle Prefab Data Hit"), 2);
}

// No provider exists until the Provide call near the end, so the first half sees a null Instance.
// The message still names the entry that was wanted.
TEST_F(PrefabProviderTest, WithoutAProviderLookupsSaySoAndTryFormsStillGiveNothing) {
    EXPECT_EQ(PrefabProvider::Instance(), nullptr);
    EXPECT_EQ(FaultOf([] { PrefabProvider::GetResourceData(ResourceType::Money); }),
              "No PrefabProvider with a catalogue in the scene: Check Resource Data Money");
    ScopedLogCapture logs;
    std::string_view path;
    EXPECT_FALSE(PrefabProvider::TryGetResourceData(ResourceType::Money, path));
    EXPECT_FALSE(PrefabProvider::TryGetResourceData(ResourceType::Money, path));
    EXPECT_EQ(logs.Count("No PrefabProvider with a catalogue in the scene: Check Resource Data Money"), 1);

    // The lookup that failed twice now succeeds, so an earlier miss must not be kept as the answer
    // once a provider appears.
    Provide(R"({"resourceData": {"Money": "config/resources/Money.json"}})");
    ASSERT_TRUE(PrefabProvider::TryGetResourceData(ResourceType::Money, path));
    EXPECT_EQ(path, "config/resources/Money.json");
}

// Effects and labels are looked up every frame; a missing one must not cost a message each time.
TEST_F(PrefabProviderTest, RepeatedLookupsAllocateNothingOnceTheMissIsReported) {
    Provide(R"({"particlePrefabs": {"Hit": "ParticleHit"}})");
    std::string_view prefab;
    ScopedLogCapture logs;
    // The first miss has a message to build and log, so it is made before counting starts. The
    // loop then makes 100 hits and 100 repeated misses.
    PrefabProvider::TryGetParticlePrefab(ParticleType::Poof, prefab);
    EngineTests::ScopedAllocationCount allocations;
    for (int frame = 0; frame < 100; ++frame) {
        PrefabProvider::TryGetParticlePrefab(ParticleType::Hit, prefab);
        PrefabProvider::TryGetParticlePrefab(ParticleType::Poof, prefab);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

// Registers a template whose root carries a TestPopUp, for the length of one test. The template's
// name must equal the catalogue's value, since that string is all that links the two.
class PopUpTest : public PrefabProviderTest {
protected:
    void SetUp() override {
        PrefabProviderTest::SetUp();
        Engine::Templates::Register("TestPopUp", [](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = w.CreateObject("TestPopUp");
            root.AddComponent<TestPopUp>();
            return root;
        });
    }
    // Templates are registered through static calls, not on the world, so the entry has to be
    // removed here or it would remain for later tests. The steps undo SetUp in reverse order.
    void TearDown() override {
        Engine::Templates::Unregister("TestPopUp");
        PrefabProviderTest::TearDown();
    }
};

TEST_F(PopUpTest, PopUpsComeFromThePoolAtThePointInitialisedWithTheirValue) {
    Provide(R"({"expPopUp": "TestPopUp", "upgradeStatPopUp": "TestPopUp"})");
    Engine::Transform& panel = world.CreateObject("Panel").GetTransform();

    TestPopUp* experience = PrefabProvider::TryGetExpPopUp<TestPopUp>(25, Vector3(1.0f, 2.0f, 3.0f));
    ASSERT_NE(experience, nullptr);
    EXPECT_EQ(experience->value, 25);
    EXPECT_EQ(experience->GetTransform().GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    // The experience lookup takes no parent, so its label hangs under the pool's container,
    // whereas the upgrade lookup uses the panel passed in.
    EXPECT_EQ(experience->GetTransform().GetParent(), Pool::GetContainer(Pool::IdOf("TestPopUp")));

    TestPopUp* upgrade = PrefabProvider::GetUpgradeStatPopUp<TestPopUp>(4, Vector3(0.0f), &panel);
    ASSERT_NE(upgrade, nullptr);
    // Both catalogue entries name one template, yet the labels must differ because the first has
    // not been released.
    EXPECT_NE(upgrade, experience);
    EXPECT_EQ(upgrade->value, 4);
    EXPECT_EQ(upgrade->GetTransform().GetParent(), &panel);

    experience->Release(true);
    // A released item is handed out again, so the same pointer returns. Init runs on reuse too,
    // replacing the shown 25 with 7.
    EXPECT_EQ(PrefabProvider::GetExpPopUp<TestPopUp>(7, Vector3(0.0f)), experience) << "reused from the pool";
    EXPECT_EQ(experience->value, 7);
}

} // namespace
