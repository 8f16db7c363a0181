#pragma once
// The root of a piece of interface: what is drawn, in which order, and how its units map to the
// screen. A screen-space canvas drives its own rect transform to cover the screen at its scale
// factor. On an overlay canvas world positions are screen pixels (origin bottom-left) and the
// canvas's world scale is the scale factor, so game code puts an element at a screen position by
// setting its world position. A camera canvas stands in front of its camera; a world-space
// canvas is placed like any object and seen through its camera.
// A canvas inside another is drawn as part of it; disabling any canvas hides its branch.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    // Root canvases draw from the lowest order up, on top of each other; equal orders in the
    // order they were first enabled.
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // The camera a camera canvas stands in front of, and a world-space canvas is seen through
    // (the main camera when unset). A camera canvas without one behaves as an overlay.
    Camera* GetWorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    // World units in front of the camera, for camera canvases.
    float GetPlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // Screen pixels per canvas unit: the CanvasScaler's beside it, else the one set here.
    // Nested canvases use their root's; world-space canvases have 1.
    float GetScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    bool IsRootCanvas() const;
    const Canvas& GetRootCanvas() const;
    // The camera that screen conversions of this canvas's elements go through: null for
    // overlays, which need none.
    Camera* GetEventCamera() const;
    RectTransform& GetRectTransform();

    // Places a root screen-space canvas over the screen; the layout pass calls it every frame.
    void UpdatePlacement();
    // Lays out every canvas of the current world now rather than at the frame's end.
    static void ForceUpdateCanvases();

    std::uint64_t GetEnableOrder() const { return _enableOrder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;
    std::uint64_t _enableOrder = 0;
    UiPartVersion _partVersion;
    // IsRootCanvas asks every parent for a canvas; the layout asks every frame for every canvas, so the
    // answer is kept until a parent changes or an interface component comes or goes.
    inline static std::uint64_t _canvasesLeft = 0;
    mutable bool _isRoot = true;
    mutable std::uint64_t _rootCheckedParts = 0;
    mutable std::uint64_t _rootCheckedLeft = 0;
    mutable std::uint64_t _rootCheckedHierarchy = ~0ull;
};

} // namespace Engine::UI
