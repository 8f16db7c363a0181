#pragma once
// The pet card the collection window, its replace view and the freed-pet windows share: a card back
// filling its rectangle, the pet's picture, stars, "Lvl.3", and damage and health at the bottom; its
// parts sit on fractions of the card, so the grid that holds it may give it any size.
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace UI::Windows {
class PetCollectionItem;
}

namespace UI::Build {

// `scale` sizes fonts and small parts (1: a card about 290 units wide).
Windows::PetCollectionItem& BuildPetCard(Engine::World& world, std::string name, Engine::Transform* parent,
                                         bool canRemove, float scale);
// Stars of a pet's stage in a row of `count`, centred in `parent` at `position`, each `size` units.
std::vector<Engine::SceneObject*> BuildStars(Engine::World& world, Engine::Transform& parent, Engine::Vector2 anchor,
                                             Engine::Vector2 position, float size, int count = 3);
// A small picture (a bolt for damage, a heart for health) with a value beside it, filling `parent`;
// the value's object (with its Text) is returned.
Engine::SceneObject& BuildStat(Engine::World& world, std::string name, Engine::Transform& parent, bool health,
                               float iconSize, int fontSize);

} // namespace UI::Build
