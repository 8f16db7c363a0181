#pragma once
// How a counter's fly-in divides an added amount among its icons: one icon per minAddedValueAtOneTime units
// (rounded up), at most maxSpawnCount, each landing adds `step` and the last one the remainder, so the
// counter reaches exactly the added amount when the last icon lands.
namespace UI::ResourcesView {

struct FlyInSplit {
    int icons = 0;   // 0: nothing to fly
    int step = 0;
    int last = 0;

    // What the icon at `index` (0 .. icons - 1) adds when it lands.
    int AmountOf(int index) const { return index == icons - 1 ? last : step; }

    // An amount of 0 or less flies nothing. Tuning below 1 counts as 1, so a bad panel never divides by zero.
    static FlyInSplit Of(int value, int minAddedValueAtOneTime, int maxSpawnCount);
};

} // namespace UI::ResourcesView
