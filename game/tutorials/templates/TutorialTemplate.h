#pragma once
// The "Tutorial" template a level layout places: the runner with its player provider, the pointing hand
// on its own overlay canvas over everything, and the hint panel; the steps come from the tutorial file
// the entry names, and their references to level objects are looked up among the objects placed before
// it. A finished tutorial removes itself at creation.
//   { "template": "Tutorial", "id": "tutorial", "parameters": { "file": "tutorials/level_1.json" } }
// RegisterTemplates also registers what the targets make at run time (the bouncing arrow, the darkening
// overlay) and the "CameraShow" template, and reads every tutorial file so wrong data stops the start.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/ILevelParameters.h"

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Gameplay::Tutorials {

class Tutorial;
struct TutorialData;

class TutorialTemplate {
public:
    static constexpr std::string_view kTemplateName = "Tutorial";
    static constexpr std::string_view kFolder = "tutorials";
    static constexpr Engine::Vector2 kReferenceResolution{1080.0f, 1920.0f};
    static constexpr int kHintOrder = 90;    // over the play windows
    static constexpr int kHandOrder = 100;   // over everything

    static void RegisterTemplates();
    // The runner without steps.
    static Engine::SceneObject& Build(Engine::World& world);
    // The steps of `data` under the tutorial's object; level ids are looked up among `level`'s children.
    // Faults (an unknown id) throw AuthoringError naming the file and the field.
    static void BuildSteps(Tutorial& tutorial, const TutorialData& data, Engine::Transform* level);
};

// Reads the template's "parameters" ({"file": ...}) and builds the steps while the level is being made.
class TutorialAsset : public Engine::Component, public Infrastructure::ILevelParameters {
public:
    const std::string& File() const { return _file; }
    void ReadLevelParameters(const Engine::JsonReader& parameters) override;

private:
    std::string _file;
};

} // namespace Gameplay::Tutorials
