/*
 * Builds a guidance arrow under a parent object and re-aims it once a frame until it is cleaned.
 * OnStart creates the arrow and launches ArrowRoutine, which calls Point each frame; Point works
 * out the direction and passes distances on to ShowDistance, FadeAlpha and Slide. The result of
 * Point decides whether the arrow is visible. Clean stops the routine before it destroys the
 * arrow, and OnStart replaces both, so a restart leaves one arrow and one routine.
 */
#include "game/tutorials/targets/GpsArrowTarget.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/player/navigation/GpsArrow.h"

namespace Gameplay::Tutorials {

using Characters::GpsArrow;

void GpsArrowTarget::SetParent(Engine::Transform* parent) { _parent = parent ? &parent->GetSceneObject() : nullptr; }

Engine::Transform& GpsArrowTarget::Parent() const {
    Engine::SceneObject* parent = _parent.Get();
    return parent ? parent->GetTransform() : GetTransform();
}

void GpsArrowTarget::OnStart() {
    TargetBase::OnStart();
    // Raised before the arrow is built, so a listener can still call SetParent and have Parent()
    // return its choice below.
    if (_settings.getParent) GetParentEvent.Raise(*this);
    DestroyArrow();
    Engine::SceneObject* created = nullptr;
    if (Engine::Templates::Has(_settings.arrowTemplate)) {
        created = GetWorld().Instantiate(_settings.arrowTemplate, &Parent());
    } else if (_settings.arrowTemplate == GpsArrow::kTemplateName) {
        // Built in code only when no template is registered and the settings name the arrow's own
        // template; another unregistered name leaves created null and ends in the error below.
        created = &GpsArrow::Build(GetWorld());
        created->GetTransform().SetParent(&Parent(), false);
    }
    GpsArrow* arrow = created ? created->GetComponent<GpsArrow>() : nullptr;
    if (!arrow) {
        Engine::Log::Error("[Tutorial] The arrow template \"" + _settings.arrowTemplate + "\" has no GpsArrow.");
        // An object without the component is never stored in _arrow, so DestroyArrow could not
        // find it later.
        if (created) GetWorld().DestroyImmediate(*created);
    } else {
        _arrow = arrow;
        // No real distance truncates to -1, so the new arrow's label is written on its first
        // pointed frame.
        _shownDistance = -1;
        if (!_settings.text.empty() && arrow->Text()) arrow->Text()->SetText(_settings.text);
        StopRoutine(_routine);
        _routine = StartRoutine(ArrowRoutine());
    }
    // Runs even when no arrow could be made, so a bad template does not stall the step.
    Complete();
}

void GpsArrowTarget::Clean() {
    StopRoutine(_routine);
    _path.Clear();
    DestroyArrow();
}

// The arrow stands under the character, not under the step: it must go with the step's object.
void GpsArrowTarget::OnDestroy() { Clean(); }

void GpsArrowTarget::DestroyArrow() {
    GpsArrow* arrow = _arrow.Get();
    _arrow.Reset();
    if (!arrow) return;
    // Slide's completion callback holds a raw pointer to this transform, so its tween is ended
    // before the object goes.
    if (Engine::Transform* inner = arrow->Arrow()) Engine::Tweens::Kill(*inner);
    GetWorld().DestroyImmediate(arrow->GetSceneObject());
}

Engine::Routine GpsArrowTarget::ArrowRoutine() {
    // Hidden until Point has aimed it once, so it is not seen facing an arbitrary way.
    if (GpsArrow* arrow = _arrow.Get()) arrow->GetSceneObject().SetActive(false);
    co_await Engine::NextFrame();
    while (true) {
        GpsArrow* arrow = _arrow.Get();
        // Without a target transform the active state is left alone, so a new arrow stays hidden
        // until a target is set.
        if (arrow && TargetTransform()) arrow->GetSceneObject().SetActive(Point(*arrow));
        co_await Engine::NextFrame();
    }
}

bool GpsArrowTarget::Point(GpsArrow& arrow) {
    const Engine::Vector3 start = Parent().GetPosition();
    const Engine::Vector3 target = TargetTransform()->GetPosition();
    Engine::Vector3 towards = target;
    if (_settings.useNavMesh) {
        const Engine::NavigationWorld& navigation = GetWorld().System<Engine::NavigationWorld>();
        Engine::NavMeshHit hit;
        // The target may stand off the mesh, so the route ends at the nearby mesh point found
        // here, not at the target itself.
        if (!navigation.SamplePosition(target, kTargetSampleDistance, hit)) return false;
        if (!navigation.CalculatePath(start, hit.position, _path)) return false;
        if (_path.GetStatus() == Engine::NavMeshPathStatus::Invalid || _path.GetCornerCount() < 2) return false;
        // Corner 0 is where the route starts, so corner 1 is the next turn, or the end of a
        // straight route.
        towards = _path.GetCorners()[1];
    }

    Engine::Transform& root = arrow.GetTransform();
    Engine::Vector3 heading = towards - root.GetPosition();
    // Height is dropped to keep the arrow level; a heading of almost no length has no direction,
    // so the last rotation stays.
    heading.y = 0.0f;
    if (Engine::SqrMagnitude(heading) > 1e-10f) root.SetRotation(Engine::LookRotation(heading));

    // The slide is limited by the next corner, while the label and the fade use the straight
    // distance to the target.
    const float toAim = Engine::Distance(start, towards);
    const float toTarget = Engine::Distance(start, target);
    if (_settings.text.empty()) ShowDistance(arrow, toTarget);
    if (_settings.isHidable) arrow.SetAlpha(FadeAlpha(toTarget));
    Engine::Transform* inner = arrow.Arrow();
    if (inner && !Engine::Tweens::IsTweening(*inner)) Slide(*inner, toAim);
    return true;
}

// A fade of no length shows the arrow whole past its start instead of dividing by zero.
float GpsArrowTarget::FadeAlpha(float distance) const {
    const Engine::Vector2 fade = _settings.hideDistance;
    if (fade.y <= 0.0f) return distance > fade.x ? 1.0f : 0.0f;
    // With the default (1, 5), a distance of 1 gives 0, 3.5 gives 0.5 and 6 gives 1.
    return (distance - fade.x) / fade.y;
}

void GpsArrowTarget::ShowDistance(GpsArrow& arrow, float distance) {
    const int metres = static_cast<int>(distance);
    Engine::UI::Text* text = arrow.Text();
    // The text is set only when the whole number changes: 12.9 and 12.1 both show "12M.".
    if (!text || metres == _shownDistance) return;
    _shownDistance = metres;
    char digits[16];
    // Three bytes are held back for the suffix; the 13 left hold any int, which needs at most 11
    // characters.
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits) - 3, metres);
    (void)error;
    end[0] = 'M';
    end[1] = '.';
    text->SetText(std::string_view(digits, static_cast<size_t>(end + 2 - digits)));
}

void GpsArrowTarget::Slide(Engine::Transform& inner, float towards) {
    const float lift = inner.GetLocalPosition().y;
    // The tip does not slide past the aim point: with a farthest slide of 2, an aim 1.5 away stops
    // it at 1.5.
    const Engine::Vector3 out(0.0f, lift, std::min(_settings.moveDistance.y, towards));
    const Engine::Vector3 back(0.0f, lift, _settings.moveDistance.x);
    const float duration = _settings.moveDuration;
    Engine::Transform* slid = &inner;
    Engine::Tweens::LocalMove(inner, out, duration).OnComplete([slid, back, duration] {
        Engine::Tweens::LocalMove(*slid, back, duration);
    });
}

} // namespace Gameplay::Tutorials
