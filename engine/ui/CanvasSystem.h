#pragma once
// The interface's per-world machinery: it keeps the enabled canvases, lays them out (places the
// screen-space canvases, then every rect transform top-down, layout groups before their
// children), builds the frame's draw list in draw order (canvases by sorting order, then
// hierarchy order, later siblings on top) and answers which graphic a touch hits.
// Layout runs in the render phase and before each raycast; drawing goes through the render
// system's overlay pass, so a world with a window draws its interface with no further set-up.
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {
class Camera;
class Overlay;
class Transform;
} // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;
class RectTransform;
class TextMeasure;

class CanvasSystem : public WorldSystem {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;

    void UpdateLayout();
    // The draw list from the current layout (outside the frame loop, UpdateLayout first).
    const UiDrawList& BuildDrawList();
    const UiDrawList& GetDrawList() const { return _drawList; }
    // The topmost raycast target under a screen point, or null: inactive objects, disabled
    // graphics, graphics under a group that does not block raycasts and parts cut away by
    // masks are not hit.
    Graphic* Raycast(Vector2 screenPoint);

    // What text lays itself out with; null restores the default (the system font).
    TextMeasure& GetTextMeasure() const;
    void SetTextMeasure(TextMeasure* measure) { _textMeasure = measure; }
    UiRenderer& GetRenderer() { return _renderer; }

    // Enabled root canvases in draw order, as of the last layout.
    const std::vector<Canvas*>& GetRootCanvases() const { return _roots; }
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    void OnRender() override;

private:
    // Maps world points of one canvas to screen pixels.
    struct Projection {
        bool throughCamera = false;
        Matrix4 viewProjection{1.0f};
        Vector2 viewportMin{0.0f};
        Vector2 viewportSize{0.0f};
        Vector2 ToScreen(Vector3 world) const;
    };

    void SortRoots();
    bool ProjectionFor(const Canvas& canvas, Projection& projection) const;
    // Each walk takes a node with its rect transform (null for a plain transform in between).
    void LayoutBranch(Transform& node, RectTransform* rect, const Rect& parentRect);
    void DrawBranch(Transform& node, RectTransform* rect, const Rect& parentRect, CanvasGroup::State state,
                    const Projection& projection, bool isRoot);
    void DrawGraphic(Graphic& graphic, const Transform& node, const Rect& rect, const CanvasGroup::State& state,
                     const Projection& projection);
    void RaycastBranch(Transform& node, RectTransform* rect, const Rect& parentRect, CanvasGroup::State state,
                       const Camera* camera, Vector2 point, Graphic*& hit, bool isRoot);
    void DrawOverlay(Overlay& overlay);
    void RenderPhaseLayout();

    std::vector<Canvas*> _canvases;   // enabled, in registration order
    std::vector<Canvas*> _roots;
    UiDrawList _drawList;
    UiGeometry _geometry;
    TextMeasure* _textMeasure = nullptr;
    UiRenderer _renderer;
    int _renderLayoutFrame = -1;
};

} // namespace Engine::UI
