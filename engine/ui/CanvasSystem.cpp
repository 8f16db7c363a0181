#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMeasure.h"

namespace Engine::UI {

namespace {

bool DrawsBefore(const Canvas* a, const Canvas* b) {
    if (a->GetSortingOrder() != b->GetSortingOrder()) return a->GetSortingOrder() < b->GetSortingOrder();
    return a->GetEnableOrder() < b->GetEnableOrder();
}

// A canvas inside another is part of it; disabling it hides its branch.
bool HiddenByNestedCanvas(const SceneObject& object, bool isRoot) {
    if (isRoot) return false;
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && !canvas->IsEnabled();
}

Graphic* DrawableGraphic(const SceneObject& object) {
    Graphic* graphic = object.GetComponent<Graphic>();
    return graphic != nullptr && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

const Mask* ActiveMask(const SceneObject& object, const Graphic* graphic) {
    if (graphic == nullptr) return nullptr;
    const Mask* mask = object.GetComponent<Mask>();
    return mask != nullptr && mask->IsActiveAndEnabled() ? mask : nullptr;
}

Rect ParentRectOf(const RectTransform& rect) {
    const RectTransform* parent = rect.GetParentRect();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

} // namespace

CanvasSystem::CanvasSystem(World& world) : WorldSystem(world) {
    _drawList.Clear();
    world.System<RenderSystem>().SetOverlayPass([this](Overlay& overlay) { DrawOverlay(overlay); });
}

CanvasSystem::~CanvasSystem() {
    // The render system is older, so it is still there while this one goes.
    if (auto* render = GetWorld().FindSystem<RenderSystem>()) render->SetOverlayPass({});
}

TextMeasure& CanvasSystem::GetTextMeasure() const {
    return _textMeasure != nullptr ? *_textMeasure : TextMeasure::Default();
}

void CanvasSystem::Register(Canvas& canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), &canvas) == _canvases.end()) _canvases.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
    _roots.erase(std::remove(_roots.begin(), _roots.end(), &canvas), _roots.end());
}

void CanvasSystem::SortRoots() {
    _roots.clear();
    for (Canvas* canvas : _canvases) {
        if (canvas->IsRootCanvas()) _roots.push_back(canvas);
    }
    // Insertion sort: a handful of canvases, already in order most frames, and no allocation.
    for (std::size_t i = 1; i < _roots.size(); ++i) {
        for (std::size_t j = i; j > 0 && DrawsBefore(_roots[j], _roots[j - 1]); --j) std::swap(_roots[j], _roots[j - 1]);
    }
}

void CanvasSystem::OnRender() { RenderPhaseLayout(); }

void CanvasSystem::RenderPhaseLayout() {
    // Whichever of this system and the render system's overlay pass comes first lays out.
    const int frame = GetWorld().GetTime().frameCount;
    if (_renderLayoutFrame == frame) return;
    _renderLayoutFrame = frame;
    UpdateLayout();
}

void CanvasSystem::DrawOverlay(Overlay& overlay) {
    RenderPhaseLayout();
    _renderer.Submit(overlay, BuildDrawList());
}

// ---------------------------------------------------------------- layout

void CanvasSystem::UpdateLayout() {
    SortRoots();
    for (Canvas* canvas : _roots) {
        canvas->UpdatePlacement();
        RectTransform& rect = canvas->GetRectTransform();
        LayoutBranch(canvas->GetTransform(), ParentRectOf(rect));
    }
}

void CanvasSystem::LayoutBranch(Transform& node, const Rect& parentRect) {
    SceneObject& object = node.GetSceneObject();
    if (!object.IsActiveInHierarchy()) return;
    Rect own;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->ApplyLayout(parentRect);
        own = rect->ComputeRect(parentRect.Size());
        if (auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
            group->Arrange(own);
        }
    }
    for (Transform* child : node.Children()) LayoutBranch(*child, own);
}

// ---------------------------------------------------------------- drawing

Vector2 CanvasSystem::Projection::ToScreen(Vector3 world) const {
    if (!throughCamera) return Vector2(world);
    const Vector4 clip = viewProjection * Vector4(world, 1.0f);
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return viewportMin + (Vector2(clip) / w * 0.5f + 0.5f) * viewportSize;
}

bool CanvasSystem::ProjectionFor(const Canvas& canvas, Projection& projection) const {
    const Camera* camera = canvas.GetEventCamera();
    if (camera == nullptr) {
        // A world-space canvas needs a camera to be seen at all.
        projection.throughCamera = false;
        return canvas.GetRenderMode() != RenderMode::WorldSpace;
    }
    const CameraView view = camera->View();
    projection.throughCamera = true;
    projection.viewProjection = view.ViewProjection();
    projection.viewportMin = {view.viewport.x, view.viewport.y};
    projection.viewportSize = {view.viewport.width, view.viewport.height};
    return true;
}

const UiDrawList& CanvasSystem::BuildDrawList() {
    _drawList.Clear();
    _geometry.measure = &GetTextMeasure();
    Projection projection;
    for (Canvas* canvas : _roots) {
        if (!canvas->IsActiveAndEnabled() || !ProjectionFor(*canvas, projection)) continue;
        RectTransform& rect = canvas->GetRectTransform();
        DrawBranch(canvas->GetTransform(), ParentRectOf(rect), CanvasGroup::State{}, projection, true);
    }
    return _drawList;
}

void CanvasSystem::DrawBranch(Transform& node, const Rect& parentRect, CanvasGroup::State state,
                              const Projection& projection, bool isRoot) {
    SceneObject& object = node.GetSceneObject();
    if (!object.IsActiveInHierarchy() || HiddenByNestedCanvas(object, isRoot)) return;
    const auto* rect = object.GetComponent<RectTransform>();
    const Rect own = rect != nullptr ? rect->ComputeRect(parentRect.Size()) : Rect{};
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        state = group->Apply(state);
    }
    Graphic* graphic = DrawableGraphic(object);
    const Mask* mask = ActiveMask(object, graphic);
    if (mask != nullptr) {
        _drawList.BeginMask(mask->IsInverted());
        DrawGraphic(*graphic, node, own, state, projection);
        _drawList.EndMaskShape();
        if (!mask->IsInverted() && mask->GetShowMaskGraphic()) DrawGraphic(*graphic, node, own, state, projection);
    } else if (graphic != nullptr) {
        DrawGraphic(*graphic, node, own, state, projection);
    }
    for (Transform* child : node.Children()) DrawBranch(*child, own, state, projection, false);
    if (mask != nullptr) _drawList.EndMask();
}

void CanvasSystem::DrawGraphic(Graphic& graphic, const Transform& node, const Rect& rect,
                               const CanvasGroup::State& state, const Projection& projection) {
    _geometry.Clear();
    graphic.Populate(_geometry, rect);
    const Matrix4& toWorld = node.LocalToWorldMatrix();
    const auto toScreen = [&](Vector2 local) { return projection.ToScreen(Vector3(toWorld * Vector4(local, 0.0f, 1.0f))); };
    const bool shape = _drawList.IsShaping();
    const Color tint = graphic.GetStateTint(state.interactable);
    const auto shown = [&](Color color) {
        Color result = color * tint;
        result.a *= state.alpha;
        return result;
    };

    for (const UiQuad& quad : _geometry.quads) {
        const Color color = shown(quad.color);
        if (!shape && color.a <= 0.0f) continue;
        std::array<Vector2, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = toScreen(quad.positions[i]);
        _drawList.AddQuad(corners, quad.uvs, color, quad.texture);
    }
    if (shape) return;
    for (const UiTextRun& run : _geometry.texts) {
        const Color color = shown(run.color);
        if (color.a <= 0.0f) continue;
        const Vector2 position = toScreen(run.position);
        const float size = glm::length(toScreen(run.position + Vector2(0.0f, run.size)) - position);
        _drawList.AddText(run.text, position, size, color, run.font);
    }
}

// ---------------------------------------------------------------- raycasts

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) {
    UpdateLayout();
    Graphic* hit = nullptr;
    for (Canvas* canvas : _roots) {
        if (!canvas->IsActiveAndEnabled()) continue;
        if (canvas->GetRenderMode() == RenderMode::WorldSpace && canvas->GetEventCamera() == nullptr) continue;
        RectTransform& rect = canvas->GetRectTransform();
        // Later canvases draw on top, so the last hit wins.
        RaycastBranch(canvas->GetTransform(), ParentRectOf(rect), CanvasGroup::State{}, canvas->GetEventCamera(),
                      screenPoint, hit, true);
    }
    return hit;
}

void CanvasSystem::RaycastBranch(Transform& node, const Rect& parentRect, CanvasGroup::State state,
                                 const Camera* camera, Vector2 point, Graphic*& hit, bool isRoot) {
    SceneObject& object = node.GetSceneObject();
    if (!object.IsActiveInHierarchy() || HiddenByNestedCanvas(object, isRoot)) return;
    const auto* rect = object.GetComponent<RectTransform>();
    const Rect own = rect != nullptr ? rect->ComputeRect(parentRect.Size()) : Rect{};
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        state = group->Apply(state);
    }
    Graphic* graphic = DrawableGraphic(object);
    const Mask* mask = ActiveMask(object, graphic);
    if (graphic != nullptr && rect != nullptr) {
        const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPoint(*rect, point, camera);
        const bool inside = local && graphic->Raycast(*local, own);
        const bool cutsOnly = mask != nullptr && mask->IsInverted();
        if (inside && graphic->IsRaycastTarget() && state.blocksRaycasts && !cutsOnly) hit = graphic;
        // Children show only inside a mask and only outside an inverted one; nothing else is hit.
        if (mask != nullptr && inside == mask->IsInverted()) return;
    }
    for (Transform* child : node.Children()) RaycastBranch(*child, own, state, camera, point, hit, false);
}

} // namespace Engine::UI
