/*
 * Fits a root canvas to the screen or to its camera's view, and tells the other canvases which
 * root and scale factor they follow. Enabling registers the canvas with the CanvasSystem and
 * places it at once; disabling unregisters it. Placement skips nested and world-space canvases,
 * and writes only values that changed, because each write marks the transforms below as changed.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

namespace {

constexpr float kPlacementTolerance = 1e-4f;

bool Near(Vector3 a, Vector3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kPlacementTolerance))); }
// Compares components, so q and -q count as different although they are the same rotation; that
// costs only an extra write.
bool Near(Quaternion a, Quaternion b) {
    constexpr float kRotationTolerance = 1e-6f;
    return glm::all(glm::lessThanEqual(glm::abs(Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w)), Vector4(kRotationTolerance)));
}

// Starts at 1, which leaves 0 to mean that a canvas has no order yet; re-enabling keeps the first
// one.
std::uint64_t NextEnableOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

void Canvas::Awake() {
    GetRectTransform();
    // A canvas is all it takes: touches reach it without setting anything else up.
    GetWorld().System<EventSystem>();
}

void Canvas::OnEnable() {
    if (_enableOrder == 0) _enableOrder = NextEnableOrder();
    GetWorld().System<CanvasSystem>().Register(*this);
    UpdatePlacement();
}

void Canvas::OnDisable() {
    ++_canvasesLeft;   // a destroy disables first: the canvases below may be roots now
    if (auto* system = GetWorld().FindSystem<CanvasSystem>()) system->Unregister(*this);
}

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

RectTransform& Canvas::GetRectTransform() { return RectTransform::Of(GetSceneObject()); }

bool Canvas::IsRootCanvas() const {
    if (_rootCheckedParts == UiPartVersion::Current() && _rootCheckedHierarchy == Transform::HierarchyVersion() &&
        _rootCheckedLeft == _canvasesLeft) {
        return _isRoot;
    }
    // Any canvas above makes this one nested; whether that canvas is enabled is not checked here.
    _isRoot = true;
    for (const Transform* node = GetTransform().GetParent(); node != nullptr && _isRoot; node = node->GetParent()) {
        if (node->GetSceneObject().GetComponent<Canvas>() != nullptr) _isRoot = false;
    }
    _rootCheckedParts = UiPartVersion::Current();
    _rootCheckedHierarchy = Transform::HierarchyVersion();
    _rootCheckedLeft = _canvasesLeft;
    return _isRoot;
}

const Canvas& Canvas::GetRootCanvas() const {
    const Canvas* root = this;
    for (const Transform* node = GetTransform().GetParent(); node != nullptr; node = node->GetParent()) {
        if (const auto* canvas = node->GetSceneObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

float Canvas::GetScaleFactor() const {
    // Recurses only once, since the topmost canvas has none above it. A nested canvas thus ignores
    // its own mode and scaler.
    if (!IsRootCanvas()) return GetRootCanvas().GetScaleFactor();
    if (_renderMode == RenderMode::WorldSpace) return 1.0f;
    const auto* scaler = GetSceneObject().GetComponent<CanvasScaler>();
    if (scaler == nullptr || !scaler->IsEnabled()) return _scaleFactor;
    return scaler->ComputeScaleFactor(Vector2(Screen::Size(GetWorld())));
}

Camera* Canvas::GetEventCamera() const {
    switch (_renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        // Null when no camera is set, the same answer as for an overlay; UpdatePlacement likewise
        // falls back to overlay placement.
        case RenderMode::ScreenSpaceCamera: return _worldCamera.Get();
        case RenderMode::WorldSpace: return _worldCamera ? _worldCamera.Get() : Camera::Main(GetWorld());
    }
    return nullptr;
}

void Canvas::UpdatePlacement() {
    if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    float factor = GetScaleFactor();
    // Written as a negation so that NaN is caught too; the size below is divided by the factor.
    if (!(factor > 0.0f)) factor = 1.0f;
    Vector2 screen(Screen::Size(GetWorld()));
    // Overlay units are pixels: at 1920x1080 with factor 2 the canvas sits at (960, 540), 960x540
    // in size and scaled by 2, so it covers the screen.
    Vector3 position(screen * 0.5f, 0.0f);
    Quaternion rotation = Rotations::Identity;
    float scale = factor;
    if (const Camera* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr) {
        const CameraView view = camera->View();
        screen = {view.viewport.width, view.viewport.height};
        rotation = view.rotation;
        position = view.position + rotation * (Vectors::Forward * _planeDistance);
        // The height the camera sees at the plane's distance. At distance 10 and 60 degrees it is
        // about 11.55; with factor 1 and 1080 pixels the scale is about 0.0107, so 1080 units fill
        // the view exactly.
        const float worldHeight = 2.0f * _planeDistance * std::tan(glm::radians(view.fieldOfView) * 0.5f);
        scale = screen.y > 0.0f ? worldHeight * factor / screen.y : 1.0f;
    }

    RectTransform& rect = GetRectTransform();
    if (rect.GetPivot() != Vector2(0.5f)) rect.SetPivot(Vector2(0.5f));
    if (rect.GetAnchorMin() != rect.GetAnchorMax()) rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    if (rect.GetSizeDelta() != screen / factor) rect.SetSizeDelta(screen / factor);

    Transform& transform = GetTransform();
    if (transform.GetParent() == nullptr) {
        // A canvas that has not moved must not mark its whole branch changed.
        if (transform.GetLocalPosition() != position) transform.SetLocalPosition(position);
        if (!Near(transform.GetLocalRotation(), rotation)) transform.SetLocalRotation(rotation);
        if (transform.GetLocalScale() != Vector3(scale)) transform.SetLocalScale(Vector3(scale));
        return;
    }
    // Under a parent the world values are derived through its transform, so rounding needs a
    // tolerance or the canvas could be rewritten on every update.
    if (!Near(transform.GetPosition(), position)) transform.SetPosition(position);
    if (!Near(transform.GetRotation(), rotation)) transform.SetRotation(rotation);
    const Vector3 parentScale = transform.GetParent()->GetLossyScale();
    // Divides out the parent's scale to reach the wanted world scale: under a parent scaled by 2,
    // a scale of 1 becomes 0.5 locally.
    const Vector3 localScale = Vector3(scale) / parentScale;
    if (!Near(transform.GetLocalScale(), localScale)) transform.SetLocalScale(localScale);
}

void Canvas::ForceUpdateCanvases() {
    if (World* world = World::Current()) world->System<CanvasSystem>().UpdateLayout();
}

} // namespace Engine::UI
