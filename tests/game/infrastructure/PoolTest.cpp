/*
 * Exercises the object pool through its static calls: Get lends an object built from a named
 * template, Release parks it in that template's queue, and a later Get takes the oldest parked one
 * before making another. The base fixture registers small templates and owns a world to build them
 * in, while ItemLog counts the events an item raises, which tells a reused item from a new one.
 * StepFrames moves time on for the work that is spread over frames: removal, prewarming, physics
 * and timed release. A derived fixture adds a particle effect that goes back to the pool by itself
 * after a delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/PoolItem.h"
#include "game/infrastructure/PooledParticle.h"
#include "game/infrastructure/ReleaseAfterDelay.h"
#include "game/infrastructure/RestartRigidbody.h"
#include "tests/support/AllocationCounter.h"

using namespace Engine;
using namespace Common::ObjectPool;

namespace {

// At 0.02 s a frame, 50 steps make one second and a delay of 0.5 s takes about 25 steps.
constexpr float kFrame = 0.02f;

// Counts what its pooled item goes through, and where the item stood at its creation call.
class ItemLog : public Component {
public:
    int restarts = 0;
    int releases = 0;
    int awakes = 0;
    Vector3 awakePosition{0.0f};

    // Needs a PoolItem on the same object, which the Coin and Gem templates both add. The
    // subscriptions are made once, here, and outlast parking, so the counters add up over all the
    // loans of one object.
    void Awake() override {
        ++awakes;
        // Read during Awake itself, because a position set afterwards would look the same to a
        // test that only checked the transform later.
        awakePosition = GetTransform().GetPosition();
        auto* item = GetComponent<PoolItem>();
        item->OnRestart.Subscribe([this] { ++restarts; });
        item->OnRelease.Subscribe([this] { ++releases; });
    }
};

// No template builds this kind, so asking for it exercises the path where the template's item is
// of the wrong type.
class OtherItem : public PoolItem {};

// Dereferences the component directly, so it is only for items whose template adds an ItemLog.
ItemLog& LogOf(const PoolItem& item) { return *item.GetSceneObject().GetComponent<ItemLog>(); }

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Templates::Register("Coin", [](World& world) -> SceneObject& {
            // The built name differs from the template name on purpose: an item called "Coin"
            // proves that the pool renamed its copy.
            SceneObject& root = world.CreateObject("Coin (built)");
            root.GetTransform().SetRotation(Euler(0.0f, 30.0f, 0.0f));
            root.AddComponent<PoolItem>();
            root.AddComponent<ItemLog>();
            return root;
        });
        Templates::Register("Gem", [](World& world) -> SceneObject& {
            SceneObject& root = world.CreateObject("Gem");
            root.AddComponent<PoolItem>();
            root.AddComponent<ItemLog>();
            return root;
        });
        // Has no pooled item on its root, which makes it the template that Get must refuse.
        Templates::Register("Rock", [](World& world) -> SceneObject& { return world.CreateObject("Rock"); });
    }

    // The registry is reached through static calls and is not part of the fixture's world, so the
    // names are taken out by hand. A test that registers another template has to unregister that
    // one itself.
    void TearDown() override {
        for (const char* name : {"Coin", "Gem", "Rock"}) Templates::Unregister(name);
    }

    static Transform* Container(std::string_view templateName) { return Pool::GetContainer(Pool::IdOf(templateName)); }
    // Counts the entries waiting in the template's queue; items on loan are not among them.
    static size_t Parked(std::string_view templateName) { return Pool::GetQueue(Pool::IdOf(templateName)).Count(); }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }

    World world;
};

TEST_F(PoolTest, InstanceCreatesTheMainPoolOnce) {
    Pool* pool = Pool::Instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetName(), "###_MAIN_POOL_###");
    EXPECT_EQ(Pool::Instance(), pool);
    EXPECT_EQ(world.FindObjectsOfType<Pool>().size(), 1u);
}

TEST_F(PoolTest, ASecondPoolRemovesItselfAndLeavesTheFirstPoolsTables) {
    PoolItem* coin = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    coin->Release(true);
    // The handle, unlike a plain pointer, can still be asked about the pool after that pool has
    // removed itself.
    Ref<Pool> second = &world.CreateObject("Another pool").AddComponent<Pool>();
    StepFrames(1);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Parked("Coin"), 1u);
    // Getting the same coin back shows that the second pool's removal did not clear the queue
    // filled under the first.
    EXPECT_EQ(Pool::Get<PoolItem>("Coin", Vector3(0.0f)), coin);
}

TEST_F(PoolTest, NewObjectsAreNamedPlacedAndNotRestarted) {
    SceneObject& holder = world.CreateObject("Holder");
    // With the parent turned by 90 degrees, a template rotation applied as a local one would read
    // 120 degrees in the world. The test expects 30, so the parent's turn must not be added.
    holder.GetTransform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    PoolItem* first = Pool::Get<PoolItem>("Coin", Vector3(1.0f, 2.0f, 3.0f));
    PoolItem* second = Pool::Get<PoolItem>("Coin", Vector3(4.0f, 0.0f, 0.0f), &holder.GetTransform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    EXPECT_EQ(first->GetName(), "Coin") << "the copy carries the template's name";
    EXPECT_EQ(first->GetTransform().GetParent(), Container("Coin"));
    EXPECT_EQ(Container("Coin")->GetParent(), &Pool::Instance()->GetTransform());
    EXPECT_EQ(second->GetTransform().GetParent(), &holder.GetTransform());
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    EXPECT_NEAR(Angle(second->GetTransform().GetRotation(), Euler(0.0f, 30.0f, 0.0f)), 0.0f, 0.01f)
        << "the template's own rotation, whatever the parent's";
    EXPECT_EQ(LogOf(*first).awakePosition, Vector3(1.0f, 2.0f, 3.0f)) << "placed before its creation call";
    // A new object raises no OnRestart; that event marks a second or later use, and other tests
    // rely on this to tell new from reused.
    EXPECT_EQ(LogOf(*first).restarts, 0);
    EXPECT_EQ(first->ID(), Pool::IdOf("Coin"));
    EXPECT_EQ(first->ContainerName(), "Coin");
    EXPECT_EQ(Pool::UsedCount(), 2);
}

TEST_F(PoolTest, ReleasedItemsAreParkedInactiveUnderTheirContainerAndReusedOldestFirst) {
    SceneObject& holder = world.CreateObject("Holder");
    PoolItem* a = Pool::Get<PoolItem>("Coin", Vector3(0.0f), &holder.GetTransform());
    PoolItem* b = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    // Moved away from where it was handed out, so the check after parking compares against a
    // position that the pool did not set itself.
    a->GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    a->Release(true);
    b->Release(true);

    EXPECT_FALSE(a->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(a->GetTransform().GetParent(), Container("Coin"));
    EXPECT_EQ(a->GetTransform().GetPosition(), Vector3(5.0f, 0.0f, 0.0f)) << "parking keeps the world position";
    EXPECT_EQ(LogOf(*a).releases, 1);
    EXPECT_EQ(Pool::UsedCount(), 0);

    PoolItem* reused = Pool::Get<PoolItem>("Coin", Vector3(7.0f, 0.0f, 1.0f));
    EXPECT_EQ(reused, a) << "the first released is the first reused";
    EXPECT_TRUE(a->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(a->GetTransform().GetPosition(), Vector3(7.0f, 0.0f, 1.0f));
    EXPECT_EQ(a->GetTransform().GetParent(), Container("Coin")) << "no parent given: it stays under its container";
    EXPECT_EQ(LogOf(*a).restarts, 1);
    EXPECT_EQ(LogOf(*a).awakes, 1) << "reused, not made again";

    // The queue held a and then b; a has just been taken, so b is next. The parent given here also
    // has to replace the container it was parked under.
    EXPECT_EQ(Pool::Get<PoolItem>("Coin", Vector3(0.0f), &holder.GetTransform()), b);
    EXPECT_EQ(b->GetTransform().GetParent(), &holder.GetTransform());
    EXPECT_EQ(Pool::UsedCount(), 2);
}

TEST_F(PoolTest, HandlesFromAnEarlierLoanReadGoneWhileTheItemsOwnWiringStays) {
    PoolItem* coin = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    const Ref<PoolItem> firstLoan(coin);
    // A handle to the scene object rather than to the pooled item, kept for comparison: it must
    // survive the release that ends firstLoan.
    const Ref<SceneObject> itsObject(coin->GetSceneObject());
    coin->Release(true);
    EXPECT_FALSE(firstLoan) << "parked: gone to the holders of the loan that ended";
    // The very same object comes back, so a handle that compared addresses alone would wrongly
    // come to life again.
    ASSERT_EQ(Pool::Get<PoolItem>("Coin", Vector3(0.0f)), coin);
    const Ref<PoolItem> secondLoan(coin);
    EXPECT_FALSE(firstLoan) << "lent out again: a new coin to old handles";
    EXPECT_TRUE(secondLoan);
    EXPECT_TRUE(itsObject) << "only the pooled item's handles follow its loans";
    EXPECT_EQ(LogOf(*coin).restarts, 1) << "its parts' subscriptions went on";

    // This item was added by hand and belongs to no template. Releasing it must end its handles
    // but leave the Coin queue at 0, as the one coin is out on loan.
    PoolItem& stray = world.CreateObject("Not the pool's").AddComponent<PoolItem>();
    const Ref<PoolItem> strayRef(stray);
    stray.Release(true);
    EXPECT_FALSE(strayRef) << "an item the pool did not make is released for its holders too";
    EXPECT_EQ(Parked("Coin"), 0u);
}

TEST_F(PoolTest, ReleasingTwiceParksOnce) {
    PoolItem* coin = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    coin->Release(true);
    // The flag differs from the first call, yet the item is already parked, so this call must add
    // no second entry. With two entries, both Gets below would hand the same coin to two holders.
    coin->Release(false);
    EXPECT_EQ(Parked("Coin"), 1u);
    EXPECT_EQ(Pool::Get<PoolItem>("Coin", Vector3(0.0f)), coin);
    EXPECT_NE(Pool::Get<PoolItem>("Coin", Vector3(0.0f)), coin) << "the queue is empty again: a new one";
}

TEST_F(PoolTest, ReleaseAllParksEverythingHandedOutOrOneTemplatesItems) {
    PoolItem* coin = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    PoolItem* otherCoin = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    PoolItem* gem = Pool::Get<PoolItem>("Gem", Vector3(0.0f));

    // Naming a template leaves the items of others alone: two coins are parked and the gem remains
    // the one item in use.
    Pool::ReleaseAll("Coin");
    EXPECT_FALSE(coin->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(otherCoin->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(gem->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Pool::UsedCount(), 1);

    // The queue holds coin, then otherCoin, so this takes coin. ReleaseAll then parks it behind
    // otherCoin, which is why otherCoin comes out first at the end.
    Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    Pool::ReleaseAll();
    EXPECT_EQ(Pool::UsedCount(), 0);
    EXPECT_EQ(Parked("Coin"), 2u);
    EXPECT_EQ(Parked("Gem"), 1u);
    EXPECT_EQ(LogOf(*gem).releases, 1);
    EXPECT_EQ(Pool::Get<PoolItem>("Coin", Vector3(0.0f)), otherCoin) << "released in the order handed out";
}

TEST_F(PoolTest, ItemsDestroyedWithTheirLevelAreNeverHandedOutAgain) {
    SceneObject& level = world.CreateObject("Level");
    PoolItem* inLevel = Pool::Get<PoolItem>("Coin", Vector3(0.0f), &level.GetTransform());
    PoolItem* parked = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    parked->Release(true);
    // Taken after the release, since releasing ends earlier handles. When it reads dead at the
    // end, that is due to the destruction and not to the parking.
    Ref<PoolItem> parkedRef(parked);
    // One item dies while on loan, together with its parent, and the other while parked. The pool
    // thus has a dead entry to pass over both among the items in use and in the queue.
    world.Destroy(level);
    world.DestroyImmediate(parked->GetSceneObject());
    // Destroy takes effect as the world steps, unlike DestroyImmediate, so a frame has to pass
    // before the pool is asked again.
    StepFrames(1);

    Pool::ReleaseAll();   // the destroyed one is skipped
    EXPECT_EQ(Pool::UsedCount(), 0);
    PoolItem* next = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAlive());
    EXPECT_NE(next, inLevel);
    EXPECT_FALSE(parkedRef.IsAlive());
}

TEST_F(PoolTest, ManyHandOutsAndReleasesKeepTheBookkeepingRight) {
    std::vector<PoolItem*> items;
    for (int i = 0; i < 200; ++i) items.push_back(Pool::Get<PoolItem>("Gem", Vector3(0.0f)));
    // Releases the even positions, 100 of 200, which leaves gaps all through the items in use
    // instead of emptying them from one end.
    for (size_t i = 0; i < items.size(); i += 2) items[i]->Release(true);
    EXPECT_EQ(Pool::UsedCount(), 100);
    Pool::ReleaseAll();
    EXPECT_EQ(Pool::UsedCount(), 0);
    EXPECT_EQ(Parked("Gem"), 200u);
    // Takes exactly as many as are parked. The queue must end at 0, and the world must still hold
    // 200 items; a larger number would mean that some parked ones were missed.
    for (int i = 0; i < 200; ++i) Pool::Get<PoolItem>("Gem", Vector3(0.0f));
    EXPECT_EQ(Parked("Gem"), 0u);
    EXPECT_EQ(Pool::UsedCount(), 200);
    EXPECT_EQ(world.FindObjectsOfType<PoolItem>().size(), 200u) << "nothing new was made";
}

TEST_F(PoolTest, AuthoringFaultsAreReportedAndGiveNothing) {
    ScopedLogCapture logs;
    EXPECT_EQ(Pool::Get<PoolItem>("Nothing", Vector3(0.0f)), nullptr);
    EXPECT_TRUE(logs.Contains("[Pool] No template named 'Nothing'."));

    // Asks for the container before counting, so that an object made for it is already in the
    // count and only a leftover copy could change the number.
    Container("Rock");
    const size_t objects = world.ObjectCount();
    EXPECT_EQ(Pool::Get<PoolItem>("Rock", Vector3(0.0f)), nullptr);
    EXPECT_TRUE(logs.Contains("[Pool] Template 'Rock' has no pooled item on its root."));
    EXPECT_EQ(world.ObjectCount(), objects) << "the half-made copy is gone";

    EXPECT_EQ(Pool::Get<OtherItem>("Gem", Vector3(0.0f)), nullptr);
    EXPECT_EQ(logs.Count("[Pool] Template 'Gem' does not make a"), 1);
    // The gem is a valid pooled item and merely not of the requested type, so it is parked for a
    // later caller, whereas the Rock copy is removed.
    EXPECT_EQ(Parked("Gem"), 1u) << "the mistaken copy goes back to the pool";
}

TEST_F(PoolTest, DestroyingThePoolEmptiesItsTables) {
    Pool::Get<PoolItem>("Coin", Vector3(0.0f))->Release(true);
    // Only the pool object is destroyed here. The next static call that needs a pool has to make a
    // new one, with no coin left over in its queue.
    world.DestroyImmediate(Pool::Instance()->GetSceneObject());
    EXPECT_EQ(Pool::UsedCount(), 0);
    EXPECT_EQ(Parked("Coin"), 0u);
    PoolItem* fresh = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    ASSERT_NE(fresh, nullptr);
    // A parked coin that had survived would show one restart here.
    EXPECT_EQ(LogOf(*fresh).restarts, 0) << "made anew under the new pool";
}

// Call it before any other use of the pool in the given world: otherwise a default pool already
// exists, and this one would count as the second and remove itself.
Pool& MakePrewarmingPool(World& world, std::vector<PrewarmElement> elements, bool smartSpawn = false,
                         int spawnPerFrame = 10) {
    Pool::Settings settings;
    settings.prewarm = true;
    settings.prewarmElements = std::move(elements);
    settings.smartSpawn = smartSpawn;
    settings.spawnPerFrame = spawnPerFrame;
    return world.CreateObject("Pool").AddComponent<Pool>(std::move(settings));
}

TEST_F(PoolTest, PrewarmCreatesABatchPerFrameThenWaitsAFrameBeforeTheNextElement) {
    // The 25 coins arrive as 10, 10 and 5. The entry without a name and the one with a count of 0
    // are skipped and cost no frame, so the 3 gems appear in frame 4; a frame for each would have
    // moved them to frame 6.
    MakePrewarmingPool(world, {{"Coin", 25}, {"", 5}, {"Gem", 0}, {"Gem", 3}});
    EXPECT_EQ(Parked("Coin"), 0u) << "nothing in the creating frame";
    std::vector<size_t> coins, gems;
    for (int frame = 0; frame < 5; ++frame) {
        StepFrames(1);
        coins.push_back(Parked("Coin"));
        gems.push_back(Parked("Gem"));
    }
    EXPECT_EQ(coins, (std::vector<size_t>{10, 20, 25, 25, 25}));
    EXPECT_EQ(gems, (std::vector<size_t>{0, 0, 0, 3, 3}));
    EXPECT_EQ(Pool::UsedCount(), 0);

    PoolItem* coin = Pool::Get<PoolItem>("Coin", Vector3(0.0f));
    EXPECT_EQ(LogOf(*coin).releases, 1) << "prewarmed items were released once, raising OnRelease";
    // Its first loan already counts as a reuse, because the object was made and parked during
    // prewarming.
    EXPECT_EQ(LogOf(*coin).restarts, 1);
}

TEST_F(PoolTest, SmartSpawnGrowsTheBatchOnFastFramesAndShrinksItOnSlowOnesButNotBelowOne) {
    struct Case {
        float frameTime;
        int spawnPerFrame;
        std::vector<size_t> totals;
    };
    // The totals add up the batches: 10, 11, 12 give 10, 21, 33 on fast frames, and 10, 9, 8 give
    // 10, 19, 27 on slow ones. A batch of 1 stays at 1, or prewarming would come to a halt. The
    // first batch has the configured size in all cases.
    const Case cases[] = {{0.010f, 10, {10, 21, 33}}, {0.050f, 10, {10, 19, 27}}, {0.050f, 1, {1, 2, 3}}};
    for (const Case& c : cases) {
        // A world for each case, so that the totals start from an empty queue and the batch size
        // from its setting.
        World caseWorld;
        MakePrewarmingPool(caseWorld, {{"Gem", 100}}, true, c.spawnPerFrame);
        std::vector<size_t> totals;
        for (int frame = 0; frame < 3; ++frame) {
            caseWorld.Step(c.frameTime);
            totals.push_back(Parked("Gem"));
        }
        EXPECT_EQ(totals, c.totals) << "frames of " << c.frameTime << " s from " << c.spawnPerFrame;
    }
}

TEST_F(PoolTest, ReuseStopsARigidBodyThatWasMovingWhenParked) {
    Templates::Register("Ball", [](World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject("Ball");
        root.AddComponent<PoolItem>();
        // Without gravity, the velocity set below is the only thing that moves the ball.
        root.AddComponent<Rigidbody>().SetUseGravity(false);
        root.AddComponent<SphereCollider>();
        root.AddComponent<RestartRigidbody>();
        return root;
    });
    PoolItem* ball = Pool::Get<PoolItem>("Ball", Vector3(0.0f));
    StepFrames(1);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetVelocity(Vector3(0.0f, 0.0f, 8.0f));
    StepFrames(2);
    ball->Release(false);   // parked while still flying
    EXPECT_EQ(Pool::Get<PoolItem>("Ball", Vector3(0.0f, 0.0f, 0.0f)), ball);
    EXPECT_EQ(body->GetVelocity(), Vector3(0.0f));
    // If the old speed of 8 had survived, two frames of 0.02 s would carry the ball to about z =
    // 0.32. The velocity check alone would not show a body that moves on from its old state.
    StepFrames(2);
    EXPECT_NEAR(ball->GetTransform().GetPosition().z, 0.0f, 1e-4f);
    Templates::Unregister("Ball");
}

class PooledParticleTest : public PoolTest {
protected:
    void SetUp() override {
        // The base set-up comes first and the tear-down runs in the opposite order, so the shared
        // templates are there for as long as this one is.
        PoolTest::SetUp();
        Templates::Register("Sparks", [](World& w) -> SceneObject& {
            SceneObject& root = w.CreateObject("Sparks");
            // Only the pooled item starts it, so what plays is the item's doing.
            root.AddComponent<ParticleSystem>().Settings().playOnAwake = false;
            root.AddComponent<ReleaseAfterDelay>(0.5f);
            root.AddComponent<PooledParticle>();
            return root;
        });
    }
    void TearDown() override {
        Templates::Unregister("Sparks");
        PoolTest::TearDown();
    }
};

TEST_F(PooledParticleTest, ReturnsToThePoolAfterItsDelayAndRestartsItsTimerWhenTakenAgain) {
    PooledParticle* sparks = Pool::Get<PooledParticle>("Sparks", Vector3(0.0f));
    ASSERT_NE(sparks, nullptr);
    auto* particle = sparks->GetComponent<ParticleSystem>();
    EXPECT_TRUE(particle->IsEmitting());
    // 24 frames stop short of the 0.5 s delay and two more reach 0.52 s. The release may fall in
    // either of those two, so rounding in the summed frame times cannot upset the test.
    StepFrames(24);   // 0.48 s
    EXPECT_TRUE(sparks->GetSceneObject().IsActiveSelf());
    StepFrames(2);
    EXPECT_FALSE(sparks->GetSceneObject().IsActiveSelf()) << "released after 0.5 s";
    EXPECT_FALSE(particle->IsEmitting());
    EXPECT_EQ(Parked("Sparks"), 1u);

    EXPECT_EQ(Pool::Get<PooledParticle>("Sparks", Vector3(0.0f)), sparks);
    EXPECT_TRUE(particle->IsEmitting()) << "plays again when taken again";
    StepFrames(24);
    EXPECT_TRUE(sparks->GetSceneObject().IsActiveSelf()) << "the timer counts from the new hand-out";
    StepFrames(2);
    EXPECT_FALSE(sparks->GetSceneObject().IsActiveSelf());
}

TEST_F(PooledParticleTest, ReleasingStopsTheEffectEvenWhenTheObjectStaysActive) {
    PooledParticle* sparks = Pool::Get<PooledParticle>("Sparks", Vector3(0.0f));
    sparks->Release(false);
    // The object is still active, so the emission was ended by the release itself and not as a
    // side effect of switching the object off.
    EXPECT_TRUE(sparks->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(sparks->GetComponent<ParticleSystem>()->IsEmitting());
}

TEST_F(PooledParticleTest, StopReleaseKeepsTheEffectOutAndReleaseAfterSetsANewDelay) {
    PooledParticle* sparks = Pool::Get<PooledParticle>("Sparks", Vector3(0.0f));
    sparks->StopRelease();
    // 50 frames are a full second, twice the template's delay, so a timer that was still running
    // would have fired.
    StepFrames(50);
    EXPECT_TRUE(sparks->GetSceneObject().IsActiveSelf());

    sparks->ReleaseAfter(-1.0f);   // clamped to 0: back on a later frame, never inside the call
    EXPECT_TRUE(sparks->GetSceneObject().IsActiveSelf());
    StepFrames(2);
    EXPECT_FALSE(sparks->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(sparks->GetComponent<ReleaseAfterDelay>()->Delay(), 0.0f);
}

// A hit effect on every strike: once the pool holds enough sparks, handing them out and timing their
// return makes nothing, and each still goes back exactly its delay after its hand-out.
TEST_F(PooledParticleTest, HandOutsOfAWarmPoolAllocateNothingAndKeepTheirDelay) {
    const auto strike = [] { return Pool::Get<PooledParticle>("Sparks", Vector3(0.0f)); };
    // A spark handed out at 0 s is back at about 0.5 s, before the strike at 0.6 s. From the
    // fourth strike on there is always one to reuse, and ten strikes leave time for the buffers to
    // reach their full size.
    for (int i = 0; i < 10; ++i) {
        strike();
        StepFrames(10);   // a strike every 0.2 s, so three sparks are out at once
    }
    {
        // Counting begins after the warm-up, so the objects made there are left out. Stepping is
        // inside the count as well, because the timed releases happen in those frames.
        EngineTests::ScopedAllocationCount allocations;
        for (int i = 0; i < 15; ++i) {
            strike();
            StepFrames(10);
        }
        EXPECT_EQ(allocations.Count(), 0);
    }
    // Tests the delay on a spark that has been through several loans, where time left over from an
    // earlier one would release it too soon.
    PooledParticle* last = strike();
    StepFrames(24);
    EXPECT_TRUE(last->GetSceneObject().IsActiveSelf());
    StepFrames(2);
    EXPECT_FALSE(last->GetSceneObject().IsActiveSelf()) << "released 0.5 s after its hand-out";
}

} // namespace
