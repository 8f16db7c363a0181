/*
 * Checks when trigger colliders report overlap, and to whom. Each test builds its own World,
 * places zones and bodies, and attaches ContactLog components that record "Enter X" and "Exit X"
 * lines. It then steps the world and compares the recorded lines, often as a whole list, so an
 * extra or misordered report fails as surely as a lost one. Logs have to be in place before the
 * step whose reports they should catch, because the reports arrive while the world steps. The
 * helpers at the top place balls that move without gravity, and the table-driven tests build a
 * fresh World for each row so that no pair carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace Engine {
namespace {

using namespace PhysicsTesting;

// A ball with no gravity that rolls along +x at `speed`.
SceneObject& MakeRoller(World& world, std::string name, Vector3 position, float speed) {
    SceneObject& ball = MakeBall(world, std::move(name), position);
    auto& body = *ball.GetComponent<Rigidbody>();
    // Without gravity the ball needs no ground and keeps its height, so the distance to a zone
    // depends on x alone while it rolls.
    body.SetUseGravity(false);
    // A speed of 0 gives a resting ball that still has a dynamic body. Many tests use this to hold
    // an overlap steady, and such a ball can fall asleep.
    body.SetVelocity(Vector3(speed, 0.0f, 0.0f));
    return ball;
}

// The zone has radius 1 and the ball reaches it from x = -3. The whole-list comparison proves that
// the many steps spent inside add no second Enter, and that both objects hear the same two events.
TEST(Triggers, BodyPassingThroughReportsOneEnterAndOneExitWhereItReallyTouches) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    SceneObject& ball = MakeRoller(world, "Ball", Vector3(-3.0f, 0.0f, 0.0f), 5.0f);
    auto& ballLog = ball.AddComponent<ContactLog>();
    // Where the ball stood when each report came: the spheres meet at a centre distance of 1.5.
    std::vector<float> reportedAt;
    zoneLog.onTriggerEnter = [&](Collider&) { reportedAt.push_back(ball.GetTransform().GetPosition().x); };

    StepFrames(world, 60);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter Ball", "Exit Ball"}));
    EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"Enter Zone", "Exit Zone"}));
    ASSERT_EQ(reportedAt.size(), 1u);
    // The report must come on the first step that ends with an overlap. That step ends at or just
    // past x = -1.5, by less than the distance covered in one step, 5 * kStep. An earlier x would
    // mean a report based on bounding boxes or prediction, and a later one a report delayed by a
    // step.
    EXPECT_GE(reportedAt[0], -1.5f);
    EXPECT_LT(reportedAt[0], -1.5f + 5.0f * kStep);
}

// The ball starts at the zone's centre, and its position is noted before every step. When the loop
// stops, lastInside is the position before the step that reported the exit, and the current
// position is the one after it. The limit of 1.5 must lie between the two.
TEST(Triggers, ExitComesOnTheFirstStepWithoutOverlap) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    SceneObject& ball = MakeRoller(world, "Ball", Vector3(0.0f), 5.0f);
    float lastInside = 0.0f;
    // The cap of 40 frames ends the loop if no exit ever comes, and the assertion below then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 40 && zoneLog.Count("Exit Ball") == 0; ++frame) {
        lastInside = ball.GetTransform().GetPosition().x;
        world.Step(kStep);
    }
    ASSERT_EQ(zoneLog.Count("Exit Ball"), 1);
    EXPECT_LE(lastInside, 1.5f);
    EXPECT_GT(ball.GetTransform().GetPosition().x, 1.5f);
}

enum class BodyKind { None, Dynamic, Kinematic };
struct Side {
    bool trigger;
    BodyKind body;
};
// One row of the pairing table: what each side is, and whether the two should report. A row
// expects a report when at least one side is a trigger and at least one side has a body of either
// kind.
struct PairCase {
    const char* name;
    Side first;
    Side second;
    bool reported;
};

// Builds one side of a pair from its description. The body is added only when asked for, since
// having none is what makes a side static. Both sides get a log, so the test can check each
// direction separately.
SceneObject& MakeSide(World& world, const char* name, Side side, Vector3 position) {
    SceneObject& object = world.CreateObject(name);
    object.GetTransform().SetPosition(position);
    if (side.body != BodyKind::None) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetKinematic(side.body == BodyKind::Kinematic);
    }
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.SetTrigger(side.trigger);
    object.AddComponent<ContactLog>();
    return object;
}

TEST(Triggers, BothSidesOfAPairHearItAndStaticPairsNever) {
    // Some combinations appear in both orders, because the object created first must not matter.
    // The last two rows contain triggers but no body, so they stay silent even though the shapes
    // overlap.
    constexpr PairCase kCases[] = {
        {"static trigger, dynamic collider", {true, BodyKind::None}, {false, BodyKind::Dynamic}, true},
        {"dynamic collider, static trigger", {false, BodyKind::Dynamic}, {true, BodyKind::None}, true},
        {"static trigger, kinematic collider", {true, BodyKind::None}, {false, BodyKind::Kinematic}, true},
        {"trigger on kinematic body, static collider", {true, BodyKind::Kinematic}, {false, BodyKind::None}, true},
        {"trigger on dynamic body, dynamic collider", {true, BodyKind::Dynamic}, {false, BodyKind::Dynamic}, true},
        {"static trigger, trigger on dynamic body", {true, BodyKind::None}, {true, BodyKind::Dynamic}, true},
        {"trigger on kinematic body, trigger on kinematic body", {true, BodyKind::Kinematic}, {true, BodyKind::Kinematic}, true},
        {"static trigger, static collider", {true, BodyKind::None}, {false, BodyKind::None}, false},
        {"static trigger, static trigger", {true, BodyKind::None}, {true, BodyKind::None}, false},
    };
    for (const PairCase& test : kCases) {
        World world;
        SceneObject& first = MakeSide(world, "First", test.first, Vector3(0.0f));
        // The centres are only 0.5 apart, so the shapes overlap from the first step and only the
        // kinds of the two sides decide the result.
        SceneObject& second = MakeSide(world, "Second", test.second, Vector3(0.5f, 0.0f, 0.0f));
        // Three steps rather than one, so that a pair which repeated its Enter while still
        // overlapping would show up as extra lines.
        StepFrames(world, 3);
        const auto& firstLines = first.GetComponent<ContactLog>()->lines;
        const auto& secondLines = second.GetComponent<ContactLog>()->lines;
        if (test.reported) {
            EXPECT_EQ(firstLines, std::vector<std::string>{"Enter Second"}) << test.name;
            EXPECT_EQ(secondLines, std::vector<std::string>{"Enter First"}) << test.name;
        } else {
            EXPECT_TRUE(firstLines.empty()) << test.name;
            EXPECT_TRUE(secondLines.empty()) << test.name;
        }
    }
}

// Puts logs on four objects: the zone, its parent, the ball's collider and the object holding the
// ball's body. Only the two objects that carry the touching colliders may record anything, and the
// names in the lines are those of the collider objects too.
TEST(Triggers, OnlyTheCollidersOwnObjectHearsNotItsParentsOrTheBodysObject) {
    World world;
    SceneObject& zoneRoot = world.CreateObject("ZoneRoot");
    auto& zoneRootLog = zoneRoot.AddComponent<ContactLog>();
    SceneObject& zoneChild = MakeZone(world, "ZoneChild", Vector3(0.0f), 1.0f);
    zoneChild.GetTransform().SetParent(&zoneRoot.GetTransform());
    auto& zoneChildLog = zoneChild.AddComponent<ContactLog>();

    // The ball's body is on its root; its collider is on a child.
    SceneObject& ballRoot = world.CreateObject("BallRoot");
    ballRoot.GetTransform().SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    auto& body = ballRoot.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& ballRootLog = ballRoot.AddComponent<ContactLog>();
    SceneObject& ballChild = world.CreateObject("BallChild", &ballRoot.GetTransform());
    auto& ballCollider = ballChild.AddComponent<SphereCollider>();
    auto& ballChildLog = ballChild.AddComponent<ContactLog>();
    body.SetVelocity(Vector3(5.0f, 0.0f, 0.0f));

    StepFrames(world, 60);
    // Confirms the setup: the child's collider really belongs to the body on the root. Otherwise
    // the root's empty log would prove nothing.
    EXPECT_EQ(ballCollider.GetAttachedRigidbody(), &body);
    EXPECT_EQ(zoneChildLog.lines, (std::vector<std::string>{"Enter BallChild", "Exit BallChild"}));
    EXPECT_EQ(ballChildLog.lines, (std::vector<std::string>{"Enter ZoneChild", "Exit ZoneChild"}));
    EXPECT_TRUE(zoneRootLog.lines.empty());
    EXPECT_TRUE(ballRootLog.lines.empty());
}

// Two logs sit on the same zone and only one is disabled. The overlap itself is reported, so an
// empty log shows that the check is made per component and not per object.
TEST(Triggers, DisabledComponentsDoNotHear) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    auto& deaf = zone.AddComponent<ContactLog>();
    deaf.SetEnabled(false);
    auto& listening = zone.AddComponent<ContactLog>();
    MakeRoller(world, "Ball", Vector3(0.0f), 0.0f);
    StepFrames(world, 2);
    EXPECT_TRUE(deaf.lines.empty());
    EXPECT_EQ(listening.lines, std::vector<std::string>{"Enter Ball"});
}

// One way of taking a zone's collider out of the world. The function pointer can hold the lambdas
// below because they capture nothing and get all they need as arguments.
struct RemovalCase {
    const char* name;
    void (*remove)(World& world, SceneObject& zone);
};

const RemovalCase kRemovals[] = {
    {"collider disabled", [](World&, SceneObject& zone) { zone.GetComponent<SphereCollider>()->SetEnabled(false); }},
    {"object deactivated", [](World&, SceneObject& zone) { zone.SetActive(false); }},
    {"object destroyed", [](World& world, SceneObject& zone) { world.Destroy(zone); }},
    {"collider destroyed", [](World& world, SceneObject& zone) { world.Destroy(*zone.GetComponent<SphereCollider>()); }},
};

// Reads only the ball's log, since some of the removals destroy the zone together with its own
// log. For every way of removal the ball must keep its single Enter and never get an Exit.
TEST(Triggers, RemovingAColliderDropsItsPairsWithoutAnExit) {
    for (const RemovalCase& test : kRemovals) {
        World world;
        SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
        zone.AddComponent<ContactLog>();
        SceneObject& ball = MakeRoller(world, "Ball", Vector3(0.0f), 0.0f);
        auto& ballLog = ball.AddComponent<ContactLog>();
        StepFrames(world, 2);
        ASSERT_EQ(ballLog.lines, std::vector<std::string>{"Enter Zone"}) << test.name;

        test.remove(world, zone);
        StepFrames(world, 2);
        // A pair that had wrongly been kept would end here, because 10 is far beyond the touching
        // distance of 1.5, and an "Exit Zone" would appear.
        ball.GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));   // and leaves where it was
        StepFrames(world, 2);
        EXPECT_EQ(ballLog.lines, std::vector<std::string>{"Enter Zone"}) << test.name;
    }
}

TEST(Triggers, ReenabledColliderReportsEverythingStillInsideOnceAtTheNextStep) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& sphere = *zone.GetComponent<SphereCollider>();
    SceneObject& inside = MakeRoller(world, "Inside", Vector3(0.5f, 0.0f, 0.0f), 0.0f);
    SceneObject& resting = MakeRoller(world, "Resting", Vector3(-0.6f, 0.0f, 0.0f), 0.0f);
    auto& insideLog = inside.AddComponent<ContactLog>();
    StepFrames(world, 2);
    ASSERT_EQ(zoneLog.Count("Enter Inside"), 1);
    ASSERT_EQ(zoneLog.Count("Enter Resting"), 1);
    // Let one of them fall asleep: a sleeping body must be found again too.
    StepFrames(world, 150);
    // Without this check the test could pass with both balls awake and say nothing about finding
    // sleeping bodies.
    ASSERT_TRUE(resting.GetComponent<Rigidbody>()->IsSleeping());

    // Off for one frame and on again, as a zone restarts.
    sphere.SetEnabled(false);
    world.Step(kStep);
    sphere.SetEnabled(true);
    EXPECT_EQ(zoneLog.Count("Enter Inside"), 1);   // nothing before the next step
    world.Step(kStep);
    EXPECT_EQ(zoneLog.Count("Enter Inside"), 2);
    EXPECT_EQ(zoneLog.Count("Enter Resting"), 2);
    EXPECT_EQ(insideLog.Count("Enter Zone"), 2);
    EXPECT_EQ(zoneLog.Count("Exit Inside"), 0);

    // Off and on within one frame that runs no physics step at all.
    sphere.SetEnabled(false);
    // The frame is too short to trigger a physics step, so no step ever sees the collider
    // disabled. The Enter must still come again, which means that the toggling itself has to
    // forget the pairs.
    world.Step(0.001f);
    sphere.SetEnabled(true);
    StepFrames(world, 5);
    EXPECT_EQ(zoneLog.Count("Enter Inside"), 3);
    EXPECT_EQ(insideLog.Count("Enter Zone"), 3);
    EXPECT_EQ(zoneLog.Count("Exit Inside"), 0);
}

// With the time scale at 0 the frames run but physics does not advance, so 300 restarts pile up
// with no step between them. After time resumes, the zone may report the ball once more and not
// 300 times, nor with an Exit.
TEST(Triggers, RestartsPiledUpWhilePausedGiveOneFreshEnter) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& sphere = *zone.GetComponent<SphereCollider>();
    MakeRoller(world, "Ball", Vector3(0.0f), 0.0f);
    StepFrames(world, 1);
    world.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 300; ++i) {
        sphere.SetEnabled(false);
        sphere.SetEnabled(true);
        world.Step(kStep);
    }
    world.GetTime().timeScale = 1.0f;
    StepFrames(world, 3);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter Ball", "Enter Ball"}));
}

// A zone that turns its collider off for one frame and on again, as the game's zones restart.
class RestartingZone : public Component {
public:
    void Restart() { StartRoutine(RestartRoutine()); }

private:
    // The co_await splits the work over two frames: the collider goes off at once when the routine
    // runs, and on again when it is resumed. The reference is kept across that pause, so the
    // collider has to live until then.
    Routine RestartRoutine() {
        auto& sphere = *GetComponent<SphereCollider>();
        sphere.SetEnabled(false);
        co_await NextFrame();
        sphere.SetEnabled(true);
    }
};

TEST(Triggers, RestartRoutineReEntersEveryColliderStillInside) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 2.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    auto& restarting = zone.AddComponent<RestartingZone>();
    // Puts the balls at x = -1.2, 0 and 1.2. All lie within the touching distance of 2.5, and the
    // spacing of 1.2 keeps them clear of each other.
    for (int i = 0; i < 3; ++i) MakeRoller(world, "Ball" + std::to_string(i), Vector3(1.2f * (i - 1), 0.0f, 0.0f), 0.0f);
    StepFrames(world, 2);
    ASSERT_EQ(zoneLog.lines.size(), 3u);

    restarting.Restart();
    StepFrames(world, 5);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter Ball0", "Enter Ball1", "Enter Ball2", "Enter Ball0",
                                                        "Enter Ball1", "Enter Ball2"}));
}

// The positions and the names are both out of step with the creation order, so sorting by place or
// by name would give another list than B, C, A.
TEST(Triggers, ReportsFollowColliderCreationOrder) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 2.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // Created in this order, placed in another.
    MakeRoller(world, "B", Vector3(1.0f, 0.0f, 0.0f), 0.0f);
    MakeRoller(world, "C", Vector3(-1.0f, 0.0f, 0.0f), 0.0f);
    MakeRoller(world, "A", Vector3(0.0f, 0.0f, 1.0f), 0.0f);
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter B", "Enter C", "Enter A"}));
}

// Both balls overlap the zone on the first step, so two reports are due together. The handler for
// the first removes the second ball, and the report still waiting for it must then be dropped on
// both sides, with no Exit later either.
TEST(Triggers, HandlerMayDestroyOrDisableCollidersOfPendingReports) {
    struct DestroyCase {
        const char* name;
        void (*act)(World& world, SceneObject& victim);
    };
    const DestroyCase kCases[] = {
        {"destroyed now", [](World& world, SceneObject& victim) { world.DestroyImmediate(victim); }},
        {"destroyed at frame end", [](World& world, SceneObject& victim) { world.Destroy(victim); }},
        {"collider disabled", [](World&, SceneObject& victim) { victim.GetComponent<SphereCollider>()->SetEnabled(false); }},
    };
    for (const DestroyCase& test : kCases) {
        World world;
        SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 2.0f);
        auto& zoneLog = zone.AddComponent<ContactLog>();
        SceneObject& first = MakeRoller(world, "First", Vector3(0.8f, 0.0f, 0.0f), 0.0f);
        SceneObject& victim = MakeRoller(world, "Victim", Vector3(-0.8f, 0.0f, 0.0f), 0.0f);
        std::vector<std::string> victimLines;
        // The victim's lines are collected outside the object, because its log may already be
        // destroyed when the test reads them.
        victim.AddComponent<ContactLog>().survivingLines = &victimLines;
        bool acted = false;
        // The zone hears "First" before "Victim": the victim goes before its own report.
        zoneLog.onTriggerEnter = [&](Collider& other) {
            // Acts once, and only on the report about the first ball, so that the victim is never
            // removed twice.
            if (acted || &other.GetSceneObject() != &first) return;
            acted = true;
            test.act(world, victim);
        };
        StepFrames(world, 3);
        EXPECT_TRUE(acted) << test.name;
        EXPECT_EQ(zoneLog.Count("Enter First"), 1) << test.name;
        EXPECT_EQ(zoneLog.Count("Enter Victim"), 0) << test.name;
        EXPECT_EQ(zoneLog.Count("Exit Victim"), 0) << test.name;
        EXPECT_TRUE(victimLines.empty()) << test.name;
    }
}

// The zone destroys itself during its first Enter. Neither ball hears anything: B's report was
// still waiting, and even A's half of the report being delivered is dropped. The zone's log is not
// read afterwards, since it is gone with the zone.
TEST(Triggers, HandlerMayDestroyItsOwnZone) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 2.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    zoneLog.onTriggerEnter = [&](Collider&) { world.DestroyImmediate(zone); };
    SceneObject& a = MakeRoller(world, "A", Vector3(0.8f, 0.0f, 0.0f), 0.0f);
    SceneObject& b = MakeRoller(world, "B", Vector3(-0.8f, 0.0f, 0.0f), 0.0f);
    auto& aLog = a.AddComponent<ContactLog>();
    auto& bLog = b.AddComponent<ContactLog>();
    StepFrames(world, 3);
    EXPECT_TRUE(aLog.lines.empty());
    EXPECT_TRUE(bLog.lines.empty());
}

// Triggers live in one tree per layer: moving a zone to another layer, or changing the matrix, must still
// find every pair the matrix allows, zone against zone as well as zone against body, and rays still hit them.
TEST(Triggers, ZonesMeetZonesByTheMatrixAcrossLayerChanges) {
    World world;
    auto& physics = world.System<PhysicsWorld>();
    // Layer 9 now ignores itself, so First and Second stay silent although their centres are only
    // 0.5 apart.
    physics.IgnoreLayerCollision(9, 9);
    // Gives each zone a kinematic body, since two static triggers never form a pair whatever the
    // layers allow. The body also leaves the zones where they are put.
    const auto movingZone = [&world](const char* name, Vector3 position, int layer) -> SceneObject& {
        SceneObject& zone = MakeZone(world, name, position, 1.0f);
        zone.AddComponent<Rigidbody>().SetKinematic(true);
        zone.SetLayer(layer);
        return zone;
    };
    SceneObject& first = movingZone("First", Vector3(0.0f), 9);
    auto& log = first.AddComponent<ContactLog>();
    movingZone("Second", Vector3(0.5f, 0.0f, 0.0f), 9);
    SceneObject& third = movingZone("Third", Vector3(-0.5f, 0.0f, 0.0f), 0);
    StepFrames(world, 2);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Enter Third"}) << "zones of an ignored pair of layers never meet";

    // Moves Third onto the ignored layer while it still overlaps First. Unlike disabling a
    // collider, this does end the pair with an Exit.
    third.SetLayer(9);
    StepFrames(world, 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Enter Third", "Exit Third"}));

    // Allowing the pair of layers again must bring up both overlaps without anything having moved.
    // Second comes before Third because it was created first.
    physics.IgnoreLayerCollision(9, 9, false);
    StepFrames(world, 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Enter Third", "Exit Third", "Enter Second", "Enter Third"}));

    RaycastHit hit;
    const Vector3 above(0.0f, 5.0f, 0.0f);
    EXPECT_FALSE(physics.Raycast(above, Vectors::Down, hit)) << "rays pass triggers unless asked";
    // The ray starts at y = 5 and First's top is at y = 1, which gives a distance of 4. Second is
    // hit lower at x = 0, about 4.13 away, so the nearest hit has to win. The assertion stops the
    // test before an unfilled hit is read.
    ASSERT_TRUE(physics.Raycast(above, Vectors::Down, hit, kInfinity, 1u << 9, true));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_FALSE(physics.Raycast(above, Vectors::Down, hit, kInfinity, 1u << 0, true)) << "a layer the mask leaves out";
}

// Two balls stand 0.6 either side of the zone's centre, both well inside, so only their layers
// tell them apart. They are 1.2 from each other and don't touch.
TEST(Triggers, IgnoredLayerPairsNeverReport) {
    World world;
    auto& physics = world.System<PhysicsWorld>();
    physics.IgnoreLayerCollision(8, 9);
    // The rule was set for (8, 9) and is read back as (9, 8), so the matrix has to be symmetric.
    // Layer 8 against itself is untouched.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(8, 8));
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    zone.SetLayer(8);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    SceneObject& blocked = MakeRoller(world, "Blocked", Vector3(0.0f, 0.0f, -0.6f), 0.0f);
    blocked.SetLayer(9);
    SceneObject& allowed = MakeRoller(world, "Allowed", Vector3(0.0f, 0.0f, 0.6f), 0.0f);
    allowed.SetLayer(10);
    StepFrames(world, 3);
    EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"Enter Allowed"});

    physics.IgnoreLayerCollision(8, 9, false);
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter Allowed", "Enter Blocked"}));

    blocked.SetLayer(8);   // a layer change at run time counts from the next step
    // This is what ends the pair: Blocked now shares layer 8 with the zone, and without this call
    // that pair would still be allowed and no Exit would come.
    physics.IgnoreLayerCollision(8, 8);
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.Count("Exit Blocked"), 1);
}

// Nothing moves here; only the zone's radius changes. The ball is 3 away and adds 0.5 of its own,
// so it is out of reach at radius 0.5 (1.0 in all), inside at 3 (3.5) and outside again at 1
// (1.5).
TEST(Triggers, RadiusChangedAtRunTimeReachesNewColliders) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 0.5f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    MakeRoller(world, "Far", Vector3(3.0f, 0.0f, 0.0f), 0.0f);
    StepFrames(world, 2);
    EXPECT_TRUE(zoneLog.lines.empty());
    zone.GetComponent<SphereCollider>()->SetRadius(3.0f);
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"Enter Far"});
    zone.GetComponent<SphereCollider>()->SetRadius(1.0f);
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter Far", "Exit Far"}));
}

// Neither side moves by simulation: the zone has no body and the ball sleeps. Setting the zone's
// position must be enough to find the pair, going from 5 apart to 0.5 with a touching distance of
// 1.5.
TEST(Triggers, MovedStaticTriggerFindsASleepingBody) {
    World world;
    MakeGround(world);
    SceneObject& ball = MakeBall(world, "Ball", Vector3(5.0f, 0.5f, 0.0f));
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f, 0.5f, 0.0f), 1.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    StepFrames(world, 200);
    ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());
    zone.GetTransform().SetPosition(Vector3(4.5f, 0.5f, 0.0f));
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"Enter Ball"});
}

// Catcher and pickup touch at 1.5 + 0.25 = 1.75 apart. With 1.5 of that taken up by height, they
// overlap while their x positions differ by less than about 0.90. The exact list also shows that
// the catcher never reports the character's own collider, and the empty log that the parent is not
// told about its child's reports.
TEST(Triggers, TriggerOnAMovingBodyFollowsItAndIgnoresItsOwnBody) {
    World world;
    // A character whose catch zone is a child trigger of its body.
    SceneObject& character = MakeRoller(world, "Character", Vector3(-5.0f, 0.0f, 0.0f), 5.0f);
    auto& characterLog = character.AddComponent<ContactLog>();
    SceneObject& catcher = MakeZone(world, "Catcher", Vector3(0.0f), 1.5f);
    catcher.GetTransform().SetParent(&character.GetTransform(), false);
    auto& catcherLog = catcher.AddComponent<ContactLog>();
    SceneObject& pickup = MakeZone(world, "Pickup", Vector3(0.0f), 0.25f);
    pickup.GetComponent<SphereCollider>()->SetTrigger(false);   // a static solid the body passes by
    pickup.GetTransform().SetPosition(Vector3(0.0f, 1.5f, 0.0f));
    StepFrames(world, 100);
    EXPECT_EQ(catcherLog.lines, (std::vector<std::string>{"Enter Pickup", "Exit Pickup"}));
    EXPECT_TRUE(characterLog.lines.empty());
}

// Two walking capsules meet where their rounded shapes touch: side by side, end to end, across and
// beside each other's caps, whether a capsule lies along its direction or is turned onto its side.
TEST(Triggers, CapsulesMeetWhereTheirRoundedShapesTouch) {
    // One placement of the second capsule against an upright one at the origin. Rows come in pairs
    // just inside and just outside the touching distance, which brackets the limit from both
    // sides.
    struct CapsuleCase {
        const char* name;
        CapsuleCollider::Direction direction;
        float roll;   // degrees about z
        Vector3 position;
        // True when the straight centre lines come within 1 of each other. "side by side" gives
        // sqrt(0.69² + 0.69²) = 0.98, and its "apart" row 1.02. For "on its cap" the lines end at
        // y = 0.5 and start at 1.25, so the gap is sqrt(0.6² + 0.75²) = 0.96, against 1.04 when
        // raised by 0.1.
        bool meets;
    };
    using enum CapsuleCollider::Direction;
    // Both are 2 high with a radius of 0.5, so their straight parts are 1 long and they touch at 1 apart.
    // The boxes around them overlap in every case: only the rounded shapes tell the pairs apart.
    constexpr CapsuleCase kCases[] = {
        {"side by side", Y, 0.0f, {0.69f, 0.0f, 0.69f}, true},
        {"side by side, apart", Y, 0.0f, {0.72f, 0.0f, 0.72f}, false},
        {"on its cap", Y, 0.0f, {0.6f, 1.75f, 0.0f}, true},
        {"on its cap, apart", Y, 0.0f, {0.6f, 1.85f, 0.0f}, false},
        {"under its cap", Y, 0.0f, {0.6f, -1.75f, 0.0f}, true},
        {"under its cap, apart", Y, 0.0f, {0.6f, -1.85f, 0.0f}, false},
        {"lying across the top", X, 0.0f, {0.0f, 1.2f, 0.6f}, true},
        {"lying across the top, apart", X, 0.0f, {0.0f, 1.3f, 0.7f}, false},
        {"crossing by the cap", Z, 0.0f, {0.7f, 1.2f, 0.0f}, true},
        {"crossing by the cap, apart", Z, 0.0f, {0.75f, 1.25f, 0.0f}, false},
        {"turned over, end by the cap", Y, 90.0f, {1.2f, 1.2f, 0.0f}, true},
        {"turned over, end by the cap, apart", Y, 90.0f, {1.25f, 1.25f, 0.0f}, false},
    };
    const auto makeWalker = [](World& world, std::string name, CapsuleCollider::Direction direction) -> SceneObject& {
        SceneObject& walker = world.CreateObject(std::move(name));
        // A kinematic body lets the two triggers form a pair, yet nothing pulls the capsules away
        // from the exact positions in the table.
        walker.AddComponent<Rigidbody>().SetKinematic(true);
        auto& capsule = walker.AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetDirection(direction);
        capsule.SetTrigger(true);
        return walker;
    };
    for (const CapsuleCase& test : kCases) {
        World world;
        auto& log = makeWalker(world, "Upright", Y).AddComponent<ContactLog>();
        SceneObject& other = makeWalker(world, "Other", test.direction);
        // A roll of 90 degrees lays a capsule that runs along Y onto the x axis. At (1.2, 1.2) its
        // centre line then starts at x = 0.7, so it is 0.7 away from the upright one's end in both
        // x and y, or 0.99 in all.
        other.GetTransform().SetPositionAndRotation(test.position, Euler(Vector3(0.0f, 0.0f, test.roll)));
        StepFrames(world, 2);
        EXPECT_EQ(log.Count("Enter Other"), test.meets ? 1 : 0) << test.name;
    }
}

// One body carries two colliders. The ends start at x = 1 and x = 3, and after the move they are
// at -3 and -1. The zone must name the single end that is inside and treat the swap as an Exit of
// one and an Enter of the other, though the body is the same.
TEST(Triggers, EachColliderOfABodyIsReportedOnItsOwn) {
    World world;
    SceneObject& zone = MakeZone(world, "Zone", Vector3(0.0f), 1.0f);
    auto& zoneLog = zone.AddComponent<ContactLog>();
    // A dumbbell whose ends are two metres apart: one end reaches into the zone, the other does not.
    SceneObject& dumbbell = world.CreateObject("Dumbbell");
    dumbbell.GetTransform().SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    dumbbell.AddComponent<Rigidbody>().SetKinematic(true);
    for (const char* name : {"Near", "Far"}) {
        SceneObject& end = world.CreateObject(name, &dumbbell.GetTransform());
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses and not the text.
        end.GetTransform().SetLocalPosition(Vector3(std::string(name) == "Near" ? -1.0f : 1.0f, 0.0f, 0.0f));
        end.AddComponent<SphereCollider>();
    }
    StepFrames(world, 2);
    EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"Enter Near"});
    dumbbell.GetTransform().SetPosition(Vector3(-2.0f, 0.0f, 0.0f));   // now the far end is in
    StepFrames(world, 1);
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"Enter Near", "Exit Near", "Enter Far"}));
}

TEST(Triggers, TriangleMeshesMeetTriggersByTheirFaces) {
    World world;
    // A floor of two triangles, 20 m square, at y = 0.
    SceneObject& floor = world.CreateObject("Floor");
    floor.AddComponent<MeshCollider>().SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2});
    auto& floorLog = floor.AddComponent<ContactLog>();
    // A hovering drone's sensing sphere dips to the floor and rises again.
    SceneObject& drone = world.CreateObject("Drone");
    drone.GetTransform().SetPosition(Vector3(3.0f, 1.1f, 2.0f));
    drone.AddComponent<Rigidbody>().SetKinematic(true);
    auto& sensor = drone.AddComponent<SphereCollider>();
    sensor.SetTrigger(true);
    sensor.SetRadius(1.0f);
    StepFrames(world, 1);
    EXPECT_TRUE(floorLog.lines.empty());
    drone.GetTransform().SetPosition(Vector3(3.0f, 0.9f, 2.0f));
    StepFrames(world, 1);
    drone.GetTransform().SetPosition(Vector3(3.0f, 1.1f, 2.0f));
    StepFrames(world, 1);
    EXPECT_EQ(floorLog.lines, (std::vector<std::string>{"Enter Drone", "Exit Drone"}));

    // A gate made of one upright triangle mesh is itself a trigger that a ball rolls through.
    SceneObject& gate = world.CreateObject("Gate");
    auto& gateMesh = gate.AddComponent<MeshCollider>();
    // The triangle stands in the plane x = 0, and at the ball's height of 3 it spans z from -1 to
    // 1. The ball crosses it near the middle and touches the face itself, not just an edge.
    gateMesh.SetMesh({{0, 1, -2}, {0, 1, 2}, {0, 5, 0}}, {0, 1, 2});
    gateMesh.SetTrigger(true);
    auto& gateLog = gate.AddComponent<ContactLog>();
    MakeRoller(world, "Ball", Vector3(-2.0f, 3.0f, 0.0f), 5.0f);
    // The gate has no thickness, so the overlap lasts only while the ball's centre is within its
    // own radius of the plane, and the frames must carry the ball right through for the Exit to
    // come.
    StepFrames(world, 40);
    EXPECT_EQ(gateLog.lines, (std::vector<std::string>{"Enter Ball", "Exit Ball"}));
}

} // namespace
} // namespace Engine
