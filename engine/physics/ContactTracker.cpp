/*
 * Turns the collider pairs found in one physics step into enter and exit calls by comparing them
 * with the pairs remembered from earlier. Pairs are appended between BeginStep and Dispatch;
 * Dispatch then drops forgotten pairs, merges the sorted lists of triggers and of collisions, and
 * calls the components last. The reports are built before the first handler runs, so a handler can
 * change colliders without disturbing the comparison. Each report carries the registration numbers
 * its two colliders had at that moment, and these are checked again before each component is
 * called.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

ContactTracker::ContactTracker() {
    // Compare swaps the remembered list with the step's list, so both of each kind need the room.
    for (std::vector<Pair>* pairs : {&_triggerPairs, &_collisionPairs, &_stepTriggers, &_stepCollisions}) {
        pairs->reserve(kPairReserve);
    }
    for (std::vector<Report>* reports : {&_triggerExits, &_triggerEnters, &_collisionExits, &_collisionEnters}) {
        reports->reserve(kPairReserve);
    }
    _lastTriggerKeys.reserve(kPairReserve);
    _lastCollisionKeys.reserve(kPairReserve);
}

using namespace BulletConversions;

namespace {
// The 256th forgotten address makes Forget drop them at once, which bounds the list while nothing
// dispatches.
constexpr size_t kForgetBatch = 256;

// The same contact seen from the other side.
Collision Mirror(const Collision& view) {
    // Contact positions and separations read the same from both sides and are kept; what has a
    // direction or an owner is turned round. A relative velocity of (0, -5, 0) becomes (0, 5, 0).
    Collision mirrored = view;
    mirrored.thisCollider = view.collider;
    mirrored.collider = view.thisCollider;
    // The view names only the second collider's body, so the first one's has to be looked up here.
    mirrored.rigidbody = view.thisCollider->GetAttachedRigidbody();
    mirrored.relativeVelocity = -view.relativeVelocity;
    for (int i = 0; i < view.contactCount; ++i) {
        ContactPoint& point = mirrored.contacts[static_cast<size_t>(i)];
        point.normal = -point.normal;
        std::swap(point.thisCollider, point.otherCollider);
    }
    return mirrored;
}
} // namespace

// Before the step means the value SyncBody stored ahead of the simulation; afterwards the solver
// has already changed the speed of an impact. A collider without a body counts as standing still.
Vector3 ContactTracker::BodyVelocity(const Collider& collider, bool beforeStep) {
    const Rigidbody* body = collider._attachedBody;
    if (!body) return Vector3(0.0f);
    return beforeStep ? body->_velocityBeforeStep : body->GetVelocity();
}

// The step lists still hold old pairs here: either the ones Compare swapped out or, after an
// unchanged step, the last finds themselves.
void ContactTracker::BeginStep() {
    _stepTriggers.clear();
    _stepCollisions.clear();
}

// Ordering by serial gives (a, b) and (b, a) the same key. Serials 7 and 3 make 3 the first and
// the key (3 << 32) | 7 = 12884901895, so sorting by key sorts by the first serial, then by the
// second.
ContactTracker::Pair ContactTracker::MakePair(Collider& a, Collider& b) {
    Pair pair;
    const bool aFirst = a._serial < b._serial;
    pair.first = aFirst ? &a : &b;
    pair.second = aFirst ? &b : &a;
    // 32 bits for each serial: no session creates four billion colliders.
    pair.key = (pair.first->_serial << 32) | (pair.second->_serial & 0xFFFFFFFFull);
    return pair;
}

void ContactTracker::AddTriggerOverlap(Collider& a, Collider& b) { _stepTriggers.push_back(MakePair(a, b)); }

// The manifold is borrowed, not copied: it must stay valid until Dispatch has built the reports of
// the same step.
void ContactTracker::AddCollision(Collider& a, Collider& b, const btPersistentManifold& manifold, bool aIsBody0) {
    Pair pair = MakePair(a, b);
    pair.manifold = &manifold;
    // Carries the side of `a` over to the side of `first`. If `a` has serial 9, `b` has serial 4
    // and `a` is body 0, then `first` is `b` and the flag becomes false.
    pair.firstIsBody0 = pair.first == &a ? aIsBody0 : !aIsBody0;
    _stepCollisions.push_back(pair);
}

// Reads through both collider pointers, also for exits of remembered pairs. That is why forgotten
// colliders must be dropped before the comparison.
ContactTracker::Report ContactTracker::MakeReport(const Pair& pair) {
    Report report;
    report.first = pair.first;
    report.second = pair.second;
    report.firstRegistration = pair.first->_registration;
    report.secondRegistration = pair.second->_registration;
    return report;
}

// Both sides must pass. A collider that a handler disables and enables again is registered, but
// under a higher number, so reports made before that no longer reach it.
bool ContactTracker::IsCurrent(const Report& report) {
    const auto live = [](const Collider& collider, std::uint32_t registration) {
        // An object on its way out takes no new reports; its pairs go silently with it.
        return collider._registered && collider._registration == registration &&
               !collider.GetSceneObject().IsDestroying();
    };
    return live(*report.first, report.firstRegistration) && live(*report.second, report.secondRegistration);
}

// The pairs stay remembered until the drop, which comes before new finds are compared. A collider
// that leaves and returns between two steps therefore gets a fresh enter if it still touches.
void ContactTracker::Forget(const Collider& collider) {
    _forgotten.push_back(&collider);
    // Forgotten pairs go at the next step, or sooner when many pile up while no step runs.
    if (_forgotten.size() >= kForgetBatch) DropForgotten();
}

// Sorting the addresses allows a binary search for each pair, and the addresses are compared but
// not read through. Erasing keeps the order of the remaining pairs, which the merge in Compare
// relies on.
void ContactTracker::DropForgotten() {
    if (_forgotten.empty()) return;
    std::sort(_forgotten.begin(), _forgotten.end());
    const auto forgotten = [this](const Pair& pair) {
        return std::binary_search(_forgotten.begin(), _forgotten.end(), pair.first) ||
               std::binary_search(_forgotten.begin(), _forgotten.end(), pair.second);
    };
    std::erase_if(_triggerPairs, forgotten);
    std::erase_if(_collisionPairs, forgotten);
    _forgotten.clear();
    // The remembered pairs changed: the next step's finds must be compared in full.
    _lastTriggerKeys.clear();
    _lastCollisionKeys.clear();
}

void ContactTracker::Dispatch() {
    DropForgotten();
    // Compare leaves the report lists alone when nothing changed, so without this the last step's
    // reports would go out again.
    _triggerExits.clear();
    _triggerEnters.clear();
    _collisionExits.clear();
    _collisionEnters.clear();
    Compare(_triggerPairs, _stepTriggers, _lastTriggerKeys, false);
    Compare(_collisionPairs, _stepCollisions, _lastCollisionKeys, true);

    // Triggers come before collisions, and within each kind exits come before enters.
    for (const Report& report : _triggerExits) DeliverTrigger(report, false);
    for (const Report& report : _triggerEnters) DeliverTrigger(report, true);
    for (const Report& report : _collisionExits) DeliverCollision(report, false);
    for (const Report& report : _collisionEnters) DeliverCollision(report, true);
}

// Walks two lists sorted by key side by side. With previous keys {5, 8} and current keys {8, 9}, 5
// becomes an exit, 8 advances both without a report, and 9 becomes an enter.
void ContactTracker::Compare(std::vector<Pair>& previous, std::vector<Pair>& current,
                             std::vector<std::uint64_t>& lastKeys, bool collisions) {
    // Pairs are found in a repeatable order, so a steady scene finds them in the same order again.
    const bool unchanged = !current.empty() && current.size() == lastKeys.size() &&
                           std::equal(current.begin(), current.end(), lastKeys.begin(),
                                      [](const Pair& pair, std::uint64_t key) { return pair.key == key; });
    // An empty step does not count as unchanged: after DropForgotten the last keys are empty too,
    // and returning here would lose the exits of the pairs that remain.
    if (unchanged) return;
    lastKeys.resize(current.size());
    std::transform(current.begin(), current.end(), lastKeys.begin(), [](const Pair& pair) { return pair.key; });

    // A pair may come several times (several contact points or manifolds): the first one stands.
    std::sort(current.begin(), current.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    // std::unique removes only neighbours, so it needs the sort before it.
    current.erase(std::unique(current.begin(), current.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
                  current.end());

    std::vector<Report>& exits = collisions ? _collisionExits : _triggerExits;
    std::vector<Report>& enters = collisions ? _collisionEnters : _triggerEnters;
    size_t before = 0;
    size_t now = 0;
    while (before < previous.size() || now < current.size()) {
        // Testing the end of `current` first keeps both index reads in range: once it is used up,
        // the loop condition guarantees that `previous` still has an entry.
        const bool onlyBefore = now == current.size() ||
                                (before < previous.size() && previous[before].key < current[now].key);
        const bool onlyNow = !onlyBefore && (before == previous.size() || current[now].key < previous[before].key);
        if (onlyBefore) {
            Report& report = exits.emplace_back(MakeReport(previous[before++]));
            if (collisions) FillExitCollision(report);
        } else if (onlyNow) {
            Report& report = enters.emplace_back(MakeReport(current[now]));
            // The contact points are copied now, while the manifold still belongs to this step and
            // no handler has run.
            if (collisions) FillEnterCollision(current[now], report);
            ++now;
        } else {
            ++before;
            ++now;
        }
    }
    previous.swap(current);
    for (Pair& pair : previous) pair.manifold = nullptr;   // gone after this step
}

// Builds the view of the first collider's object; Mirror derives the other one. A resting first
// collider hit by a second one falling at 5 gets (0, -5, 0) - (0, 0, 0) = (0, -5, 0).
void ContactTracker::FillEnterCollision(const Pair& pair, Report& report) const {
    Collision& view = report.firstView;
    view.thisCollider = pair.first;
    view.collider = pair.second;
    view.rigidbody = pair.second->_attachedBody;
    view.relativeVelocity = BodyVelocity(*pair.second, true) - BodyVelocity(*pair.first, true);
    const btPersistentManifold& manifold = *pair.manifold;
    view.contactCount = std::min(manifold.getNumContacts(), Collision::kMaxContacts);
    for (int i = 0; i < view.contactCount; ++i) {
        const btManifoldPoint& source = manifold.getContactPoint(i);
        ContactPoint& point = view.contacts[static_cast<size_t>(i)];
        point.point = ToEngine((source.getPositionWorldOnA() + source.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from body 1 towards body 0.
        const Vector3 towardsBody0 = ToEngine(source.m_normalWorldOnB);
        // The normal has to point towards `first`: Bullet's direction fits when `first` is body 0
        // and is reversed otherwise.
        point.normal = pair.firstIsBody0 ? towardsBody0 : -towardsBody0;
        point.separation = source.getDistance();
        point.thisCollider = pair.first;
        point.otherCollider = pair.second;
    }
}

// An exit has no manifold, so the contact count stays at its default of 0, and the velocities are
// those left after the step.
void ContactTracker::FillExitCollision(Report& report) const {
    Collision& view = report.firstView;
    view.thisCollider = report.first;
    view.collider = report.second;
    view.rigidbody = report.second->_attachedBody;
    view.relativeVelocity = BodyVelocity(*report.second, false) - BodyVelocity(*report.first, false);
}

namespace {
// Calls `hook` on every live, enabled component of `receiver`'s own object while `stillCurrent`
// holds; a handler may disable or destroy anything, including the colliders of this pair.
template <typename StillCurrent, typename Hook>
void DeliverTo(const Collider& receiver, const char* hookName, StillCurrent&& stillCurrent, Hook&& hook) {
    SceneObject& object = receiver.GetSceneObject();
    World& world = object.GetWorld();
    const auto& components = object.Components();
    // Uses an index and reads the size each round, so no iterator is held while a handler may add
    // components.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!stillCurrent()) return;
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) continue;
        world.SafeCall(component, hookName, [&] { hook(component); });
    }
}
} // namespace

// Tells the first collider's object, then the second's. If a handler on the first side ends the
// pair, the check before each component keeps the second side from hearing of it.
void ContactTracker::DeliverTrigger(const Report& report, bool enter) const {
    const auto current = [&] { return IsCurrent(report); };
    const char* name = enter ? "OnTriggerEnter" : "OnTriggerExit";
    const auto deliver = [&](const Collider& receiver, Collider& other) {
        DeliverTo(receiver, name, current, [&](Component& component) {
            if (enter) {
                component.OnTriggerEnter(other);
            } else {
                component.OnTriggerExit(other);
            }
        });
    };
    deliver(*report.first, *report.second);
    deliver(*report.second, *report.first);
}

void ContactTracker::DeliverCollision(const Report& report, bool enter) const {
    const auto current = [&] { return IsCurrent(report); };
    const char* name = enter ? "OnCollisionEnter" : "OnCollisionExit";
    const auto deliver = [&](const Collider& receiver, const Collision& view) {
        DeliverTo(receiver, name, current, [&](Component& component) {
            if (enter) {
                component.OnCollisionEnter(view);
            } else {
                component.OnCollisionExit(view);
            }
        });
    };
    deliver(*report.first, report.firstView);
    // Mirror reads the first collider before DeliverTo makes its own check, so the pair must be
    // checked here as well.
    if (!IsCurrent(report)) return;
    deliver(*report.second, Mirror(report.firstView));
}

} // namespace Engine
