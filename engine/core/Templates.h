#pragma once
// Templates: reusable objects (the character, a pet, a cage) built by C++ builders registered by
// name. A builder creates the hierarchy and wires its references; tuning comes from authored data.
// Instantiating runs the builder with every creation call held back until the whole hierarchy
// exists, so Awake sees wired references.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class World;

using TemplateBuilder = std::function<SceneObject&(World&)>;

class Templates {
public:
    // Registering a name again replaces its builder.
    static void Register(std::string name, TemplateBuilder builder);
    static bool Has(std::string_view name);
    static const TemplateBuilder* Find(std::string_view name);
    static void Unregister(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace Engine
