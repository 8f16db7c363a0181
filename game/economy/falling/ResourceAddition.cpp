/*
 * For each entry, adds just what the balance lacks: with 30 held and a Price of 50, 20 are added.
 */
#include "game/economy/falling/ResourceAddition.h"

#include "game/economy/ResourceHandler.h"

namespace Gameplay::Resources {

void ResourceAddition::AddResources() const {
    for (const ResourceAdd& add : _resourceAdds) {
        const int balance = ResourceHandler::GetResourceCount(add.Type);
        if (balance < add.Price) ResourceHandler::AddResource(add.Type, add.Price - balance, true, Engine::Vector3(0.0f), true);
    }
}

} // namespace Gameplay::Resources
