/*
 * Checks when a Ref stops reading as alive, and how that differs from a LifetimeRef. A table of
 * changes drives the first test: it takes handles to a fresh Item, applies one change, takes
 * another Ref and compares them all with the row's expected answers. Park and Lend play a pool's
 * part; parking bumps the item's generation, after which earlier Refs read as gone, while a
 * LifetimeRef lasts until its target is destroyed. The other tests cover equality across loans and
 * the world's queued work.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/LifetimeRef.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Item : public Component {};

// What a pool does to one of its objects, kept to the engine's side: parking ends a loan.
void Park(Item& item) {
    // The bump is what ends older Refs: the "deactivated" row switches the object off without it
    // and expects them to stay alive.
    item.BumpGeneration();
    item.GetSceneObject().SetActive(false);
}
void Lend(Item& item) { item.GetSceneObject().SetActive(true); }

// One row of the table; change runs between taking the two Refs. freshRefAlive is also the answer
// expected of the LifetimeRef, since both then depend only on whether the target still exists.
struct LoanCase {
    const char* name;
    std::function<void(World&, Item&)> change;
    bool oldRefAlive;     // a Ref taken before the change
    bool freshRefAlive;   // a Ref taken after it
};

// Rows that destroy make it their last use of item, as the reference may dangle afterwards.
// Destroy waits for the frame's end, so its row steps the world before returning.
const LoanCase kLoanCases[] = {
    {"nothing", [](World&, Item&) {}, true, true},
    {"deactivated", [](World&, Item& item) { item.GetSceneObject().SetActive(false); }, true, true},
    {"parked", [](World&, Item& item) { Park(item); }, false, true},
    {"parked and lent again", [](World&, Item& item) { Park(item); Lend(item); }, false, true},
    {"lent twice more", [](World&, Item& item) { Park(item); Lend(item); Park(item); Lend(item); }, false, true},
    {"destroyed now", [](World& world, Item& item) { world.DestroyImmediate(item.GetSceneObject()); }, false, false},
    {"destroyed at the frame's end", [](World& world, Item& item) { world.Destroy(item.GetSceneObject()); world.Step(kFrame); }, false, false},
    {"component destroyed", [](World& world, Item& item) { world.DestroyImmediate(item); }, false, false},
    {"parked, then destroyed", [](World& world, Item& item) { Park(item); world.DestroyImmediate(item.GetSceneObject()); }, false, false},
};

} // namespace

TEST(Ref, ReadsGoneOnceItsLoanEndedOrItsTargetWasDestroyed) {
    for (const LoanCase& loanCase : kLoanCases) {
        World world;
        Item& item = world.CreateObject("Item").AddComponent<Item>();
        const Ref<Item> before(item);
        const Ref<Component> beforeAsComponent(before);
        // Gives a way back to the item without touching the raw reference: Get yields null for a
        // destroyed target, and a Ref made from null must read as not alive.
        const LifetimeRef<Item> lasting(item);
        loanCase.change(world, item);
        const Ref<Item> after(lasting.Get());   // a destroyed item's memory may be gone already

        EXPECT_EQ(before.IsAlive(), loanCase.oldRefAlive) << loanCase.name;
        EXPECT_EQ(beforeAsComponent.IsAlive(), loanCase.oldRefAlive) << loanCase.name << ", through a base type";
        EXPECT_EQ(Ref<Component>(before).IsAlive(), loanCase.oldRefAlive) << loanCase.name << ", converted afterwards";
        EXPECT_EQ(after.IsAlive(), loanCase.freshRefAlive) << loanCase.name;
        EXPECT_EQ(lasting.Get() != nullptr, loanCase.freshRefAlive) << loanCase.name << ": a LifetimeRef ends only with its target";
        EXPECT_TRUE(before == Ref<Item>(before)) << loanCase.name << ": a handle equals its copy, whatever became of it";
        world.Step(kFrame);
    }
}

TEST(Ref, AHandleToAnEarlierLoanNeverEqualsOneToTheCurrentLoan) {
    World world;
    Item& item = world.CreateObject("Item").AddComponent<Item>();
    const Ref<Item> first(item);
    Park(item);
    Lend(item);
    const Ref<Item> second(item);
    EXPECT_FALSE(first == second);
    // Both sides mean the same object, so comparing addresses alone would call them equal; the
    // ended loan has to tell them apart.
    EXPECT_FALSE(first == &item);
    EXPECT_TRUE(second == &item);
    EXPECT_TRUE(first == static_cast<Item*>(nullptr)) << "it reads as empty";
    // One Park has run, so the count is 1; Lend adds nothing.
    EXPECT_EQ(item.GetGeneration(), 1u);
}

// The world's own bookkeeping is about the object, not its loan: parking changes no pending call or destroy.
TEST(Ref, ParkingAnObjectKeepsTheWorldsPendingCallsAndDestroys) {
    World world;
    Item& item = world.CreateObject("Item").AddComponent<Item>();
    int calls = 0;
    item.Invoke([&] { ++calls; }, 0.0f);
    Item& doomed = world.CreateObject("Doomed").AddComponent<Item>();
    const LifetimeRef<Item> doomedRef(doomed);
    world.Destroy(doomed);
    // Parking comes after the call and the destroy were queued and before the first step, so both
    // must outlast a bump and a deactivation.
    Park(item);
    Lend(item);
    Park(doomed);
    world.Step(kFrame);
    // A second frame would raise calls to 2 if the call repeated.
    world.Step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(doomedRef) << "a destroy asked before parking still happens";
}
