// The interface's per-frame cost on a HUD-sized canvas: the layout pass, building the draw list,
// a raycast per touch, and proof that a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCount.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

constexpr float kFrame = 1.0f / 60.0f;

// Each card: a sliced panel with a button, a rich-text label, a radial dial and a row of four
// icons in a layout group, inside a masked column: 9 elements.
struct Hud {
    // Owns the whole interface, so each benchmark that builds a Hud starts from a fresh world.
    World world;
    int elements = 0;

    // Builds the tree from the canvas down, since each object is created under a parent that
    // already exists, then runs a few frames to settle it.
    explicit Hud(int cards) {
        SceneObject& canvasObject = world.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<CanvasScaler>();
        const SpriteAtlas& atlas = SpriteAtlas::Default();

        // The one parent of all cards, so its mask, its alpha of 0.9 and its vertical layout bear
        // on everything below and grow in cost with the card count.
        SceneObject& column = world.CreateObject("Column", &canvasObject.GetTransform());
        column.AddComponent<Image>();
        column.AddComponent<Mask>();
        column.AddComponent<CanvasGroup>().SetAlpha(0.9f);
        auto& columnLayout = column.AddComponent<VerticalLayoutGroup>();
        columnLayout.SetSpacing(8.0f);
        RectTransform::Of(column).Stretch(20.0f);

        for (int i = 0; i < cards; ++i) {
            SceneObject& card = world.CreateObject("Card", &column.GetTransform());
            auto& panel = card.AddComponent<Image>();
            panel.SetSprite(&atlas.Get(SpriteShape::RoundedRectangle));
            panel.SetType(ImageType::Sliced);
            card.AddComponent<Button>();
            RectTransform::Of(card).SetSizeDelta({900.0f, 160.0f});

            SceneObject& label = world.CreateObject("Label", &card.GetTransform());
            auto& text = label.AddComponent<Text>();
            text.SetFontSize(32);
            // The number makes each label's text different, and the colour tags split it into
            // three runs: plain, coloured, plain.
            text.SetText("Level <color=#ffcc00>" + std::to_string(i) + "</color> reached");
            RectTransform::Of(label).Stretch(10.0f);

            SceneObject& dial = world.CreateObject("Dial", &card.GetTransform());
            auto& fill = dial.AddComponent<Image>();
            fill.SetSprite(&atlas.Get(SpriteShape::Circle));
            fill.SetType(ImageType::Filled);
            // A part-filled dial, so the fill is neither empty nor the complete image.
            fill.SetFillAmount(0.6f);

            SceneObject& row = world.CreateObject("Row", &card.GetTransform());
            row.AddComponent<HorizontalLayoutGroup>().SetSpacing(4.0f);
            // Wide enough for its icons: four of 64 with three gaps of 4 take 268 of the 400.
            RectTransform::Of(row).SetSizeDelta({400.0f, 64.0f});
            for (int icon = 0; icon < 4; ++icon) {
                SceneObject& item = world.CreateObject("Icon", &row.GetTransform());
                item.AddComponent<Image>().SetSprite(&atlas.Get(SpriteShape::Coin));
                RectTransform::Of(item).SetSizeDelta({64.0f, 64.0f});
            }
            elements += 9;
        }
        // First-time work, such as the first layout and the growth of buffers, happens here and
        // not in a measured loop.
        for (int frame = 0; frame < 3; ++frame) Frame();
    }

    // The draw list is built after the step, so it shows the state the step left behind. The
    // constructor's warm-up and the allocation benchmark share this path.
    void Frame() {
        world.Step(kFrame);
        world.System<CanvasSystem>().BuildDrawList();
    }
};

void BM_UiLayout(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    auto& system = hud.world.System<CanvasSystem>();
    // Calls the pass directly, without a world step. Nothing changes between iterations, so this
    // is the cost of laying out an interface that is already settled.
    for (auto _ : state) system.UpdateLayout();
    state.SetItemsProcessed(state.iterations() * hud.elements);
}
BENCHMARK(BM_UiLayout)->Arg(10)->Arg(100);

void BM_UiDrawList(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    auto& system = hud.world.System<CanvasSystem>();
    // Using the quad count keeps the compiler from discarding the result as unused.
    for (auto _ : state) benchmark::DoNotOptimize(system.BuildDrawList().Quads().size());
    state.SetItemsProcessed(state.iterations() * hud.elements);
}
BENCHMARK(BM_UiDrawList)->Arg(10)->Arg(100);

void BM_UiRaycast(benchmark::State& state) {
    Hud hud(static_cast<int>(state.range(0)));
    auto& system = hud.world.System<CanvasSystem>();
    // Lives outside the loop so that successive rays hit different heights.
    float y = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(system.Raycast({540.0f, y}));
        // Sweeps down one vertical line in steps of 37: 0, 37, and so on to 1887 and 1924, which
        // is past 1900 and so wraps to 0. That gives 53 different points, spreading the rays over
        // cards, gaps and icons instead of timing a single spot.
        y = y > 1900.0f ? 0.0f : y + 37.0f;
    }
}
BENCHMARK(BM_UiRaycast)->Arg(10)->Arg(100);

// Frames with layout and the draw list; the figure to read is allocations/frame = 0.
void BM_UiSteadyStateAllocations(benchmark::State& state) {
    // Built before the count is read, so neither creating the tree nor its warm-up frames are
    // included.
    Hud hud(20);
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        hud.Frame();
        ++frames;
    }
    // An average over all frames, so one allocation in a rare frame shows as a small fraction, not
    // as 0.
    state.counters["allocations/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_UiSteadyStateAllocations);

} // namespace

BENCHMARK_MAIN();
