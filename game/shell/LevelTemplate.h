#pragma once
// Level templates built from authored layouts (assets/levels/*.json): the Level root with its
// player spawner, a start point at the layout's player start, and the layout's objects under it.
// A "BaseHouse" entry is the level's home circle, where the character returns after a loss (older
// layouts mark that place with a "HomePoint"; the start point when the layout has neither); a
// "FinishZone" entry is where the level is won. The template is registered
// under the layout's path, which is how the level containers name it.
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
class World;
} // namespace Engine

namespace Infrastructure {

class LevelLayout;

class LevelTemplate {
public:
    static constexpr std::string_view kHomePointTemplate = "HomePoint";
    static constexpr std::string_view kStartPointName = "StartPoint";
    static constexpr std::string_view kNavigationBakerTemplate = "NavigationBaker";

    // The marker templates a level layout may use (HomePoint, FinishZone).
    static void RegisterMarkerTemplates();
    // Loads the layout now (strict: a fault throws AuthoringError naming the file and field) and
    // registers a template under its path that builds the level with `characterTemplate`.
    static void Register(std::string_view layoutPath, std::string characterTemplate);
    // The same with the layout already loaded from `layoutPath`.
    static void Register(std::string_view layoutPath, std::shared_ptr<const LevelLayout> layout,
                         std::string characterTemplate);
    static Engine::SceneObject& Build(Engine::World& world, const LevelLayout& layout, std::string_view name,
                                      std::string_view characterTemplate);
};

} // namespace Infrastructure
