#pragma once
// The pet kind every pet template makes: a Pet with nothing added.
#include "game/pets/Pet.h"

namespace Gameplay::Characters {

class Dog final : public Pet {};

} // namespace Gameplay::Characters
