#pragma once
// Small scenes for the tutorial tests: a world stepped at 1/60 s frames with a fresh save store, an
// overlay canvas at scale 1 on a 540 × 960 screen (canvas units are screen pixels), the touch input,
// and a builder of tutorials from step descriptions. A step's Action records that it ran.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/player/input/TouchInput.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialElement.h"
#include "game/tutorials/targets/TargetBase.h"
#include "tests/support/TestStore.h"

namespace TutorialTesting {

using Gameplay::Tutorials::TargetBase;
using Gameplay::Tutorials::Tutorial;
using Gameplay::Tutorials::TutorialElement;

inline constexpr float kFrame = 1.0f / 60.0f;

// A target the test completes by hand; with atOnce it completes inside its own start.
class ManualTarget : public TargetBase {
public:
    bool atOnce = false;
    int starts = 0;
    void OnStart() override {
        TargetBase::OnStart();
        ++starts;
        if (atOnce) Complete();
    }
    void Finish() { Complete(); }
    std::string_view Kind() const override { return "Manual"; }
};

using AddTargets = std::function<void(Engine::SceneObject& step, std::vector<TargetBase*>& targets)>;

struct StepSpec {
    StepSpec(std::string stepName, int stepOrder = 0, int stepGroup = 0, std::string stepText = "", AddTargets add = {})
        : name(std::move(stepName)), order(stepOrder), group(stepGroup), text(std::move(stepText)), targets(std::move(add)) {}

    std::string name;
    int order = 0;
    int group = 0;
    std::string text;
    AddTargets targets;                   // adds the step's targets to its object
    TutorialElement::Settings settings;   // order, group and text are taken from above
};

struct TutorialScene {
    Testing::TestStore store;
    Engine::World world;
    Engine::UI::Canvas* canvas = nullptr;
    std::vector<std::string> played;   // steps in the order their action phase came
    Infrastructure::FixedAxisSource stick;

    TutorialScene() {
        Engine::Random::InitState(11);
        Infrastructure::TouchInput::SetActive(true);
        Engine::UI::Screen::SetSize(world, {540, 960});
        canvas = &world.CreateObject("Canvas").AddComponent<Engine::UI::Canvas>();
        world.CreateObject("TouchInput").AddComponent<Infrastructure::TouchInput>().SetAxisSource(&stick);
    }
    ~TutorialScene() { Infrastructure::TouchInput::SetActive(true); }

    // Each frame ends with the flush the frame loop makes of what the game asked to keep.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
            store.FlushAtFrameEnd();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A runner that does not wait for the tap to play, with its steps as children in the given order.
    Tutorial& Build(const std::vector<StepSpec>& steps, Tutorial::Settings settings = {false, false}) {
        Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
            Engine::SceneObject& object = w.CreateObject("Tutorial");
            object.AddComponent<Tutorial>().Setup(settings);
            for (const StepSpec& spec : steps) {
                Engine::SceneObject& stepObject = w.CreateObject(spec.name, &object.GetTransform());
                auto& element = stepObject.AddComponent<TutorialElement>();
                std::vector<TargetBase*> targets;
                if (spec.targets) spec.targets(stepObject, targets);
                TutorialElement::Settings stepSettings = spec.settings;
                stepSettings.order = spec.order;
                stepSettings.group = spec.group;
                stepSettings.stepText = spec.text;
                stepSettings.doAction = true;
                element.Setup(stepSettings, targets);
                element.Action.Subscribe([this, name = spec.name] { played.push_back(name); });
            }
            return object;
        });
        return *root.GetComponent<Tutorial>();
    }

    TutorialElement* Step(const std::string& name) const {
        Engine::SceneObject* object = world.FindObjectByName(name);
        return object ? object->GetComponent<TutorialElement>() : nullptr;
    }

    // A rectangle on the canvas with its bottom-left corner at `corner`.
    template <typename T>
    T& AddUi(const std::string& name, Engine::Vector2 corner, Engine::Vector2 size) {
        Engine::SceneObject& object = world.CreateObject(name, &canvas->GetTransform());
        Engine::UI::RectTransform& rect = Engine::UI::RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition(corner);
        rect.SetSizeDelta(size);
        return object.AddComponent<T>();
    }
};

// A step whose targets are one manual target each, handed back through `made`.
inline AddTargets Manual(ManualTarget** made, bool atOnce = false) {
    return [made, atOnce](Engine::SceneObject& step, std::vector<TargetBase*>& targets) {
        auto& target = step.AddComponent<ManualTarget>();
        target.atOnce = atOnce;
        targets.push_back(&target);
        if (made) *made = &target;
    };
}

} // namespace TutorialTesting
