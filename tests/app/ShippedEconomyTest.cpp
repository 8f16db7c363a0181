/*
 * Plays the shipped levels inside the test process to prove that their economy can be worked
 * through from start to end. ShippedGame loads the real content and a level, then moves the player
 * from spot to spot while the world is stepped at a fixed rate. The tests put resources into the
 * balance, stand the player on build areas, pads and heaps, and wait for the machines to react.
 * One test asks EconomyErrands at each stage which errand it would choose. Resource entries and
 * the data root are global, so each game resets them when it starts and again when it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameContent.h"
#include "app/autoplay/EconomyErrands.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AuthoredData.h"
#include "game/economy/ResourceCatalogue.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/buildings/Area.h"
#include "game/economy/buildings/UpgradeArea.h"
#include "game/economy/heaps/Heap.h"
#include "game/economy/holders/HeapHolder.h"
#include "game/economy/machines/DepositPoint.h"
#include "game/economy/machines/FeedArea.h"
#include "game/economy/machines/Machine.h"
#include "game/infrastructure/saving/Statistics.h"
#include "game/pets/owner/PetOwner.h"
#include "game/shell/GameScenes.h"
#include "tests/support/TestStore.h"

namespace App {
namespace {

using Gameplay::Objects::Machine;
using Gameplay::Resources::ResourceHandler;
using ResourceType = Infrastructure::Enums::ResourceType;

// Seconds and Until turn seconds into steps with a factor of 60, so this value and that factor
// have to change together.
constexpr float kFrame = 1.0f / 60.0f;

// The shipped game in this process: its content, its scenes and a level, the player standing where a test
// puts it.
class ShippedGame {
public:
    // The level index counts from 0, so level one is 0. It is set before the loader scene runs,
    // and the scenes must be registered before one can be loaded. The two seconds, 120 steps, give
    // the loader time to bring up the level that the tests search straight afterwards.
    explicit ShippedGame(int level) {
        Infrastructure::Statistics::SetCurrentLevelIndex(level);
        Game::RegisterGameScenes(world);
        world.Scenes().LoadScene(Game::kLoaderScene);
        Seconds(2.0f);
    }

    // Simulated time, not real time: 0.2 seconds is 12 steps however fast the machine is.
    // Fractions of a step are dropped.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) world.Step(kFrame);
    }
    // Steps until the condition holds or the time is used up. The condition is tested before every
    // step, so one that is already true costs no time, and once more for the result, so it must
    // not change anything when called.
    bool Until(const std::function<bool()>& done, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f) && !done(); ++i) world.Step(kFrame);
        return done();
    }
    Gameplay::Heaps::HeapHolder& Holder() { return *world.FindFirstObjectOfType<Gameplay::Heaps::HeapHolder>(); }
    // An object of the level by its id, shown or hidden.
    Engine::SceneObject* Object(std::string_view id) {
        // The level's root is reached as the parent of "home", so every level tested here needs an
        // object of that name. If it or its parent is absent the result is null.
        Engine::SceneObject* home = world.FindObjectByName("home");
        Engine::Transform* level = home ? home->GetTransform().GetParent() : nullptr;
        Engine::Transform* found = level ? level->Find(id) : nullptr;
        return found ? &found->GetSceneObject() : nullptr;
    }
    template <typename T>
    T& Find(std::string_view id) {
        // The type picks the part below the object, so one id can serve several: "grinder" gives
        // both the Machine and its FeedArea.
        Engine::SceneObject* object = Object(id);
        EXPECT_NE(object, nullptr) << id;
        T* found = object ? object->GetComponentInChildren<T>(true) : nullptr;
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    // The player walks onto `spot` (and off whatever it stood on).
    void StandOn(const Engine::Component& spot) { StandAt(spot.GetTransform().GetPosition()); }
    void StandAt(Engine::Vector3 position) {
        // Spots may lie above the ground, so only their horizontal place is used.
        position.y = 0.0f;
        Engine::SceneObject& player = Holder().GetSceneObject();
        player.GetTransform().SetPosition(position);
        // The physics body keeps a position of its own. Both are set so that they agree before the
        // next step; the 12 steps that follow let the areas notice who entered or left.
        if (auto* body = player.GetComponent<Engine::Rigidbody>()) body->SetPosition(position);
        Seconds(0.2f);
    }
    // Parks the player at the house, away from the pads and heaps, so that a machine's output can
    // pile up without being picked up.
    void StandAway() {
        Engine::SceneObject* home = world.FindObjectByName("home");
        ASSERT_NE(home, nullptr);
        StandAt(home->GetTransform().GetPosition());
    }

    // The shipped content outlives the world: the world's teardown still saves heaps that read it.
    struct ShippedContent {
        // The root must point at the source tree before the content is registered. Both resets
        // come first so that nothing left by an earlier test in this process mixes with the
        // shipped data.
        ShippedContent() {
            Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
            Gameplay::Resources::ResourceCatalogue::Reset();
            ResourceHandler::ResetEntries();
            RegisterGameContent();
        }
        ~ShippedContent() {
            ResourceHandler::ResetEntries();
            Gameplay::Resources::ResourceCatalogue::Reset();
            Engine::AuthoredData::SetRoot("assets");
        }
    };

    // The order of these members matters. They are built from top to bottom, so the content is
    // ready before the constructor body loads a scene, and destroyed from bottom to top, so the
    // world goes first while content and store still exist.
    Engine::ScopedLogCapture logs;
    Testing::TestStore store;
    ShippedContent content;
    Engine::World world;
};

int Balance(ResourceType type) { return ResourceHandler::GetResourceCount(type); }

TEST(ShippedEconomy, LevelOneTurnsBankedAliensIntoMeatAndCarriedMeatIntoMoney) {
    ShippedGame game(0);
    ResourceHandler::AddResource(ResourceType::Alien, 12, true);
    Machine& grinder = game.Find<Machine>("grinder");
    Machine& market = game.Find<Machine>("market");
    EXPECT_FALSE(market.BuildArea()->GetSceneObject().IsActiveInHierarchy()) << "the market waits for the grinder";

    game.StandOn(*grinder.BuildArea());
    ASSERT_TRUE(game.Until([&] { return grinder.IsActive(); }, 15.0f)) << "the aliens build the grinder";
    // With 12 aliens banked, exactly the build cost may be gone at this moment. What remains is
    // the feed for the next step.
    EXPECT_EQ(Balance(ResourceType::Alien), 12 - grinder.BuildCost());
    game.Seconds(1.0f);
    EXPECT_TRUE(market.BuildArea()->GetSceneObject().IsActiveInHierarchy()) << "and the market's build area opens";

    game.StandOn(game.Find<Gameplay::Objects::FeedArea>("grinder"));
    ASSERT_TRUE(game.Until([&] { return Balance(ResourceType::Alien) == 0; }, 15.0f)) << "the feed pad takes the rest";
    game.StandAway();
    ASSERT_TRUE(game.Until([&] { return grinder.ResultHeap()->Count() >= 4; }, 20.0f)) << "the grinder makes Meat";

    game.StandOn(*grinder.ResultHeap());
    // The heap the player carries. The reference is kept for the rest of the test, which reads its
    // count after each pick-up and delivery.
    Gameplay::Heaps::Heap& carried = *game.Holder().MyHeap();
    ASSERT_TRUE(game.Until([&] { return carried.Count() >= 4; }, 10.0f)) << "Meat is carried, not converted";
    EXPECT_EQ(carried.GetCount(ResourceType::Meat), carried.Count());

    const int meatBefore = Balance(ResourceType::Meat);
    auto& larder = game.Find<Gameplay::Objects::DepositPoint>("larder");
    game.StandOn(*larder.GetHeap());
    ASSERT_TRUE(game.Until([&] { return carried.Count() == 0; }, 10.0f));
    game.Seconds(0.5f);
    EXPECT_GT(Balance(ResourceType::Meat), meatBefore) << "the larder banks it for upgrades";

    // Adds the market's full price, so this step does not depend on having earned anything before.
    ResourceHandler::AddResource(ResourceType::Money, market.BuildCost(), true);
    game.StandOn(*market.BuildArea());
    ASSERT_TRUE(game.Until([&] { return market.IsActive(); }, 20.0f)) << "Money builds the market";
    game.Seconds(1.0f);

    game.StandOn(*grinder.ResultHeap());
    ASSERT_TRUE(game.Until([&] { return carried.Count() >= 2; }, 20.0f));
    game.StandOn(*market.InputHeaps().front().Get());
    ASSERT_TRUE(game.Until([&] { return carried.Count() == 0; }, 10.0f));
    game.StandAway();
    ASSERT_TRUE(game.Until([&] { return market.ResultHeap()->Count() >= 1; }, 20.0f)) << "the market makes coins";
    // Read after the market is paid for, so that the later rise can only come from picked-up
    // coins.
    const int moneyBefore = Balance(ResourceType::Money);
    game.StandOn(*market.ResultHeap());
    ASSERT_TRUE(game.Until([&] { return Balance(ResourceType::Money) > moneyBefore; }, 10.0f))
        << "coins picked up go into the balance";
}

TEST(ShippedEconomy, TheBuiltInPlayersErrandsFollowLevelOnesChainFromTheBuildAreaToTheLarder) {
    ShippedGame game(0);
    EconomyErrands errands;
    // Look takes in the state of the world and Current chooses from it, so each question looks
    // again first; otherwise the answer would rest on an earlier stage.
    const auto next = [&]() -> std::optional<EconomyErrands::Errand> {
        errands.Look(game.world, game.world.FindFirstObjectOfType<Gameplay::Characters::PetOwner>());
        return errands.Current(game.Holder().GetTransform().GetPosition(), game.world.GetTime().time);
    };
    // Kinds are compared by name so that a failure prints readable words. Drop at the end gives
    // the errand up, so the next stage is chosen afresh. A failed ASSERT leaves only this lambda,
    // not the test.
    const auto expect = [&](EconomyErrands::Kind kind, const Engine::Component& place, const char* what) {
        const auto errand = next();
        ASSERT_TRUE(errand.has_value()) << what;
        EXPECT_EQ(EconomyErrands::KindName(errand->kind), EconomyErrands::KindName(kind)) << what;
        EXPECT_LT(Engine::Distance(errand->goal, place.GetTransform().GetPosition()), 0.01f) << what;
        errands.Drop(game.world.GetTime().time, false);
    };
    Machine& grinder = game.Find<Machine>("grinder");
    // The 8 aliens beyond the build cost are what the grinder is fed later. They come back as the
    // 8 pieces of Meat awaited below, one for each alien.
    ResourceHandler::AddResource(ResourceType::Alien, grinder.BuildCost() + 8, true);
    expect(EconomyErrands::Kind::Build, *grinder.BuildArea(), "the aliens pay the grinder off");
    EXPECT_TRUE(errands.SavesFor(ResourceType::Alien));

    game.StandOn(*grinder.BuildArea());
    ASSERT_TRUE(game.Until([&] { return grinder.IsActive(); }, 15.0f));
    game.Seconds(1.0f);
    auto& feed = game.Find<Gameplay::Objects::FeedArea>("grinder");
    expect(EconomyErrands::Kind::Feed, feed, "the market is not affordable: the rest feeds the grinder");
    EXPECT_TRUE(errands.SavesFor(ResourceType::Money)) << "the market's area opened: Money waits for it";
    EXPECT_FALSE(errands.SavesFor(ResourceType::Alien));

    game.StandOn(feed);
    ASSERT_TRUE(game.Until([&] { return Balance(ResourceType::Alien) == 0; }, 15.0f));
    game.StandAway();
    ASSERT_TRUE(game.Until([&] { return grinder.ResultHeap()->Count() == 8; }, 30.0f));
    game.Seconds(1.0f);
    expect(EconomyErrands::Kind::Collect, *grinder.ResultHeap(), "the grinder stopped with its Meat");

    game.StandOn(*grinder.ResultHeap());
    // Waits for an empty heap, not just for some Meat in hand, because anything left there could
    // still call for another Collect errand.
    ASSERT_TRUE(game.Until([&] { return grinder.ResultHeap()->IsEmpty(); }, 15.0f));
    expect(EconomyErrands::Kind::Deliver, *game.Find<Gameplay::Objects::DepositPoint>("larder").GetHeap(),
           "without a market the Meat goes to the larder");
}

TEST(ShippedEconomy, LevelTwoOpensItsEastMeadowOnceTheMarketStands) {
    ShippedGame game(1);
    auto& gate = game.Find<Gameplay::Objects::UpgradeArea>("east-gate");
    Engine::SceneObject* meadow = game.Object("aliens-east");
    ASSERT_NE(meadow, nullptr);
    // The object's own flag is read here, so a hidden parent could not make the meadow look
    // closed.
    EXPECT_FALSE(meadow->IsActiveSelf());
    EXPECT_FALSE(gate.GetSceneObject().IsActiveSelf()) << "the gate waits for the market";

    ResourceHandler::AddResource(ResourceType::Alien, 10, true);
    ResourceHandler::AddResource(ResourceType::Money, 200, true);
    Machine& grinder = game.Find<Machine>("grinder");
    Machine& market = game.Find<Machine>("market");
    game.StandOn(*grinder.BuildArea());
    ASSERT_TRUE(game.Until([&] { return grinder.IsActive(); }, 15.0f));
    game.Seconds(1.0f);
    game.StandOn(*market.BuildArea());
    ASSERT_TRUE(game.Until([&] { return market.IsActive(); }, 20.0f));
    game.Seconds(1.0f);
    EXPECT_TRUE(gate.GetSceneObject().IsActiveSelf());

    game.StandOn(gate);
    ASSERT_TRUE(game.Until([&] { return meadow->IsActiveSelf(); }, 30.0f)) << "paying the gate opens the meadow";
    // This test never feeds the grinder or picks up coins, so the two payments alone explain the
    // balance: 200 less the market's and the gate's cost.
    EXPECT_EQ(Balance(ResourceType::Money), 200 - market.BuildCost() - gate.BuildCost());
}

} // namespace
} // namespace App
