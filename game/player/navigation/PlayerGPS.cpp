/*
 * Owns one arrow object and steers it from a routine that runs once a frame. Activate stores the
 * target, replaces the arrow and restarts the routine; each pass calls Point, which picks the next
 * place to head for, turns the arrow, and updates label, fade and slide. Point's result decides
 * whether the arrow is shown. Stop undoes all of this and also runs on destruction.
 */
#include "game/player/navigation/PlayerGPS.h"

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

namespace Gameplay::Characters {

void PlayerGPS::Setup(const Parts& parts, Settings settings) {
    if (parts.parent) _parent = &parts.parent->GetSceneObject();
    if (parts.startTarget) _startTarget = &parts.startTarget->GetSceneObject();
    _settings = std::move(settings);
}

void PlayerGPS::Start() {
    Engine::SceneObject* target = _startTarget.Get();
    if (_settings.activateAtStart && target) Activate(target->GetTransform());
}

// The arrow may stand under another object than this one, so it would stay behind if it were not
// removed here.
void PlayerGPS::OnDestroy() { Stop(); }

Engine::Transform& PlayerGPS::Parent() const {
    Engine::SceneObject* parent = _parent.Get();
    return parent ? parent->GetTransform() : GetTransform();
}

void PlayerGPS::Activate(Engine::Transform& target) {
    _target = &target.GetSceneObject();
    DestroyArrow();
    Engine::SceneObject* created = CreateArrowObject();
    GpsArrow* arrow = created ? created->GetComponent<GpsArrow>() : nullptr;
    if (!arrow) {
        Engine::Log::Error("[PlayerGPS] The arrow template \"" + _settings.arrowTemplate + "\" has no GpsArrow.");
        // An object without the component could not be steered or found again, so it is removed at
        // once.
        if (created) GetWorld().DestroyImmediate(*created);
        return;
    }
    _arrow = arrow;
    // No real distance gives -1, so the new arrow's label is written on the first pass even if the
    // metres equal those of the arrow before.
    _shownDistance = -1;
    if (!_settings.showDistance && arrow->Text()) arrow->Text()->SetText(_settings.text);
    // Ends the routine of an earlier activation, so that a single one drives the arrow.
    StopRoutine(_routine);
    _routine = StartRoutine(ArrowRoutine());
}

// The built-in arrow stands in when no template of that name is registered (a scene built in code).
Engine::SceneObject* PlayerGPS::CreateArrowObject() {
    if (Engine::Templates::Has(_settings.arrowTemplate)) return GetWorld().Instantiate(_settings.arrowTemplate, &Parent());
    if (_settings.arrowTemplate != GpsArrow::kTemplateName) return nullptr;
    Engine::SceneObject& arrow = GpsArrow::Build(GetWorld());
    arrow.GetTransform().SetParent(&Parent(), false);
    return &arrow;
}

void PlayerGPS::Stop() {
    StopRoutine(_routine);
    _path.Clear();
    _target.Reset();
    DestroyArrow();
}

void PlayerGPS::DestroyArrow() {
    GpsArrow* arrow = _arrow.Get();
    _arrow.Reset();
    if (!arrow) return;
    // Slide's completion callback holds a plain pointer to this transform, so its tweens must end
    // before the object goes.
    if (Engine::Transform* inner = arrow->Arrow()) Engine::Tweens::Kill(*inner);
    GetWorld().DestroyImmediate(arrow->GetSceneObject());
}

Engine::Routine PlayerGPS::ArrowRoutine() {
    // Hidden until the first successful Point, so the arrow is not seen in its unturned starting
    // pose.
    if (GpsArrow* arrow = _arrow.Get()) arrow->GetSceneObject().SetActive(false);
    co_await Engine::NextFrame();
    while (true) {
        // Fetched anew on each pass, because the arrow can be destroyed while the routine waits.
        GpsArrow* arrow = _arrow.Get();
        if (arrow && _target.IsAlive()) arrow->GetSceneObject().SetActive(Point(*arrow));
        co_await Engine::NextFrame();
    }
}

bool PlayerGPS::Point(GpsArrow& arrow) {
    const Engine::Vector3 start = Parent().GetPosition();
    const Engine::Vector3 target = _target->GetTransform().GetPosition();
    Engine::Vector3 towards = target;
    if (_settings.useNavMesh) {
        const Engine::NavigationWorld& navigation = GetWorld().System<Engine::NavigationWorld>();
        Engine::NavMeshHit hit;
        if (!navigation.SamplePosition(target, kTargetSampleDistance, hit)) return false;
        if (!navigation.CalculatePath(start, hit.position, _path)) return false;
        if (_path.GetStatus() == Engine::NavMeshPathStatus::Invalid || _path.GetCornerCount() < 2) return false;
        // Corner 0 is the start, so corner 1 is the first place to walk to. With corners (0,0,0),
        // (3,0,0) and (3,0,5) the arrow points at (3,0,0), while the label measures straight to
        // the target: about 5.83, shown as "5M.".
        towards = _path.GetCorners()[1];
    }

    Engine::Transform& root = arrow.GetTransform();
    Engine::Vector3 heading = towards - root.GetPosition();
    // Dropping the height keeps the arrow level on slopes. Right on top of the corner no direction
    // is left, and the last rotation stays.
    heading.y = 0.0f;
    if (Engine::SqrMagnitude(heading) > 1e-10f) root.SetRotation(Engine::LookRotation(heading));

    const float distance = Engine::Distance(start, target);
    if (_settings.showDistance) ShowDistance(arrow, distance);
    if (_settings.isHidable) arrow.SetAlpha(FadeAlpha(distance));

    Engine::Transform* inner = arrow.Arrow();
    // A slide in progress is left to finish, so its reach is the distance to the next corner at
    // the moment it began.
    if (_settings.isMovable && inner && !Engine::Tweens::IsTweening(*inner)) Slide(*inner, Engine::Distance(start, towards));
    return true;
}

// A fade of no length shows the arrow whole past its start instead of dividing by zero.
float PlayerGPS::FadeAlpha(float distance) const {
    const Engine::Vector2 fade = _settings.hideDistance;
    if (fade.y <= 0.0f) return distance > fade.x ? 1.0f : 0.0f;
    // With a start of 1 and a length of 5, a distance of 3.5 gives 0.5. Results below 0 or above 1
    // are left to SetAlpha to clamp.
    return (distance - fade.x) / fade.y;
}

// The label is rewritten only when the whole metres change, so a standing arrow costs no text work.
void PlayerGPS::ShowDistance(GpsArrow& arrow, float distance) {
    const int metres = static_cast<int>(distance);
    Engine::UI::Text* text = arrow.Text();
    if (!text || metres == _shownDistance) return;
    _shownDistance = metres;
    char digits[16];
    // Three of the 16 bytes are held back, which leaves room for the suffix; the other 13 hold any
    // 32-bit int, so the conversion cannot run out of space.
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits) - 3, metres);
    (void)error;
    end[0] = 'M';
    end[1] = '.';
    text->SetText(std::string_view(digits, static_cast<size_t>(end + 2 - digits)));
}

void PlayerGPS::Slide(Engine::Transform& inner, float towards) {
    const float lift = inner.GetLocalPosition().y;
    // The reach is capped so the arrow does not slide past the next corner: with a farthest slide
    // of 2 and a corner 1.4 away it goes to 1.4, then back to its rest offset.
    const Engine::Vector3 out(0.0f, lift, std::min(_settings.moveDistance.y, towards));
    const Engine::Vector3 back(0.0f, lift, _settings.moveDistance.x);
    const float duration = _settings.moveDuration;
    Engine::Transform* slid = &inner;
    Engine::Tweens::LocalMove(inner, out, duration).OnComplete([slid, back, duration] {
        Engine::Tweens::LocalMove(*slid, back, duration);
    });
}

} // namespace Gameplay::Characters
