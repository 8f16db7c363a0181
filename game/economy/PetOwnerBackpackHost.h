#pragma once
// The scene side of a pet owner's backpack, supplied by the pet owner that owns both: what the player sees and
// what is reported when the backpack's counts change. The backpack itself only keeps the books.
#include "engine/math/Vector.h"

namespace Gameplay::Resources {

class AlienResource;

class PetOwnerBackpackHost {
public:
    virtual ~PetOwnerBackpackHost() = default;

    // A body reached the backpack, whether or not it fits: the swell pulse and the BackpackPoof at the body.
    virtual void PlayPutIn(const AlienResource& body) = 0;
    // The backpack model's position on screen, where the counters' icons start when it empties.
    virtual Engine::Vector3 BackpackScreenPosition() const = 0;
    // A non-empty load was emptied at the base (the analytics report); full: the fill had reached the capacity.
    virtual void ReportDump(bool full) = 0;
};

} // namespace Gameplay::Resources
