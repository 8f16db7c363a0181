#pragma once
// Remembers which collider pairs touched after the last physics step and turns the next step's
// pairs into enter and exit calls. Trigger overlaps and collisions are kept apart. Each pair is
// reported to the components of both colliders' own objects, in collider creation order (exits
// before enters); a collider that goes away during the reports (disabled, destroyed or queued for
// destruction) is skipped from then on, and one that was forgotten loses its pairs without an exit. PhysicsWorld feeds it once per step.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Collision.h"

class btPersistentManifold;

namespace Engine {

class Collider;

class ContactTracker {
public:
    // Room for a busy level's pairs up front, so the first crowded steps do not grow the lists mid-play.
    static constexpr size_t kPairReserve = 256;

    ContactTracker();

    // Starts collecting the pairs of a new step.
    void BeginStep();
    // Collider `a` overlaps collider `b`, one of them a trigger.
    void AddTriggerOverlap(Collider& a, Collider& b);
    // Solid colliders `a` and `b` touch; `aIsBody0` says which side of the manifold `a` is.
    void AddCollision(Collider& a, Collider& b, const btPersistentManifold& manifold, bool aIsBody0);
    // Compares the collected pairs with the last step's, remembers them and calls the components.
    void Dispatch();
    // Drops every remembered pair of `collider` without a report. Only the address is kept, so a
    // collider may be destroyed right after.
    void Forget(const Collider& collider);

private:
    struct Pair {
        std::uint64_t key = 0;             // both serials: the first (lower) one in the high half
        Collider* first = nullptr;
        Collider* second = nullptr;
        const btPersistentManifold* manifold = nullptr;   // this step's, for collisions
        bool firstIsBody0 = false;
    };
    struct Report {
        Collider* first = nullptr;
        Collider* second = nullptr;
        std::uint32_t firstRegistration = 0;
        std::uint32_t secondRegistration = 0;
        Collision firstView;               // collisions only: the record the first collider's object hears
    };

    static Pair MakePair(Collider& a, Collider& b);
    static Vector3 BodyVelocity(const Collider& collider, bool beforeStep);
    static Report MakeReport(const Pair& pair);
    static bool IsCurrent(const Report& report);

    void DropForgotten();
    // Reports what is only in `previous` as exits and what is only in `current` as enters, then
    // keeps `current` as the remembered pairs. `lastKeys` holds the keys as the last step found
    // them, before sorting: a step that finds the very same has nothing to report.
    void Compare(std::vector<Pair>& previous, std::vector<Pair>& current, std::vector<std::uint64_t>& lastKeys,
                 bool collisions);
    void FillEnterCollision(const Pair& pair, Report& report) const;
    void FillExitCollision(Report& report) const;
    void DeliverTrigger(const Report& report, bool enter) const;
    void DeliverCollision(const Report& report, bool enter) const;

    std::vector<Pair> _triggerPairs;       // remembered from the last step, sorted
    std::vector<Pair> _collisionPairs;
    std::vector<Pair> _stepTriggers;       // collected this step
    std::vector<Pair> _stepCollisions;
    std::vector<Report> _triggerExits;
    std::vector<Report> _triggerEnters;
    std::vector<Report> _collisionExits;
    std::vector<Report> _collisionEnters;
    std::vector<std::uint64_t> _lastTriggerKeys;
    std::vector<std::uint64_t> _lastCollisionKeys;
    std::vector<const Collider*> _forgotten;
};

} // namespace Engine
