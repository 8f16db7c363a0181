/*
 * Keeps a world's enabled canvases, lays out their branches, turns them into a draw list and finds
 * the graphic under a screen point. Layout rebuilds the sorted list of roots that drawing and
 * raycasts go through, so it has to run before either. Both of those walk a branch parent first,
 * under matching rules for hidden canvases, groups and masks, which keeps what can be touched in
 * step with what is shown. Rectangles and group state are passed down the walk, while the draw
 * list and geometry buffers are members reused from call to call.
 */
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

// What a walk needs of one node: its rectangle and the interface components that are active.
struct Node {
    Rect rect;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    const CanvasGroup* group = nullptr;
    const std::vector<RectTransform*>* childRects = nullptr;   // null: look children up directly
    bool hidden = false;   // by a disabled canvas inside the one being walked
};

// Computes the rectangle from the parent's size without applying layout, so it relies on a layout
// pass having run. A node without a RectTransform comes back with the default rectangle and no
// components, and the walk still goes on to its children.
Node Visit(RectTransform* rect, const Rect& parentRect, bool isRoot) {
    Node node;
    if (rect == nullptr) return node;
    const RectTransform::Parts& parts = rect->GetParts();
    node.rect = rect->ComputeRect(parentRect.Size());
    // A root's own enabled state is tested by the callers before they start the walk.
    node.hidden = !isRoot && parts.canvas != nullptr && !parts.canvas->IsEnabled();
    if (parts.graphic != nullptr && parts.graphic->IsActiveAndEnabled()) node.graphic = parts.graphic;
    // A mask takes its shape from the graphic beside it, so it counts only when that graphic is
    // active. DrawBranch depends on this when it dereferences the graphic of a masked node.
    if (node.graphic != nullptr && parts.mask != nullptr && parts.mask->IsActiveAndEnabled()) node.mask = parts.mask;
    if (parts.group != nullptr && parts.group->IsEnabled()) node.group = parts.group;
    node.childRects = &parts.children;
    return node;
}

RectTransform* ChildRect(const Node& node, const Transform& parent, std::size_t index) {
    // The cached list has to match the transform's children index for index; a null entry stands
    // for a child without a rect.
    if (node.childRects != nullptr) return (*node.childRects)[index];
    return parent.Children()[index]->GetSceneObject().GetComponent<RectTransform>();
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

// The overlay pass captures this system, so it must be cleared before the system is gone.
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
    // The sorted roots are raw pointers kept between layouts, so the canvas leaves them at once
    // instead of at the next sort.
    _roots.erase(std::remove(_roots.begin(), _roots.end(), &canvas), _roots.end());
}

void CanvasSystem::SortRoots() {
    _roots.clear();
    for (Canvas* canvas : _canvases) {
        if (canvas->IsRootCanvas()) _roots.push_back(canvas);
    }
    // Insertion sort: a handful of canvases, already in order most frames, and no allocation.
    for (std::size_t i = 1; i < _roots.size(); ++i) {
        // With orders 0, 2, 1 the last canvas swaps once past the 2 and stops at the 0.
        for (std::size_t j = i; j > 0 && DrawsBefore(_roots[j], _roots[j - 1]); --j) std::swap(_roots[j], _roots[j - 1]);
    }
}

void CanvasSystem::OnRender() { RenderPhaseLayout(); }

void CanvasSystem::RenderPhaseLayout() {
    // Whichever of this system and the render system's overlay pass comes first lays out.
    const int frame = GetWorld().GetTime().frameCount;
    // Only this path marks the frame. A layout run by Raycast or ForceUpdateCanvases leaves the
    // mark alone, so changes made after it are still laid out before drawing.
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
    // Sorted on every layout because SetSortingOrder just stores its value and does not notify
    // this system.
    SortRoots();
    for (Canvas* canvas : _roots) {
        // Has to come before the branch is laid out, since it sets the size the children are
        // measured against.
        canvas->UpdatePlacement();
        RectTransform& rect = canvas->GetRectTransform();
        LayoutBranch(canvas->GetTransform(), &rect, ParentRectOf(rect));
    }
}

void CanvasSystem::LayoutBranch(Transform& node, RectTransform* rect, const Rect& parentRect) {
    if (!node.GetSceneObject().IsActiveInHierarchy()) return;
    Rect own;
    const std::vector<RectTransform*>* childRects = nullptr;
    if (rect != nullptr) {
        rect->ApplyLayout(parentRect);
        own = rect->ComputeRect(parentRect.Size());
        const RectTransform::Parts& parts = rect->GetParts();
        // Arranging before the children are visited lets the loop below apply their new places in
        // the same pass.
        if (parts.layout != nullptr && parts.layout->IsActiveAndEnabled()) parts.layout->Arrange(own);
        childRects = &parts.children;
    }
    const auto& children = node.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = childRects != nullptr ? (*childRects)[i] : children[i]->GetSceneObject().GetComponent<RectTransform>();
        LayoutBranch(*children[i], child, own);
    }
}

// ---------------------------------------------------------------- drawing

Vector2 CanvasSystem::Projection::ToScreen(Vector3 world) const {
    // Overlay world positions are already pixels, so dropping z is enough.
    if (!throughCamera) return Vector2(world);
    const Vector4 clip = viewProjection * Vector4(world, 1.0f);
    // Keeps the division finite for points level with the camera.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // Maps -1..1 onto the viewport: x at 0.5 after the division, in a viewport 1080 wide starting
    // at 0, lands on pixel 810.
    return viewportMin + (Vector2(clip) / w * 0.5f + 0.5f) * viewportSize;
}

// False means the canvas is skipped. A camera canvas whose camera is unset returns true and is
// drawn in pixels like an overlay.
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
        // One projection serves all the canvases: ProjectionFor sets throughCamera on both paths,
        // so a matrix left from an earlier canvas is not used.
        if (!canvas->IsActiveAndEnabled() || !ProjectionFor(*canvas, projection)) continue;
        RectTransform& rect = canvas->GetRectTransform();
        DrawBranch(canvas->GetTransform(), &rect, ParentRectOf(rect), CanvasGroup::State{}, projection, true);
    }
    return _drawList;
}

void CanvasSystem::DrawBranch(Transform& transform, RectTransform* rect, const Rect& parentRect,
                              CanvasGroup::State state, const Projection& projection, bool isRoot) {
    if (!transform.GetSceneObject().IsActiveInHierarchy()) return;
    const Node node = Visit(rect, parentRect, isRoot);
    if (node.hidden) return;
    // The state is a copy, so a group changes its own branch and leaves siblings as they were.
    if (node.group != nullptr) state = node.group->Apply(state);
    // The calls must stay paired: the shape is drawn between BeginMask and EndMaskShape, the
    // children follow, and EndMask closes it after them. No return may come between the first and
    // the last.
    if (node.mask != nullptr) {
        _drawList.BeginMask(node.mask->IsInverted());
        DrawGraphic(*node.graphic, transform, node.rect, state, projection);
        _drawList.EndMaskShape();
        // The first draw gave only the shape; this one puts the graphic itself on screen.
        if (!node.mask->IsInverted() && node.mask->GetShowMaskGraphic()) {
            DrawGraphic(*node.graphic, transform, node.rect, state, projection);
        }
    } else if (node.graphic != nullptr) {
        DrawGraphic(*node.graphic, transform, node.rect, state, projection);
    }
    const auto& children = transform.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        DrawBranch(*children[i], ChildRect(node, transform, i), node.rect, state, projection, false);
    }
    if (node.mask != nullptr) _drawList.EndMask();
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
        // Group alpha scales opacity alone: a colour with alpha 0.8 under a group at 0.5 shows at
        // 0.4.
        result.a *= state.alpha;
        return result;
    };

    for (const UiQuad& quad : _geometry.quads) {
        const Color color = shown(quad.color);
        // A fully transparent quad still counts while a mask shape is drawn, so an invisible
        // graphic can clip its children.
        if (!shape && color.a <= 0.0f) continue;
        std::array<Vector2, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) corners[i] = toScreen(quad.positions[i]);
        _drawList.AddQuad(corners, quad.uvs, color, quad.texture);
    }
    // Text adds nothing to a mask's shape.
    if (shape) return;
    for (const UiTextRun& run : _geometry.texts) {
        const Color color = shown(run.color);
        if (color.a <= 0.0f) continue;
        const Vector2 position = toScreen(run.position);
        // Projects a point one text size higher and measures the distance, which takes in canvas
        // scale, rotation and camera: size 20 on an overlay at scale 2 becomes 40 pixels.
        const float size = glm::length(toScreen(run.position + Vector2(0.0f, run.size)) - position);
        _drawList.AddText(run.text, position, size, color, run.font);
    }
}

// ---------------------------------------------------------------- raycasts

Graphic* CanvasSystem::Raycast(Vector2 screenPoint) {
    // Done on every call, so the test sees elements where they are now and not where they were
    // last drawn.
    UpdateLayout();
    Graphic* hit = nullptr;
    for (Canvas* canvas : _roots) {
        if (!canvas->IsActiveAndEnabled()) continue;
        // The same rule as in ProjectionFor: without a camera the canvas is not drawn, so it
        // cannot be hit.
        if (canvas->GetRenderMode() == RenderMode::WorldSpace && canvas->GetEventCamera() == nullptr) continue;
        RectTransform& rect = canvas->GetRectTransform();
        // Later canvases draw on top, so the last hit wins.
        RaycastBranch(canvas->GetTransform(), &rect, ParentRectOf(rect), CanvasGroup::State{},
                      canvas->GetEventCamera(), screenPoint, hit, true);
    }
    return hit;
}

void CanvasSystem::RaycastBranch(Transform& transform, RectTransform* rect, const Rect& parentRect,
                                 CanvasGroup::State state, const Camera* camera, Vector2 point, Graphic*& hit,
                                 bool isRoot) {
    if (!transform.GetSceneObject().IsActiveInHierarchy()) return;
    const Node node = Visit(rect, parentRect, isRoot);
    if (node.hidden) return;
    if (node.group != nullptr) state = node.group->Apply(state);
    if (node.graphic != nullptr) {
        const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPoint(*rect, point, camera);
        // No local point counts as outside, which ends the walk at a normal mask but lets it
        // continue under an inverted one.
        const bool inside = local && node.graphic->Raycast(*local, node.rect);
        const bool cutsOnly = node.mask != nullptr && node.mask->IsInverted();
        // Nodes are visited in draw order, so a later hit overwrites an earlier one and the
        // topmost remains. Interactability is not tested here: a locked control still catches the
        // touch, whereas a group that does not block raycasts leaves the hit beneath it standing.
        if (inside && node.graphic->IsRaycastTarget() && state.blocksRaycasts && !cutsOnly) hit = node.graphic;
        // Children show only inside a mask and only outside an inverted one; nothing else is hit.
        if (node.mask != nullptr && inside == node.mask->IsInverted()) return;
    }
    const auto& children = transform.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        RaycastBranch(*children[i], ChildRect(node, transform, i), node.rect, state, camera, point, hit, false);
    }
}

} // namespace Engine::UI
