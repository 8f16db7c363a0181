#pragma once
// The built-in player's errands in the level's economy, chosen as a player reads the ground: the pads,
// piles and stores it can see and the balance the counters show. In order of worth:
// - a build area (or an area that opens more of the level) it can pay off now: stand on it until paid;
// - a machine's product pile once the machine has stopped (or the pile is full): stand in it to take the
//   products (money flies into the balance, Meat onto the back);
// - carried products: to the store that banks them (the larder banks Meat) or into a machine that turns
//   them into what the balance is shorter of (the market's belt turns Meat into Money);
// - a machine's feed pad while the balance holds enough of what it eats: stand on it until its input pile
//   is full;
// - the coins a spawner dropped, once as many lie as it drops: walk over each.
// An errand ends when its place has nothing more to do with it; one that takes too long (an unreachable
// place, a pad that takes nothing) is left, and its place passed over for a while. It also says what the
// balance is being saved for, so the window shopper does not spend it elsewhere meanwhile.
// The level's economy objects are looked up again when a new character appears and every few seconds.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"

namespace Engine {
class Component;
class World;
} // namespace Engine

namespace Gameplay::Characters {
class PetOwner;
}

namespace Gameplay::Heaps {
class Heap;
class HeapHolder;
} // namespace Gameplay::Heaps

namespace Gameplay::Resources {
class FallResourcesSpawner;
}

namespace Gameplay::Objects {
class Area;
class DepositPoint;
class FeedArea;
class Machine;
} // namespace Gameplay::Objects

namespace App {

class EconomyErrands {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    static constexpr double kLookAgainInterval = 2.0;   // game seconds between looks for the economy's objects
    static constexpr double kGiveUpAfter = 40.0;        // s on one errand before it is left
    static constexpr double kIdleAtPlaceFor = 6.0;      // s standing there with nothing moving before it is left
    static constexpr double kPassOverFor = 30.0;        // s a left place is not chosen again
    static constexpr int kFeedAtLeast = 4;              // units worth a walk to a feed pad (or all it takes)
    static constexpr float kArrive = 0.35f;             // world units from a place's middle to stand there

    enum class Kind { Build, Collect, Deliver, Feed, Gather };
    struct Errand {
        Kind kind = Kind::Build;
        Engine::Vector3 goal{0.0f};
    };

    // Once per frame, with the character of this level (null between levels).
    void Look(const Engine::World& world, Gameplay::Characters::PetOwner* owner);

    // The errand under way while it has something left to do, else the next one worth a walk from `from`.
    std::optional<Errand> Current(Engine::Vector3 from, double now);
    // The errand under way is over; its place is passed over for a while when `passOver`.
    void Drop(double now, bool passOver);
    bool IsBusy() const { return _kind.has_value(); }
    // Carried products are on the back.
    bool IsCarrying() const;
    // The balance of `type` is kept for an open area priced in it, until that area is paid off.
    bool SavesFor(ResourceType type) const;

    static std::string_view KindName(Kind kind);

private:
    struct Choice {
        Kind kind = Kind::Build;
        Engine::Ref<Gameplay::Objects::Area> area;
        Engine::Ref<Gameplay::Objects::FeedArea> feed;
        Engine::Ref<Gameplay::Heaps::Heap> heap;   // the pile taken from or given to
        Engine::Ref<Gameplay::Resources::FallResourcesSpawner> spawner;
    };

    void LookForFixtures(const Engine::World& world);
    std::optional<Choice> Choose(Engine::Vector3 from) const;
    std::optional<Choice> ChooseBuild(Engine::Vector3 from) const;
    std::optional<Choice> ChooseCollect(Engine::Vector3 from) const;
    std::optional<Choice> ChooseDeliver(Engine::Vector3 from) const;
    std::optional<Choice> ChooseFeed(Engine::Vector3 from) const;
    std::optional<Choice> ChooseGather(Engine::Vector3 from) const;
    // The current errand still has something to do; its place when so.
    std::optional<Engine::Vector3> StillToDo() const;
    // What the place shows now, to tell a standing that changes something from one that does not.
    int Progress() const;
    bool IsPassedOver(const Engine::Component& place) const;
    // The component standing for the errand's place.
    Engine::Component* Place() const;
    Gameplay::Heaps::Heap* Carried() const;

    Engine::Ref<Gameplay::Characters::PetOwner> _owner;
    Engine::Ref<Gameplay::Heaps::HeapHolder> _holder;
    std::vector<Engine::Ref<Gameplay::Objects::Area>> _areas;
    std::vector<Engine::Ref<Gameplay::Objects::FeedArea>> _feeds;
    std::vector<Engine::Ref<Gameplay::Objects::Machine>> _machines;
    std::vector<Engine::Ref<Gameplay::Objects::DepositPoint>> _stores;
    std::vector<Engine::Ref<Gameplay::Resources::FallResourcesSpawner>> _spawners;
    double _lookedAt = -1.0;

    std::optional<Kind> _kind;
    Choice _choice;
    double _startedAt = 0.0;
    int _lastProgress = 0;
    double _progressAt = 0.0;
    struct Passed {
        Engine::Ref<Engine::Component> place;
        double until = 0.0;
    };
    std::vector<Passed> _passed;
};

} // namespace App
