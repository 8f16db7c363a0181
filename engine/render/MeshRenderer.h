#pragma once
// Draws one mesh at its object's transform with a flat colour and an emission (what a damage
// flash tweens). The render system draws every enabled renderer of an active object each frame.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Component {
public:
    // A mesh id from the world's RenderSystem (AddMesh or Primitive); kNoMesh draws nothing.
    MeshId GetMesh() const { return _mesh; }
    void SetMesh(MeshId mesh) { _mesh = mesh; }
    // Alpha below 1 draws the mesh see-through.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Added to the lit colour; transparent black adds nothing.
    Color GetEmission() const { return _emission; }
    void SetEmission(Color emission) { _emission = emission; }
    bool GetCastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    int _renderIndex = -1;   // its place in the render system's list while registered
    MeshId _mesh = kNoMesh;
    Color _color = Color::White;
    Color _emission = Color::Clear;
    bool _castsShadow = true;
};

} // namespace Engine
