#pragma once
// The idle sub-state's random pick: on entry the int parameter `randomAnimId` is set to one of the
// listed variant ids, which the idle pose plays.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/RandomIntegerBehaviour.h"
#include "game/pets/PetAnimatorParameters.h"

namespace Gameplay::Characters {

class RandomAnimBehaviour : public Engine::RandomIntegerBehaviour {
public:
    explicit RandomAnimBehaviour(std::string_view randomAnimId = PetAnimatorParameters::kIdleAnimIdName,
                                 std::vector<int> stateIdArray = {0, 1, 2})
        : RandomIntegerBehaviour(randomAnimId, std::move(stateIdArray)) {}
};

} // namespace Gameplay::Characters
