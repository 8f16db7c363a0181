/*
 * Sizes the circle through its object's uniform scale, so a radius of 4 gives scale (4, 4, 4),
 * keeping no copy.
 */
#include "game/pets/AttackRadiusCircle.h"

#include "engine/core/SceneObject.h"

namespace Gameplay::Characters {

void AttackRadiusCircle::SetRadius(float radius) { GetTransform().SetLocalScale(Engine::Vector3(radius)); }

void AttackRadiusCircle::SetActive(bool active) { GetSceneObject().SetActive(active); }

bool AttackRadiusCircle::IsShown() const { return GetSceneObject().IsActiveSelf(); }

} // namespace Gameplay::Characters
