#pragma once
// One square cell of the game's icon picture, painted layer by layer: each layer is a shape given by
// its signed distance (negative inside, in pixels), filled with a colour and blended over what is
// there, softened over one pixel. Points are in cell pixels with y up, so shapes read as drawn.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace UI::Icons {

// Signed distances in pixels, negative inside.
namespace Sdf {
float Circle(Engine::Vector2 p, Engine::Vector2 centre, float radius);
float Ellipse(Engine::Vector2 p, Engine::Vector2 centre, Engine::Vector2 radii);
float RoundBox(Engine::Vector2 p, Engine::Vector2 centre, Engine::Vector2 half, float radius);
// A box turned `degrees` anticlockwise about its centre.
float TurnedBox(Engine::Vector2 p, Engine::Vector2 centre, Engine::Vector2 half, float degrees);
float Capsule(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b, float radius);
float Triangle(Engine::Vector2 p, Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2);
// Five points, the top one straight up; `inner` is the inner radius as a share of `radius`.
float Star(Engine::Vector2 p, Engine::Vector2 centre, float radius, float inner);
} // namespace Sdf

class IconCanvas {
public:
    // The area a layer can touch, in cell pixels (y up); nothing outside it is visited.
    struct Box {
        Engine::Vector2 min;
        Engine::Vector2 max;
        static Box Around(Engine::Vector2 centre, Engine::Vector2 half) { return {centre - half, centre + half}; }
    };

    explicit IconCanvas(int size);

    int Size() const { return _size; }
    Box Whole() const;

    template <typename Distance>
    void Fill(const Box& box, Engine::Color color, Distance distance) {
        const int left = ClampColumn(box.min.x - 2.0f);
        const int right = ClampColumn(box.max.x + 2.0f);
        const int bottom = ClampColumn(box.min.y - 2.0f);
        const int top = ClampColumn(box.max.y + 2.0f);
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const Engine::Vector2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float coverage = 0.5f - distance(point);
                if (coverage <= 0.0f) continue;
                Blend(x, y, color, coverage > 1.0f ? 1.0f : coverage);
            }
        }
    }

    // Rows from the top into an RGBA picture `width` texels wide, with the cell's top-left at (left, top).
    void CopyInto(std::vector<std::uint8_t>& rgba, int width, int left, int top) const;

private:
    int ClampColumn(float value) const;
    void Blend(int x, int y, Engine::Color color, float coverage);

    int _size;
    std::vector<Engine::Vector4> _premultiplied;   // by row from the bottom
};

} // namespace UI::Icons
