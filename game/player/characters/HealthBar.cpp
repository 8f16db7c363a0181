/*
 * Builds a world-space bar out of a canvas, a backing image and a horizontally filled image, and
 * keeps it in step with a Health through events. Build wires the images and the health into the
 * bar; OnEnable then connects to the health's events and OnDisable drops them. Each event passes
 * its value to the base progress bar and afterwards picks the fill colour again.
 */
#include "game/player/characters/HealthBar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/player/characters/Health.h"
#include "game/widgets/LookAtCamera.h"

namespace Gameplay::Characters {

namespace {

constexpr float kCanvasUnit = 0.01f;        // a hundred canvas units a metre
constexpr float kBarHeight = 16.0f;         // canvas units
constexpr float kBarInset = 3.0f;
const Engine::Color kBackColor{0.05f, 0.05f, 0.08f, 0.8f};

} // namespace

HealthBar& HealthBar::Build(Engine::World& world, Engine::Transform& parent, Health& health, Engine::Vector3 localPosition,
                            float width, bool alwaysShown) {
    // The width arrives in world units and the canvas wants its own: 1.5 / 0.01 gives 150 units,
    // which the same scale brings back to 1.5.
    Engine::UI::Canvas& canvas = UI::LookAtCamera::BuildCanvas(world, &parent, "HealthBar", localPosition,
                                                               {width / kCanvasUnit, kBarHeight}, kCanvasUnit);
    Engine::SceneObject& root = canvas.GetSceneObject();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    const auto& atlas = Engine::UI::SpriteAtlas::Default();

    Engine::SceneObject& backObject = world.CreateObject("Back", &root.GetTransform());
    Engine::UI::RectTransform::Of(backObject).Stretch();
    auto& back = backObject.AddComponent<Engine::UI::Image>();
    back.SetSprite(&atlas.Get(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kBackColor);
    back.SetRaycastTarget(false);

    Engine::SceneObject& fillObject = world.CreateObject("Fill", &root.GetTransform());
    Engine::UI::RectTransform::Of(fillObject).Stretch(kBarInset);
    auto& fill = fillObject.AddComponent<Engine::UI::Image>();
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    fill.SetFillAmount(1.0f);
    fill.SetColor(kFillColor);
    fill.SetRaycastTarget(false);

    auto& bar = root.AddComponent<HealthBar>();
    UI::ProgressBar::Parts parts;
    parts.back = &back;
    parts.fill = &fill;
    parts.canvasGroup = &group;
    UI::ProgressBar::Settings settings;
    // Only hiding at full depends on the caller; an empty bar is set to hide even when alwaysShown
    // is true.
    settings.hideFull = !alwaysShown;
    settings.hideEmpty = true;
    bar.Setup(parts, settings);
    bar.SetHealth(&health);
    // A bar that hides when full starts invisible, in line with the fill amount of 1 set above.
    if (!alwaysShown) group.SetAlpha(0.0f);
    return bar;
}

void HealthBar::OnEnable() {
    Health* health = _health.Get();
    // This is the only place that connects, so a bar enabled without a health stays unconnected
    // until it is enabled again.
    if (!health) return;
    _healthConnections += health->OnInit.Connect(this, &HealthBar::HealthInit);
    _healthConnections += health->OnChange.Connect(this, &HealthBar::HealthChanged);
}

void HealthBar::OnDisable() {
    ProgressBar::OnDisable();
    // Dropping the connections here keeps a later OnEnable from handling each event twice.
    _healthConnections.DisconnectAll();
}

void HealthBar::UpdateColor() {
    // The limit itself counts as low: a ratio of 0.3 or exactly kLowShare gives red, 0.4 gives
    // green.
    if (Engine::UI::Image* fill = FillImage()) fill->SetColor(Ratio() <= kLowShare ? kLowColor : kFillColor);
}

} // namespace Gameplay::Characters
