#pragma once
// Tops the balance up to fixed minimums, for a scripted moment (a tutorial step, a scene button) that must
// make sure the player can afford something. Nothing in play calls it by itself.
#include <vector>

#include "engine/core/Component.h"
#include "game/infrastructure/Enums.h"

namespace Gameplay::Resources {

struct ResourceAdd {
    int Price = 0;   // the balance this kind is topped up to
    Infrastructure::Enums::ResourceType Type = Infrastructure::Enums::ResourceType::Money;
};

class ResourceAddition : public Engine::Component {
public:
    void SetResourceAdds(std::vector<ResourceAdd> adds) { _resourceAdds = std::move(adds); }
    const std::vector<ResourceAdd>& ResourceAdds() const { return _resourceAdds; }

    // For each entry in order: a balance below its Price gets the difference, saved, with the counters'
    // fly-in around their panel.
    void AddResources() const;

private:
    std::vector<ResourceAdd> _resourceAdds;
};

} // namespace Gameplay::Resources
