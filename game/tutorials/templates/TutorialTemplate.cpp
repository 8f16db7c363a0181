/*
 * Builds the "Tutorial" object and fills it with steps from a tutorial file. Build makes a bare
 * runner with its providers, the hand canvas, the hint canvas and an empty "Steps" object; reading
 * the level parameters then loads the file and hands it to StepBuilder. The builder turns each
 * step into an object with an element, its targets and its action listeners, recursing into
 * children. References to level objects and screen points are resolved during that build, while
 * the character and interface objects are looked up by listeners when a target asks. The two
 * stages meet through child names: "Hand", "Points" and "Steps".
 */
#include "game/tutorials/templates/TutorialTemplate.h"

#include <functional>

#include "engine/base/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/economy/buildings/UpgradeableObject.h"
#include "game/economy/heaps/Heap.h"
#include "game/gates/LevelGates.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/owner/PetOwner.h"
#include "game/tutorials/PrefabTutorial.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialElement.h"
#include "game/tutorials/TutorialPlayerProvider.h"
#include "game/tutorials/TutorialText.h"
#include "game/tutorials/TutorialUIProvider.h"
#include "game/tutorials/pointers/CameraShow.h"
#include "game/tutorials/pointers/HandUI.h"
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"
#include "game/tutorials/targets/AlienCounterTarget.h"
#include "game/tutorials/targets/BuildTarget.h"
#include "game/tutorials/targets/ButtonTarget.h"
#include "game/tutorials/targets/CompleteTutorialTarget.h"
#include "game/tutorials/targets/GatesTarget.h"
#include "game/tutorials/targets/HeapTarget.h"
#include "game/tutorials/targets/JoystickTarget.h"
#include "game/tutorials/targets/OpenCageTarget.h"
#include "game/tutorials/targets/PlayerUpgradeTarget.h"
#include "game/tutorials/targets/UpgradePetTarget.h"
#include "game/tutorials/targets/WaitPetUpgradeTarget.h"
#include "game/tutorials/targets/TriggerTarget.h"
#include "game/tutorials/targets/WaitTarget.h"
#include "game/tutorials/templates/TutorialData.h"

namespace Gameplay::Tutorials {

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::RectTransform;

constexpr Engine::Color kHintBackColor{0.07f, 0.09f, 0.15f, 0.88f};
constexpr Engine::Color kHintTextColor{1.0f, 0.93f, 0.55f, 1.0f};
constexpr Engine::Color kTapColor{1.0f, 1.0f, 1.0f, 0.85f};
// In canvas units, not pixels: the overlay canvases scale with the screen. The tap ring's size is
// derived from it, so changing this resizes both.
constexpr float kHandSize = 190.0f;
// The fingertip in the hand sprite: the hand's point is where it touches.
constexpr Vector2 kFingertip{0.41f, 0.95f};

const Engine::UI::Sprite& SpriteOf(Engine::UI::SpriteShape shape) { return Engine::UI::SpriteAtlas::Default().Get(shape); }

// Both tutorial canvases come from here, so positions written for one mean the same on the other.
// Lengths are in units of the 1080 by 1920 reference, and the 0.5 match weighs screen width and
// height equally when scaling. The caller supplies the sorting order, which decides whether the
// canvas covers the play windows.
Engine::UI::Canvas& AddOverlayCanvas(Engine::World& world, std::string name, Transform& parent, int order) {
    SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(order);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetScaleMode(Engine::UI::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(TutorialTemplate::kReferenceResolution);
    scaler.SetMatchWidthOrHeight(0.5f);
    return canvas;
}

// A group that can be faded but takes no part in input. The hand's canvas lies over everything, so
// if its groups blocked raycasts, the player could not press the very button the hand points at.
Engine::UI::CanvasGroup& AddSilentGroup(SceneObject& object) {
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    return group;
}

Engine::UI::Image& AddImage(Engine::World& world, std::string name, Transform& parent, Engine::UI::SpriteShape shape,
                            Engine::Color color) {
    SceneObject& object = world.CreateObject(std::move(name), &parent);
    auto& image = object.AddComponent<Engine::UI::Image>();
    image.SetSprite(&SpriteOf(shape));
    image.SetColor(color);
    // Turned off on the image itself as well as on the surrounding group, so the picture does not
    // catch touches even under a parent without a silent group.
    image.SetRaycastTarget(false);
    return image;
}

// The object names matter: StepBuilder looks for "Hand" under the tutorial and "Points" under it.
// Renaming either leaves the builder without a place for screen points, and ScreenPoint then
// returns null.
void BuildHand(Engine::World& world, Transform& root) {
    Engine::UI::Canvas& canvas = AddOverlayCanvas(world, "Hand", root, TutorialTemplate::kHandOrder);
    Engine::UI::CanvasGroup& common = AddSilentGroup(canvas.GetSceneObject());
    // Stretched over the whole canvas so that a point anchored to its lower left corner is
    // measured from the corner of the screen. It sits beside the pointer, not under it, so moving
    // the hand does not move the points.
    SceneObject& points = world.CreateObject("Points", &canvas.GetTransform());
    RectTransform::Of(points).Stretch();

    SceneObject& pointer = world.CreateObject("Pointer", &canvas.GetTransform());
    RectTransform& pointerRect = RectTransform::Of(pointer);
    // A zero-size rectangle anchored to the canvas's lower left corner: the pointer is a bare
    // position, and the ring and the hand picture hang around it.
    pointerRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    pointerRect.SetSizeDelta(Vector2(0.0f));
    Engine::UI::CanvasGroup& handGroup = AddSilentGroup(pointer);

    SceneObject& tap = world.CreateObject("Tap", &pointer.GetTransform());
    // 190 * 0.6 gives a ring 114 units across, centred on the pointer and so around the fingertip.
    RectTransform::Of(tap).SetSizeDelta(Vector2(kHandSize * 0.6f));
    Engine::UI::CanvasGroup& tapGroup = AddSilentGroup(tap);
    Engine::UI::Image& ring = AddImage(world, "Ring", tap.GetTransform(), Engine::UI::SpriteShape::Ring, kTapColor);
    ring.GetRectTransform().Stretch();

    Engine::UI::Image& hand = AddImage(world, "Image", pointer.GetTransform(), Engine::UI::SpriteShape::Hand, Engine::Color::White);
    RectTransform& handRect = hand.GetRectTransform();
    // With the fingertip as pivot, the picture is laid out around the touching point instead of
    // its middle. At 190 units the pivot lies 77.9 units from the left edge and 180.5 from the
    // bottom, so most of the hand hangs below the pointer. A new hand sprite needs a new
    // kFingertip.
    handRect.SetPivot(kFingertip);
    handRect.SetSizeDelta(Vector2(kHandSize));
    hand.SetPreserveAspect(true);

    // The three groups are separate so that each can be faded by itself: the common one covers the
    // whole canvas, the hand one covers the pointer with everything under it, and the tap one
    // covers the ring alone.
    HandUI::Parts parts;
    parts.tutorialHandImage = &hand;
    parts.commonCanvas = &common;
    parts.tutorialHandCanvas = &handGroup;
    parts.tutorialTapCanvas = &tapGroup;
    parts.currentCanvas = &canvas;
    pointer.AddComponent<HandUI>().Setup(parts, HandUI::Settings{});
}

void BuildHint(Engine::World& world, Transform& root) {
    Engine::UI::Canvas& canvas = AddOverlayCanvas(world, "Hint", root, TutorialTemplate::kHintOrder);
    SceneObject& panel = world.CreateObject("Panel", &canvas.GetTransform());
    RectTransform& rect = RectTransform::Of(panel);
    // Anchor and pivot are both the middle of the top edge, so the position below is the distance
    // from the top of the screen to the top of the panel. With -296 and a height of 150, the panel
    // covers 296 to 446 units from the top, whatever the screen's height.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // Just under the HUD's top band, between the team strip and the window buttons: the middle of the
    // screen, where the character walks, stays clear.
    rect.SetAnchoredPosition({0.0f, -296.0f});
    rect.SetSizeDelta({640.0f, 150.0f});
    Engine::UI::CanvasGroup& group = AddSilentGroup(panel);
    Engine::UI::Image& back = AddImage(world, "Back", panel.GetTransform(), Engine::UI::SpriteShape::RoundedRectangle,
                                       kHintBackColor);
    back.SetType(Engine::UI::ImageType::Sliced);
    back.GetRectTransform().Stretch();
    SceneObject& label = world.CreateObject("Text", &panel.GetTransform());
    // The margins leave 592 by 134 units of the 640 by 150 panel for the text, keeping it off the
    // rounded corners.
    RectTransform::Of(label).Stretch(24.0f, 8.0f, 24.0f, 8.0f);
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetFontSize(46);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetColor(kHintTextColor);
    text.SetRaycastTarget(false);
    panel.AddComponent<TutorialText>().Setup(&text, &group);
}

// ---- building the steps

class StepBuilder {
public:
    StepBuilder(Tutorial& tutorial, Transform* level)
        : _world(tutorial.GetWorld()),
          _level(level),
          _provider(tutorial.GetComponent<TutorialPlayerProvider>()),
          _windows(tutorial.GetComponent<TutorialUIProvider>()) {
        Transform& root = tutorial.GetTransform();
        // The hand must already be built at this point. Without it the builder still works, but
        // screen references resolve to null.
        Transform* hand = root.Find("Hand");
        _points = hand ? hand->Find("Points") : nullptr;
        Transform* steps = root.Find("Steps");
        // Uses the object made by Build when there is one, so the steps do not end up under a
        // second "Steps" object.
        _steps = steps ? steps : &_world.CreateObject("Steps", &root).GetTransform();
    }

    // Goes depth first in file order: a step's object, element, targets and actions are complete
    // before its children are made under it. The recursion ends at a step with an empty children
    // list.
    void Build(const std::vector<TutorialStepData>& steps, Transform& parent) {
        for (const TutorialStepData& step : steps) {
            SceneObject& object = _world.CreateObject(step.name, &parent);
            auto& element = object.AddComponent<TutorialElement>();
            std::vector<TargetBase*> targets;
            for (const TutorialTargetData& target : step.targets) {
                if (TargetBase* made = AddTarget(object, target)) targets.push_back(made);
            }
            // Receives the targets in the order the file lists them. Helper targets made inside an
            // Add overload, such as a window's hand or a cage's camera, are not in this list; only
            // what the overload returns is.
            element.Setup(step.settings, targets);
            Bind(element, element.PreAction, step.preAction);
            Bind(element, element.Action, step.action);
            Bind(element, element.PostAction, step.postAction);
            Build(step.children, object.GetTransform());
        }
    }

    Transform& StepsRoot() { return *_steps; }

private:
    // A level object placed before the tutorial; an unknown id is an authoring fault.
    Transform* LevelObject(const TutorialReference& reference) const {
        Transform* found = _level;
        std::string_view path = reference.name;
        while (found && !path.empty()) {
            const size_t slash = path.find('/');
            found = found->Find(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        // An empty name never enters the loop and would yield the level itself, which is no valid
        // target, so it is reported like an unknown id. A null level ends here too.
        if (found == _level) found = nullptr;
        if (!found) {
            reference.node.Fail(Engine::Format("expected the id of a level object placed before the tutorial, found \"{0}\"",
                                               reference.name));
        }
        return found;
    }

    // Makes a new object for every call, so two references to the same coordinates get two
    // separate points. The anchor is the lower left corner: on a canvas of exactly 1080 by 1920
    // units, (540, 960) is the middle of the screen.
    Transform* ScreenPoint(const TutorialReference& reference) {
        if (!_points) return nullptr;
        SceneObject& point = _world.CreateObject("Point", _points);
        RectTransform& rect = RectTransform::Of(point);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetSizeDelta(Vector2(0.0f));
        rect.SetAnchoredPosition(reference.point);
        return &point.GetTransform();
    }

    // The transform a reference names now, for the ones known when the level is made; null for the
    // ones found at the target's start (the character, interface objects).
    Transform* Fixed(const TutorialReference& reference) {
        switch (reference.kind) {
            case TutorialReference::Kind::Level: return LevelObject(reference);
            case TutorialReference::Kind::Screen: return ScreenPoint(reference);
            default: return nullptr;
        }
    }

    // What a late reference names at the moment of asking.
    std::function<Transform*()> Finder(const TutorialReference& reference) const {
        Engine::Ref<TutorialPlayerProvider> provider(_provider);
        Engine::World* world = &_world;
        if (reference.kind == TutorialReference::Kind::Player) {
            return [provider]() -> Transform* {
                TutorialPlayerProvider* source = provider.Get();
                Characters::PetOwner* owner = source ? source->Player() : nullptr;
                return owner ? &owner->GetTransform() : nullptr;
            };
        }
        // Copied so that the returned function does not depend on the tutorial data staying
        // loaded.
        const std::string name = reference.name;
        return [world, name]() -> Transform* {
            SceneObject* object = world->FindObjectByName(name);
            return object ? &object->GetTransform() : nullptr;
        };
    }

    // Decides between the two ways of resolving: late kinds go through Finder at run time, the
    // others through Fixed during the build. Fixed returns null for a late kind, so ask this
    // before treating its null as a failure.
    bool IsLate(const TutorialReference& reference) const {
        return reference.kind == TutorialReference::Kind::Player || reference.kind == TutorialReference::Kind::Interface;
    }

    // The target's transform: set now, or asked for at every start.
    void SetTarget(TargetBase& target, const TutorialReference& reference) {
        // A reference left out of the file leaves the target as it is, with no listener.
        if (!reference.IsSet()) return;
        if (!IsLate(reference)) {
            target.SetTarget(Fixed(reference));
            return;
        }
        // The flag and the listener belong together: the flag marks the target as one that asks,
        // and the listener answers. If the lookup finds nothing at that moment, the target is set
        // to null, replacing what an earlier start found.
        target.SetGetTarget(true);
        target.Listen(target.GetTargetEvent, [find = Finder(reference)](TargetBase& asked) { asked.SetTarget(find()); });
    }

    // Fetches a component from the object itself, not from its children. A null transform gives
    // null without a second fault, because the lookup that produced it is the place to report it;
    // an object of the wrong type is reported here, with `what` completing the message.
    template <typename Component>
    Component* Required(const TutorialReference& reference, Transform* transform, std::string_view what) {
        Component* component = transform ? transform->GetSceneObject().GetComponent<Component>() : nullptr;
        if (transform && !component) {
            reference.node.Fail(Engine::Format("expected the id of {0}, found \"{1}\"", what, reference.name));
        }
        return component;
    }

    TargetBase* AddTarget(SceneObject& step, const TutorialTargetData& data) {
        // The type held by the settings variant picks the Add overload, so a new kind of target
        // needs its settings type in the variant and an overload here. What is common to all
        // targets is applied once, after the overload returns.
        TargetBase* target = std::visit([&](const auto& settings) { return Add(step, data, settings); }, data.settings);
        if (target) target->SetCleanAfterComplete(data.cleanAfterComplete);
        return target;
    }

    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::Wait& wait) {
        auto& target = step.AddComponent<WaitTarget>();
        target.Setup(wait.waitTime);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::Joystick&) {
        return &step.AddComponent<JoystickTarget>();
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::CompleteTutorial&) {
        return &step.AddComponent<CompleteTutorialTarget>();
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TargetSettings::Button&) {
        auto& target = step.AddComponent<ButtonTarget>();
        // A button known now must sit on the named object itself, and its absence is an authoring
        // fault. A late one is also searched for among the object's children, and its absence
        // merely sets a null button.
        if (!IsLate(data.object)) {
            Transform* transform = Fixed(data.object);
            target.SetButton(Required<Engine::UI::Button>(data.object, transform, "an object with a button"));
            return &target;
        }
        target.SetGetTarget(true);
        target.Listen(target.GetTargetEvent, [find = Finder(data.object)](TargetBase& asked) {
            Transform* found = find();
            static_cast<ButtonTarget&>(asked).SetButton(
                found ? found->GetSceneObject().GetComponentInChildren<Engine::UI::Button>() : nullptr);
        });
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::AlienCounter& counter) {
        auto& target = step.AddComponent<AlienCounterTarget>();
        target.Setup(_provider, counter.count);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TargetSettings::Trigger& trigger) {
        // Fixed would also accept a screen reference and make a point on the canvas, which is no
        // place for a collider in the world, so the kind is checked first.
        if (data.target.kind != TutorialReference::Kind::Level) data.target.node.Fail("expected the id of a level object");
        Transform* place = Fixed(data.target);
        // The zone is an object of its own so that it can stand at the place while the step stays
        // where it is. The position is copied once during the build: a place that moves later does
        // not take the zone along.
        SceneObject& zone = _world.CreateObject("Trigger", &step.GetTransform());
        if (place) zone.GetTransform().SetPosition(place->GetPosition());
        auto& sphere = zone.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(trigger.radius);
        // Raises the sphere half a unit above the place, so it is centred above the ground point
        // and not on it.
        sphere.SetCenter({0.0f, 0.5f, 0.0f});
        auto& target = zone.AddComponent<TriggerTarget>();
        target.SetMask(trigger.mask);
        target.SetTarget(place);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TargetSettings::OpenCage& settings) {
        if (data.object.kind != TutorialReference::Kind::Level) data.object.node.Fail("expected the id of a cage in the level");
        Transform* transform = Fixed(data.object);
        auto* cage = Required<Characters::PetCage>(data.object, transform, "a pet cage");
        CameraTarget* camera = nullptr;
        // Needs both the wish to show the cage and camera settings in the file. Otherwise the
        // camera stays null, and OpenCageTarget still receives showWithCamera as written.
        if (settings.showWithCamera && settings.hasCamera) {
            SceneObject& show = _world.CreateObject("CageShow", &step.GetTransform());
            camera = &show.AddComponent<CameraTarget>();
            camera->Setup(settings.camera);
            // The cage may offer a special point to look at; without one the camera looks at the
            // cage's own transform.
            Transform* point = cage ? cage->ShowTargetPoint() : nullptr;
            camera->SetTarget(point ? point : transform);
        }
        auto& target = step.AddComponent<OpenCageTarget>();
        target.Setup(cage, camera, settings.showWithCamera);
        target.SetTarget(transform);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TargetSettings::Gates&) {
        if (data.object.kind != TutorialReference::Kind::Level) data.object.node.Fail("expected the id of a gate in the level");
        Transform* transform = Fixed(data.object);
        auto& target = step.AddComponent<GatesTarget>();
        target.SetLevelGates(Required<Objects::LevelGates>(data.object, transform, "a level gate"));
        target.SetTarget(transform);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const ResourceTarget::Settings& settings) {
        auto& target = step.AddComponent<ResourceTarget>();
        target.Setup(settings);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const CameraTarget::Settings& settings) {
        auto& target = step.AddComponent<CameraTarget>();
        target.Setup(settings);
        SetTarget(target, data.target);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const GpsArrowTarget::Settings& settings) {
        auto& target = step.AddComponent<GpsArrowTarget>();
        // A copy, because the branches below may switch getParent on and the data read from the
        // file is const. Setup comes last so that it receives the final value.
        GpsArrowTarget::Settings own = settings;
        SetTarget(target, data.target);
        // Three cases: a level or screen parent is set now; no parent, or the player, means the
        // character; what remains is an interface parent, found by name at every request.
        if (data.parent.IsSet() && !IsLate(data.parent)) {
            target.SetParent(Fixed(data.parent));
        } else if (!data.parent.IsSet() || data.parent.kind == TutorialReference::Kind::Player) {
            // At the character's feet, asked at every start: the character may be made again.
            own.getParent = true;
            Engine::Ref<TutorialPlayerProvider> provider(_provider);
            target.Listen(target.GetParentEvent, [provider](GpsArrowTarget& asked) {
                if (TutorialPlayerProvider* source = provider.Get()) source->SetPlayerTarget(asked);
            });
        } else {
            own.getParent = true;
            target.Listen(target.GetParentEvent, [find = Finder(data.parent)](GpsArrowTarget& asked) { asked.SetParent(find()); });
        }
        target.Setup(own);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const ArrowTarget::Settings& settings) {
        auto& target = step.AddComponent<ArrowTarget>();
        target.Setup(settings);
        SetTarget(target, data.target);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TapTarget::Settings& settings) {
        auto& target = step.AddComponent<TapTarget>();
        target.Setup(settings);
        SetTarget(target, data.target);
        // For a late reference Fixed gives null here, and the listener below fills in the real
        // transform when the target asks.
        if (data.destination.IsSet()) target.SetDestination(Fixed(data.destination));
        if (data.startPoint.IsSet()) target.SetStartPoint(Fixed(data.startPoint));
        if (IsLate(data.destination) || IsLate(data.startPoint)) {
            target.SetGetTarget(true);
            // An empty function marks an end that is not late. The listener tests for it and
            // leaves that end alone, so a fixed destination is not overwritten when only the start
            // point is late. The target's own transform, if late, is handled by the separate
            // listener that SetTarget added.
            auto destination = IsLate(data.destination) ? Finder(data.destination) : std::function<Transform*()>();
            auto start = IsLate(data.startPoint) ? Finder(data.startPoint) : std::function<Transform*()>();
            target.Listen(target.GetTargetEvent, [destination, start](TargetBase& asked) {
                auto& tap = static_cast<TapTarget&>(asked);
                if (destination) tap.SetDestination(destination());
                if (start) tap.SetStartPoint(start());
            });
        }
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const BlackoutTarget::Settings& settings) {
        auto& target = step.AddComponent<BlackoutTarget>();
        target.Setup(settings);
        // Every image is looked up when the target asks, even one whose kind could be resolved
        // now. Missing objects and objects without an Image are skipped: of three references with
        // one absent, two images are passed on, and the list may even be empty.
        std::vector<std::function<Transform*()>> finders;
        for (const TutorialReference& image : data.images) finders.push_back(Finder(image));
        target.SetGetTarget(true);
        target.Listen(target.GetTargetEvent, [finders](TargetBase& asked) {
            std::vector<Engine::UI::Image*> images;
            for (const auto& find : finders) {
                Transform* found = find();
                if (auto* image = found ? found->GetSceneObject().GetComponent<Engine::UI::Image>() : nullptr) {
                    images.push_back(image);
                }
            }
            static_cast<BlackoutTarget&>(asked).SetImages(images);
        });
        return &target;
    }

    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TargetSettings::Build&) {
        if (data.object.kind != TutorialReference::Kind::Level) data.object.node.Fail("expected the id of a building in the level");
        Transform* transform = Fixed(data.object);
        auto& target = step.AddComponent<BuildTarget>();
        target.SetBuilding(Required<Objects::UpgradeableObject>(data.object, transform, "a building"));
        target.SetTarget(transform);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData& data, const TargetSettings::Heap& settings) {
        if (data.object.kind != TutorialReference::Kind::Level) data.object.node.Fail("expected the id of a heap in the level");
        Transform* transform = Fixed(data.object);
        auto& target = step.AddComponent<HeapTarget>();
        target.Setup(Required<Heaps::Heap>(data.object, transform, "a heap"), settings.onReceived);
        target.SetTarget(transform);
        return &target;
    }

    // The hand a window target points with: a tap of its own, on an object of its own under the step.
    TapTarget& WindowHand(SceneObject& step) {
        return _world.CreateObject("Hand", &step.GetTransform()).AddComponent<TapTarget>();
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::PlayerUpgrade& upgrade) {
        TapTarget& hand = WindowHand(step);
        auto& target = step.AddComponent<PlayerUpgradeTarget>();
        target.Setup(_windows, &hand, upgrade.index);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::UpgradePet&) {
        TapTarget& hand = WindowHand(step);
        auto& target = step.AddComponent<UpgradePetTarget>();
        target.Setup(_windows, &hand);
        return &target;
    }
    TargetBase* Add(SceneObject& step, const TutorialTargetData&, const TargetSettings::WaitPetUpgrade&) {
        TapTarget& hand = WindowHand(step);
        auto& target = step.AddComponent<WaitPetUpgradeTarget>();
        target.Setup(_windows, &hand);
        return &target;
    }

    // Attaches one listener per action to one of the element's own event lists. The provider and
    // the hand are looked up when the event fires, so an action whose provider or hand is gone by
    // then does nothing.
    void Bind(TutorialElement& element, Engine::Event<>& list, const std::vector<TutorialAction>& actions) {
        Engine::Ref<TutorialPlayerProvider> provider(_provider);
        for (const TutorialAction& action : actions) {
            std::function<void()> run = [provider, kind = action.kind] {
                TutorialPlayerProvider* player = provider.Get();
                switch (kind) {
                    case TutorialAction::Kind::ActivateGps:
                        if (player) player->ActivateGps();
                        break;
                    case TutorialAction::Kind::DeactivateGps:
                        if (player) player->DeactivateGps();
                        break;
                    case TutorialAction::Kind::ShowCommonCanvas:
                        if (HandUI* hand = HandUI::Instance()) hand->ShowCommonCanvas();
                        break;
                    case TutorialAction::Kind::HideCommonCanvas:
                        if (HandUI* hand = HandUI::Instance()) hand->HideCommonCanvas();
                        break;
                    case TutorialAction::Kind::CompleteTutorial: PrefabTutorial::Complete(); break;
                }
            };
            // The new function captures a copy of the old one before replacing it, so it wraps the
            // immediate action instead of calling itself. With a delay of 1.5, the event makes the
            // element invoke the action 1.5 seconds later; a delay of 0 or less runs it at once. A
            // delayed action does not hold back the ones after it.
            if (action.delay > 0.0f) {
                Engine::Ref<TutorialElement> owner(&element);
                const float delay = action.delay;
                run = [owner, run, delay] {
                    if (TutorialElement* step = owner.Get()) step->Invoke(run, delay);
                };
            }
            element.Listen(list, std::move(run));
        }
    }

    Engine::World& _world;
    // Where level ids are searched from. May be null, and then every level reference is reported
    // as a fault.
    Transform* _level = nullptr;
    // Plain pointers, used directly only during the build; what runs later wraps the provider in a
    // Ref first.
    TutorialPlayerProvider* _provider = nullptr;
    TutorialUIProvider* _windows = nullptr;
    Transform* _points = nullptr;
    Transform* _steps = nullptr;
};

} // namespace

void TutorialTemplate::RegisterTemplates() {
    // Comes before any registration, so a fault thrown while reading the files leaves none of
    // these templates registered.
    TutorialData::LoadFolder(kFolder);
    Engine::Templates::Register(std::string(kTemplateName), [](Engine::World& world) -> SceneObject& { return Build(world); });
    ArrowTarget::RegisterTemplate();
    ImageDemonstratorWithBlackout::RegisterTemplate();
    CameraShow::RegisterTemplate();
}

SceneObject& TutorialTemplate::Build(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject(std::string(kTemplateName));
        root.AddComponent<Tutorial>();
        root.AddComponent<TutorialPlayerProvider>();
        root.AddComponent<TutorialUIProvider>();
        // The component that receives the level entry's parameters; through it the bare runner
        // gets its steps.
        root.AddComponent<TutorialAsset>();
        BuildHand(w, root.GetTransform());
        BuildHint(w, root.GetTransform());
        w.CreateObject("Steps", &root.GetTransform());
        return root;
    });
}

void TutorialTemplate::BuildSteps(Tutorial& tutorial, const TutorialData& data, Transform* level) {
    Tutorial::Settings settings;
    settings.waitForPrefabTutorial = data.waitForPrefabTutorial;
    settings.waitTapToPlay = data.waitTapToPlay;
    // The settings are in place before the first step is made, and the builder is created only
    // after the hand, hint and "Steps" objects exist, since its constructor looks them up.
    tutorial.Setup(settings);
    StepBuilder builder(tutorial, level);
    builder.Build(data.steps, builder.StepsRoot());
}

void TutorialAsset::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // An entry without parameters is allowed and leaves a runner with no steps.
    if (!parameters.Exists()) return;
    parameters.RejectUnknownFields({"file"});
    parameters.Required("file", _file);
    // Kept as a reader of its own so that a missing file is reported against the "file" field and
    // not against the whole block.
    const Engine::JsonReader file = parameters.Field("file");
    if (!Engine::AuthoredData::Exists(_file)) {
        file.Fail(Engine::Format("expected a tutorial file in the assets, found \"{0}\"", _file));
        return;
    }
    Tutorial* tutorial = GetComponent<Tutorial>();
    if (!tutorial) return;
    const std::shared_ptr<const TutorialData> data = TutorialData::Load(_file);
    // The level is the tutorial's parent, so ids in the file name its siblings. They are resolved
    // during this call, which is why the objects they name must be placed before the tutorial in
    // the layout.
    TutorialTemplate::BuildSteps(*tutorial, *data, GetTransform().GetParent());
}

} // namespace Gameplay::Tutorials
