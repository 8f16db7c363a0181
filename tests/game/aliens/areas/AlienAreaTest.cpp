/*
 * Runs alien areas frame by frame in a simulated scene and checks their start population, timed
 * top-ups, pooling, movement and authored parameters. AreaScene builds an area from a JSON string,
 * and the tests then advance time, kill aliens with one oversized hit and read the area's alien
 * list again. A dead alien leaves that list at once, so indices into it are only good until the
 * next kill. A long cooldown keeps the area's own routine quiet where a test calls
 * TrySpawnOneInstance itself. The last test needs no simulation: it measures the shipped level
 * layouts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../AlienScene.h"
#include "engine/core/LifetimeRef.h"
#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonGlmFields.h"
#include "game/aliens/areas/AlienArea.h"
#include "game/shell/LevelLayout.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace AlienTesting;
using Gameplay::Characters::Alien;
using Gameplay::Characters::AlienArea;
using Gameplay::Characters::AlienAreaConfig;

// Clear of the scene's crate, well inside its ground.
constexpr Engine::Vector3 kCentre{-8.0f, 0.0f, -6.0f};
// Far more damage than an alien can survive, so a single TakeDamage call is a kill whatever the
// kind's health.
constexpr float kKill = 1.0e6f;

// The seed is passed on to the scene so that a test of random choices can repeat itself under
// different seeds; the others share the default.
struct AreaScene : AlienScene {
    explicit AreaScene(int seed = 11) : AlienScene(seed) {}

    // As a level layout builds it: the parameters are read before the creation calls run.
    AlienArea& AddArea(std::string_view parameters, Engine::Vector3 centre = kCentre) {
        const Engine::JsonReader reader = ReaderOf(parameters, "levels/test_level.json");
        AlienArea* area = nullptr;
        world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& root = AlienArea::Build(w);
            root.GetTransform().SetPosition(centre);
            area = root.GetComponent<AlienArea>();
            // Reading happens inside the construction callback, after the position is set. An
            // authoring error would therefore leave through Construct, before the caller has an
            // area.
            area->ReadLevelParameters(reader);
            return root;
        });
        return *area;
    }
};

// Counts living list entries of one kind. Empty handles are skipped, and any name other than
// kCoward is taken as the aggressor.
int CountOf(const AlienArea& area, std::string_view kind) {
    const Alien::Kind wanted = kind == kCoward ? Alien::Kind::Coward : Alien::Kind::Aggressor;
    return static_cast<int>(std::ranges::count_if(area.Aliens(), [wanted](const auto& alien) {
        return alien && alien->AlienType() == wanted;
    }));
}

// The area must hold an alien of the wanted kind, because the search result is dereferenced
// without a check. The first star reads the iterator, the second the handle it points at.
Alien& FirstOf(const AlienArea& area, std::string_view kind) {
    const Alien::Kind wanted = kind == kCoward ? Alien::Kind::Coward : Alien::Kind::Aggressor;
    return **std::ranges::find_if(area.Aliens(), [wanted](const auto& alien) { return alien->AlienType() == wanted; });
}

float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Distance(Flat(a), Flat(b)); }

// Flat distance from `point` to the rectangle an obstacle of `size` covers on the ground.
float DistanceToFootprint(Engine::Vector3 point, const Infrastructure::LevelLayout::Placement& placement,
                          Engine::Vector3 size) {
    // Undoing the obstacle's rotation brings the point into the obstacle's own axes, where a
    // turned rectangle can be measured as an upright one.
    const Engine::Vector3 local = glm::inverse(Engine::Euler(placement.rotation)) * (point - placement.position);
    // With size.x of 2, a local x of 3 lies 2 outside the edge, while 0.5 gives -0.5 and is
    // clamped to 0 because the point is within the span.
    const float outsideX = std::max(std::abs(local.x) - size.x * 0.5f, 0.0f);
    const float outsideZ = std::max(std::abs(local.z) - size.z * 0.5f, 0.0f);
    // Past a corner both parts count, so 3 and 4 outside give 5. Within one span the other part
    // alone remains, and inside the rectangle the result is 0.
    return std::sqrt(outsideX * outsideX + outsideZ * outsideZ);
}

// Tests that use this text rely on its numbers: a cap of 3, a tick every 2 seconds and a radius of
// 4.
constexpr const char* kOneKind =
    R"({"radius": 4, "spawnCooldown": 2, "aliensInArea": [{"alienPrefab": "AlienCoward", "maxAlienAtTime": 3}]})";

TEST(AlienArea, StartsAtItsCapAndTopsUpOneAlienPerCooldown) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(kOneKind);
    scene.Frames(1);
    ASSERT_EQ(area.AlienCount(), 3);
    const double start = scene.Now() - kFrame;   // the routine's first tick ran in the first frame

    // The kills fall between two ticks. The refill is still expected at 2 seconds and not at 2.5,
    // which shows that the cooldown runs from tick to tick and not from a death.
    scene.Seconds(0.5f);
    // Both references are taken before the first kill, since the list shrinks with each death and
    // index 1 would no longer name the second alien.
    Alien& first = *area.Aliens()[0];
    Alien& second = *area.Aliens()[1];
    first.TakeDamage(kKill, nullptr);
    second.TakeDamage(kKill, nullptr);
    EXPECT_EQ(area.AlienCount(), 1);

    // Each top-up adds one alien at the routine's tick, never in between and never past the cap.
    std::vector<double> rises;
    // Starting from the one survivor, the climb to 2 and then to 3 is recorded as two separate
    // rises.
    int last = area.AlienCount();
    // Ten seconds also cover the ticks at 6 and 8 seconds, when the area is full again and must
    // add nothing.
    while (scene.Now() - start < 10.0) {
        scene.Frames(1);
        if (area.AlienCount() > last) rises.push_back(scene.Now() - start);
        last = area.AlienCount();
        ASSERT_LE(last, 3);
    }
    ASSERT_EQ(rises.size(), 2u);
    // The count is sampled once per frame, so a rise can be noticed slightly off the exact tick;
    // two frames of tolerance cover that.
    EXPECT_NEAR(rises[0], 2.0, 2.0 * kFrame);
    EXPECT_NEAR(rises[1], 4.0, 2.0 * kFrame);
    EXPECT_EQ(area.AlienCount(), 3);
}

TEST(AlienArea, ACaughtAlienIsReplacedFromThePoolAfterTheCooldown) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(kOneKind);
    scene.Frames(1);
    Alien& caught = *area.Aliens()[0];
    // Taken during the first loan. The plain reference stays usable because the pool parks the
    // object and does not destroy it, while this handle must stop matching.
    const Engine::Ref<Alien> before(caught);
    caught.TakeDamage(kKill, nullptr);
    scene.Seconds(0.3f);
    caught.Release(true);   // as the owner does once the body is collected

    // The kill came right after the first tick and 0.3 of the 2 seconds have passed, so about 1.7
    // seconds should remain, inside the 1.5 to 2.0 checked below.
    const double waited = scene.Until([&] { return area.AlienCount() == 3; }, 3.0f);
    ASSERT_GE(waited, 1.5);
    EXPECT_LE(waited, 2.0);
    // The pool lends the parked alien out again, as a new alien of this area.
    EXPECT_TRUE(std::ranges::any_of(area.Aliens(), [&](const auto& alien) { return alien.Get() == &caught; }));
    EXPECT_FALSE(before) << "a handle from before the catch reads as gone after the new loan";
    EXPECT_TRUE(caught.IsAlive());
    EXPECT_EQ(caught.Area(), &area);
    EXPECT_LE(FlatDistance(caught.GetTransform().GetPosition(), kCentre), 4.0f);
}

// One starting situation and the counts expected after a single top-up. Both kinds start at their
// cap of 2, and the killed counts are taken off before the call.
struct TopUpCase {
    const char* name;
    bool randomRespawn;
    int cowardsKilled;
    int aggressorsKilled;
    int cowardsAfterOneTopUp;
    int aggressorsAfterOneTopUp;
};
// In the second row one of each kind is left, and list order lifts the cowards from 1 to 2 while
// the aggressors stay at 1. In the third the cowards are still at 2, so the aggressors are
// refilled instead.
constexpr TopUpCase kTopUps[] = {
    {"both kinds at their caps", true, 0, 0, 2, 2},
    {"list order refills the first kind below its cap", false, 1, 1, 2, 1},
    {"list order passes over a full kind", false, 0, 1, 2, 2},
};

TEST(AlienArea, ATopUpAddsAtMostOneAlienOfAKindBelowItsCap) {
    for (const TopUpCase& test : kTopUps) {
        AreaScene scene;
        const std::string parameters = std::string(R"({"spawnCooldown": 100, "randomRespawn": )") +
                                       (test.randomRespawn ? "true" : "false") +
                                       R"(, "aliensInArea": [{"alienPrefab": "AlienCoward", "maxAlienAtTime": 2},
                                            {"alienPrefab": "AlienAggressor", "maxAlienAtTime": 2}]})";
        AlienArea& area = scene.AddArea(parameters);
        scene.Frames(1);
        // The search is repeated for each kill, as the previous victim has already left the list.
        for (int i = 0; i < test.cowardsKilled; ++i) FirstOf(area, kCoward).TakeDamage(kKill, nullptr);
        for (int i = 0; i < test.aggressorsKilled; ++i) FirstOf(area, kAggressor).TakeDamage(kKill, nullptr);
        const bool spawned = area.TrySpawnOneInstance();
        // A top-up must report success exactly when something was missing; with 0 + 0 killed it
        // has to return false.
        EXPECT_EQ(spawned, test.cowardsKilled + test.aggressorsKilled > 0) << test.name;
        EXPECT_EQ(CountOf(area, kCoward), test.cowardsAfterOneTopUp) << test.name;
        EXPECT_EQ(CountOf(area, kAggressor), test.aggressorsAfterOneTopUp) << test.name;
    }
}

// The parameters leave randomRespawn out, so this also pins random choice as the default.
TEST(AlienArea, RandomRespawnRefillsEitherKindFirst) {
    int cowardsFirst = 0;
    int aggressorsFirst = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        AreaScene scene(seed);
        AlienArea& area = scene.AddArea(R"({"spawnCooldown": 100, "aliensInArea": [
            {"alienPrefab": "AlienCoward", "maxAlienAtTime": 1}, {"alienPrefab": "AlienAggressor", "maxAlienAtTime": 1}]})");
        scene.Frames(1);
        // Both kinds drop to 0 of 1, which leaves the choice entirely open. After one top-up
        // exactly one of them is back, so the coward count alone tells which was chosen.
        FirstOf(area, kCoward).TakeDamage(kKill, nullptr);
        FirstOf(area, kAggressor).TakeDamage(kKill, nullptr);
        ASSERT_TRUE(area.TrySpawnOneInstance());
        (CountOf(area, kCoward) == 1 ? cowardsFirst : aggressorsFirst) += 1;
    }
    // Only asks that each kind comes first at least once in twelve seeds; no ratio between them is
    // promised.
    EXPECT_GT(cowardsFirst, 0);
    EXPECT_GT(aggressorsFirst, 0);
}

TEST(AlienArea, WithoutAutoSpawnItKeepsItsStartAliensAndSaysOnceWhenEmptied) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(R"({"autoSpawn": false, "spawnCooldown": 0.5,
        "aliensInArea": [{"alienPrefab": "AlienAggressor", "maxAlienAtTime": 2}]})");
    int emptied = 0;
    area.AreaEmptied.Subscribe([&] { ++emptied; });
    scene.Frames(1);
    ASSERT_EQ(area.AlienCount(), 2);
    // Index 0 is used twice on purpose: the first victim has left the list by the second call, so
    // that call hits the other alien.
    area.Aliens()[0]->TakeDamage(kKill, nullptr);
    EXPECT_EQ(emptied, 0);
    area.Aliens()[0]->TakeDamage(kKill, nullptr);
    EXPECT_EQ(emptied, 1);
    // Six cooldowns of 0.5 seconds pass, enough to show that nothing respawns and that the event
    // is not raised again while the area stays empty.
    scene.Seconds(3.0f);
    EXPECT_EQ(area.AlienCount(), 0);
    EXPECT_EQ(emptied, 1);
}

TEST(AlienArea, PointsLieInsideTheAreaAtTheCentresHeight) {
    AreaScene scene;
    const Engine::Vector3 centre{6.0f, 0.4f, -7.0f};
    // With no kinds listed no alien is needed; points can be drawn straight after construction
    // without running a frame.
    AlienArea& area = scene.AddArea(R"({"radius": 3, "panicRadius": 6, "aliensInArea": []})", centre);
    float farthestPanic = 0.0f;
    for (int i = 0; i < 400; ++i) {
        const Engine::Vector3 wander = area.GetRandomPoint(false);
        const Engine::Vector3 panic = area.GetRandomPoint(true);
        // The small margin absorbs rounding for points drawn right at the rim.
        ASSERT_LE(FlatDistance(wander, centre), 3.0f + 1e-4f);
        ASSERT_LE(FlatDistance(panic, centre), 6.0f + 1e-4f);
        ASSERT_FLOAT_EQ(wander.y, centre.y);
        ASSERT_FLOAT_EQ(panic.y, centre.y);
        farthestPanic = std::max(farthestPanic, FlatDistance(panic, centre));
    }
    // Fleeing aliens use the whole wider circle.
    EXPECT_GT(farthestPanic, 3.0f);
}

TEST(AlienArea, AliensSpawnInsideFacingAwayFromTheCentreAndWalkInsideIt) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(R"({"radius": 4, "spawnCooldown": 1, "aliensInArea": [
        {"alienPrefab": "AlienCoward", "maxAlienAtTime": 3}, {"alienPrefab": "AlienAggressor", "maxAlienAtTime": 2}]})");
    scene.Frames(1);
    ASSERT_EQ(area.AlienCount(), 5);
    std::vector<Engine::Vector3> starts;
    for (const auto& alien : area.Aliens()) {
        const Engine::Vector3 position = alien->GetTransform().GetPosition();
        const Engine::Vector3 outward = Flat(position - kCentre);
        EXPECT_LE(Engine::Magnitude(outward), 4.0f + 1e-3f);
        // Close to the centre the outward direction is too short to mean anything, so the facing
        // is checked only beyond 0.1.
        if (Engine::Magnitude(outward) > 0.1f) {
            // A dot product of 0.99 between unit vectors allows about 8 degrees of error.
            EXPECT_GT(glm::dot(alien->GetTransform().Forward(), Engine::Normalized(outward)), 0.99f);
        }
        // Stored in list order, so starts[i] belongs to Aliens()[i] later. That holds because
        // nothing in this test kills an alien and reorders the list.
        starts.push_back(position);
    }
    // The agent's stopping slack and a turn's overshoot; nothing should leave the circle by more.
    constexpr float kSlack = 0.35f;
    float farthestWalk = 0.0f;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        scene.Frames(1);
        for (size_t i = 0; i < area.Aliens().size(); ++i) {
            const Engine::Vector3 position = area.Aliens()[i]->GetTransform().GetPosition();
            // Checked after every frame and not just at the end, so a brief excursion outside the
            // circle is caught too.
            ASSERT_LE(FlatDistance(position, kCentre), 4.0f + kSlack) << "at " << scene.Now();
            farthestWalk = std::max(farthestWalk, FlatDistance(position, starts[i]));
        }
    }
    // Without this, aliens that stood still would pass the distance check above.
    EXPECT_GT(farthestWalk, 1.0f);
    EXPECT_EQ(area.AlienCount(), 5);
}

TEST(AlienArea, GoingWithItsLevelItParksItsLivingAliens) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(kOneKind);
    scene.Frames(1);
    // Handles that outlast a loan: parked, an alien reads as gone through a Ref but is still there.
    std::vector<Engine::LifetimeRef<Alien>> aliens;
    for (const auto& alien : area.Aliens()) aliens.emplace_back(alien.Get());
    // The area is destroyed on the spot, so the checks can follow without running a frame.
    scene.world.DestroyImmediate(area.GetSceneObject());
    for (const auto& alien : aliens) {
        ASSERT_TRUE(alien);
        EXPECT_FALSE(alien->GetSceneObject().IsActiveInHierarchy());
    }
}

TEST(AlienArea, AFullAreaTicksWithoutAllocating) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(R"({"spawnCooldown": 0.25, "aliensInArea": [
        {"alienPrefab": "AlienCoward", "maxAlienAtTime": 2}, {"alienPrefab": "AlienAggressor", "maxAlienAtTime": 2}]})");
    // As long as the aliens' own walking takes to warm up.
    scene.Seconds(8.0f);
    // Counting starts only here, after construction and warm-up, which are free to allocate.
    EngineTests::ScopedAllocationCount allocations;
    // Each attempt must be refused, as all four places are taken. The refusal itself is part of
    // what may not allocate.
    for (int i = 0; i < 8; ++i) ASSERT_FALSE(area.TrySpawnOneInstance());
    // At a cooldown of 0.25 this spans about sixteen ticks of the area's own routine.
    scene.Seconds(4.0f);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(area.AlienCount(), 4);
}

// A faulty parameter text and the path of the field the error must name. Array positions in the
// path count from 0.
struct RejectedCase {
    const char* json;
    const char* field;
};
// The second row leaves the first entry's cap out and expects the complaint about entry 1, so a
// missing cap is accepted. Misspelt names such as max and cooldown are refused as well, which
// keeps a typo from silently falling back to a default.
constexpr RejectedCase kRejected[] = {
    {R"({"aliensInArea": [{"alienPrefab": "AlienCoward", "maxAlienAtTime": -1}]})", "/aliensInArea/0/maxAlienAtTime"},
    {R"({"aliensInArea": [{"alienPrefab": "AlienCoward"}, {"alienPrefab": "AlienAggressor", "maxAlienAtTime": -3}]})",
     "/aliensInArea/1/maxAlienAtTime"},
    {R"({"aliensInArea": [{"alienPrefab": "AlienNobody"}]})", "/aliensInArea/0/alienPrefab"},
    {R"({"aliensInArea": [{"maxAlienAtTime": 2}]})", "/aliensInArea/0/alienPrefab"},
    {R"({"aliensInArea": [{"alienPrefab": "AlienCoward", "max": 2}]})", "/aliensInArea/0/max"},
    {R"({"radius": 0})", "/radius"},
    {R"({"panicRadius": -2})", "/panicRadius"},
    {R"({"spawnCooldown": 0})", "/spawnCooldown"},
    {R"({"cooldown": 2})", "/cooldown"},
    {R"({"autoSpawn": 1})", "/autoSpawn"},
};

TEST(AlienAreaConfig, WrongAuthoringStopsTheLoadNamingTheFileAndField) {
    AreaScene scene;
    for (const RejectedCase& test : kRejected) {
        try {
            AlienAreaConfig::Read(ReaderOf(test.json, "levels/test_level.json"));
            // Reached only if the read did not throw. The failure is recorded without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted " << test.json;
        } catch (const Engine::AuthoringError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("levels/test_level.json"), std::string::npos) << message;
            EXPECT_NE(message.find(test.field), std::string::npos) << message;
        }
    }
}

TEST(AlienAreaConfig, AZeroCapGivesAKindThatNeverSpawns) {
    AreaScene scene;
    AlienArea& area = scene.AddArea(R"({"spawnCooldown": 0.25, "aliensInArea": [
        {"alienPrefab": "AlienCoward", "maxAlienAtTime": 0}, {"alienPrefab": "AlienAggressor", "maxAlienAtTime": 1}]})");
    // Long enough for about eight ticks, so a coward would have had many chances to appear. Unlike
    // a negative cap, 0 is valid authoring.
    scene.Seconds(2.0f);
    EXPECT_EQ(CountOf(area, kCoward), 0);
    EXPECT_EQ(CountOf(area, kAggressor), 1);
}

// The shipped levels: every area reads, lies on its ground, keeps its flight circle off the player's
// start and its home circle half a unit clear of every obstacle's footprint.
TEST(AlienArea, ShippedLevelsPlaceTheirAreasOnTheGroundClearOfWallsAndTheStart) {
    AreaScene scene;
    for (const char* file : {"levels/level_1.json", "levels/level_2.json"}) {
        const auto layout = Infrastructure::LevelLayout::Load(file);
        // Starts at zero so that a level without a Ground entry fails the bounds checks below, as
        // any positive panic radius exceeds a half size of 0.
        Engine::Vector3 groundSize{0.0f};
        int areas = 0;
        for (const auto& entry : layout.Entries()) {
            // The ground is looked up in a pass of its own because its entry may come after the
            // areas in the file.
            if (entry.templateName == "Ground") entry.Parameters().Read("size", groundSize);
        }
        for (const auto& entry : layout.Entries()) {
            if (entry.templateName != AlienArea::kTemplateName) continue;
            ++areas;
            const AlienAreaConfig config = AlienAreaConfig::Read(entry.Parameters());
            const Engine::Vector3 centre = entry.placement.position;
            EXPECT_FALSE(config.AliensInArea().empty()) << file << " " << entry.id;
            // Takes the ground as centred on the origin. A centre at x 12 with a panic radius of 6
            // reaches 18 and fits on a ground 40 wide, whose edge is at 20.
            EXPECT_LE(std::abs(centre.x) + config.PanicRadius(), groundSize.x * 0.5f) << file << " " << entry.id;
            EXPECT_LE(std::abs(centre.z) + config.PanicRadius(), groundSize.z * 0.5f) << file << " " << entry.id;
            EXPECT_GT(FlatDistance(centre, layout.PlayerStart().position), config.PanicRadius() + 1.0f)
                << file << " " << entry.id;
            for (const auto& other : layout.Entries()) {
                if (other.templateName != "Obstacle") continue;
                Engine::Vector3 size{1.0f};
                other.Parameters().Read("size", size);
                EXPECT_GT(DistanceToFootprint(centre, other.placement, size), config.Radius() + 0.5f)
                    << file << " " << entry.id << " against " << other.id;
            }
        }
        // Also keeps a level from passing merely because it has no areas to check.
        EXPECT_GE(areas, 2) << file;
    }
}

} // namespace
