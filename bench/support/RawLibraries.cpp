/*
 * Mirrors a game world's collision objects and navigation agents into a bare Bullet world and
 * Detour crowd, then drives them without the engine. The constructor fills State once, physics
 * first and agents second, and each later Frame works on that copy. Collision shapes and the
 * navigation mesh are borrowed from the game, while the bodies, the Bullet world and the crowd
 * belong to State. One accumulated clock sets both the movers' place on their circles and the
 * point the agents walk to.
 */
#include "bench/support/RawLibraries.h"

#include <btBulletDynamicsCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"

namespace Bench {

namespace {

constexpr float kFixedStep = 0.02f;
constexpr float kCircleRadius = 1.0f;   // world units a mover walks around its start
constexpr float kCircleSpeed = 2.0f;    // units per second
constexpr float kLegSeconds = 2.0f;     // an agent's time towards one of its two points
constexpr float kLegLength = 3.0f;
constexpr int kMaxAgents = 2048;

// A kinematic body or trigger that Frame places by hand. The pointer does not own; the object
// lives in State::objects.
struct Mover {
    btCollisionObject* object = nullptr;
    btTransform start;
    float phase = 0.0f;
};

struct Agent {
    // The crowd's slot for this agent, as addAgent returned it, not a position in the agents list.
    int index = -1;
    // One polygon and point for each leg; a reference of 0 means no mesh was found near the wanted
    // point, and Frame skips that leg.
    dtPolyRef targets[2] = {0, 0};
    float points[2][3] = {};
};

} // namespace

// Member order matters: the Bullet world holds pointers to the four members above it, so it must
// be built after them and destroyed before them.
struct RawLibraries::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<Mover> movers;
    int triggers = 0;

    dtCrowd* crowd = nullptr;
    std::vector<Agent> agents;
    float time = 0.0f;

    // The objects list is declared after the world and so dies first. Taking each object out here
    // keeps the world's own destructor from reaching freed objects.
    ~State() {
        for (const auto& object : objects) world.removeCollisionObject(object.get());
        if (crowd) dtFreeCrowd(crowd);
    }

    void CopyPhysics(const Engine::PhysicsWorld& physics) {
        // The engine's own pair filter is its layers' groups and masks, which Bullet's default filter reads too.
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        world.setForceUpdateAllAabbs(false);   // movers update their own boxes, as the engine does
        std::vector<Engine::PhysicsWorld::BulletObjectView> views;
        physics.ListBulletObjects(views);
        for (const auto& view : views) {
            // The shape is shared with the game's object, not cloned; Bullet's setters just want a
            // non-const pointer.
            btCollisionShape* shape = const_cast<btCollisionShape*>(view.object->getCollisionShape());
            const btRigidBody* body = btRigidBody::upcast(view.object);
            btCollisionObject* copy = nullptr;
            if (body && !view.trigger) {
                // Bullet stores the inverse, so 0.5 gives a mass of 2, and 0 stays 0, which marks
                // a body that forces do not move.
                const btScalar mass = body->getInvMass() > 0.0f ? 1.0f / body->getInvMass() : 0.0f;
                btVector3 inertia(0.0f, 0.0f, 0.0f);
                if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
                auto rigid = std::make_unique<btRigidBody>(mass, nullptr, shape, inertia);
                rigid->setWorldTransform(view.object->getWorldTransform());
                // Flags go on before the body is added, because addRigidBody looks at them to
                // decide whether gravity applies and whether the body is static.
                rigid->setCollisionFlags(view.object->getCollisionFlags());
                // A kinematic body gets no velocity from the solver here and could fall asleep
                // while Frame is still moving it.
                if (view.object->isKinematicObject()) rigid->setActivationState(DISABLE_DEACTIVATION);
                world.addRigidBody(rigid.get(), view.group, view.mask);
                copy = rigid.get();
                objects.push_back(std::move(rigid));
            } else {
                auto object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(shape);
                object->setWorldTransform(view.object->getWorldTransform());
                int flags = view.object->getCollisionFlags();
                // Overlaps are still detected, but nothing is pushed.
                if (view.trigger) flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
                object->setCollisionFlags(flags);
                world.addCollisionObject(object.get(), view.group, view.mask);
                copy = object.get();
                objects.push_back(std::move(object));
                triggers += view.trigger ? 1 : 0;
            }
            // Dynamic bodies fall and collide by themselves; kinematic ones and triggers are led.
            if (view.trigger || view.object->isKinematicObject()) {
                // The phase is in radians and grows with the list: 0 for the first mover, 0.37 for
                // the second, so they do not move in step.
                movers.push_back({copy, copy->getWorldTransform(), static_cast<float>(movers.size()) * 0.37f});
            }
        }
    }

    void CopyAgents(Engine::World& game) {
        const Engine::NavMesh* mesh = game.System<Engine::NavigationWorld>().GetMesh();
        // Without a mesh the crowd stays null, the agent count stays 0 and Frame stops after the
        // physics.
        if (!mesh) return;
        const std::vector<Engine::NavMeshAgent*> engineAgents = game.FindObjectsOfType<Engine::NavMeshAgent>();
        crowd = dtAllocCrowd();
        crowd->init(kMaxAgents, 0.6f, const_cast<dtNavMesh*>(&mesh->DetourMesh()));
        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        const dtQueryFilter* filter = crowd->getFilter(0);
        // Half sizes of the search box around a wanted point: 2 units to each side, 4 up and down.
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        for (const Engine::NavMeshAgent* engineAgent : engineAgents) {
            if (static_cast<int>(agents.size()) >= kMaxAgents) break;
            const Engine::Vector3 position = engineAgent->GetTransform().GetPosition();
            const float at[3] = {position.x, position.y, position.z};
            // Zeroing selects query filter 0 and avoidance settings 0 for each agent.
            dtCrowdAgentParams params{};
            params.radius = engineAgent->GetRadius();
            params.height = 1.0f;
            params.maxAcceleration = engineAgent->GetAcceleration();
            params.maxSpeed = engineAgent->GetSpeed();
            params.collisionQueryRange = params.radius * 12.0f;
            params.pathOptimizationRange = params.radius * 30.0f;
            params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                 DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            params.separationWeight = 2.0f;
            Agent agent;
            agent.index = crowd->addAgent(at, &params);
            // A refused agent is left out, so AgentCount can be lower than the game's number.
            if (agent.index < 0) continue;
            // Each agent gets its own direction. The first has angle 0, so its points lie 3 units
            // either side of it along x, before snapping to the mesh.
            const float angle = static_cast<float>(agents.size()) * 0.7f;
            for (int side = 0; side < 2; ++side) {
                const float sign = side == 0 ? 1.0f : -1.0f;
                const float wanted[3] = {position.x + sign * kLegLength * std::cos(angle), position.y,
                                         position.z + sign * kLegLength * std::sin(angle)};
                query->findNearestPoly(wanted, extents, filter, &agent.targets[side], agent.points[side]);
            }
            agents.push_back(agent);
        }
    }

    void Frame(float deltaTime) {
        time += deltaTime;
        for (Mover& mover : movers) {
            // Speed over radius gives 2 radians per second, a full circle in about 3.14 s.
            const float angle = time * kCircleSpeed / kCircleRadius + mover.phase;
            // The offset is added to the starting pose rather than the last one, so no error
            // builds up.
            btTransform pose = mover.start;
            pose.getOrigin() += btVector3(std::cos(angle) * kCircleRadius, 0.0f, std::sin(angle) * kCircleRadius);
            mover.object->setWorldTransform(pose);
            // Inactive objects get no automatic box update, and a frame may pass without a fixed
            // step, so the box is refreshed here.
            world.updateSingleAabb(mover.object);
        }
        // At most one fixed step runs per call. Frames of 1/60 s step on five out of six calls; a
        // 0.05 s frame has two steps due, runs one and drops the other's time.
        world.stepSimulation(deltaTime, 1, kFixedStep);
        if (!crowd) return;
        // Leg 0 covers 0 to 2 s, leg 1 covers 2 to 4 s, then they repeat: at 4.5 s the quotient is
        // 2 and the leg is 0.
        const int leg = static_cast<int>(time / kLegSeconds) % 2;
        for (const Agent& agent : agents) {
            if (agent.targets[leg]) crowd->requestMoveTarget(agent.index, agent.targets[leg], agent.points[leg]);
        }
        crowd->update(deltaTime, nullptr);
    }
};

RawLibraries::RawLibraries(Engine::World& world) : _state(std::make_unique<State>()) {
    _state->CopyPhysics(world.System<Engine::PhysicsWorld>());
    _state->CopyAgents(world);
}

// Defined here because unique_ptr needs the complete State to delete it.
RawLibraries::~RawLibraries() = default;

void RawLibraries::Frame(float deltaTime) { _state->Frame(deltaTime); }

// Counts everything that is not a trigger, static objects included.
int RawLibraries::BodyCount() const { return static_cast<int>(_state->objects.size()) - _state->triggers; }
int RawLibraries::TriggerCount() const { return _state->triggers; }
int RawLibraries::AgentCount() const { return static_cast<int>(_state->agents.size()); }

} // namespace Bench
