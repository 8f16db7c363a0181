/*
 * Splits an amount into whole per-icon shares that sum exactly to it.
 */
#include "game/economy/FlyInSplit.h"

#include <algorithm>

namespace UI::ResourcesView {

FlyInSplit FlyInSplit::Of(int value, int minAddedValueAtOneTime, int maxSpawnCount) {
    if (value <= 0) return {};
    const long long perIcon = std::max(minAddedValueAtOneTime, 1);
    const long long maxIcons = std::max(maxSpawnCount, 1);
    const long long wanted = (value + perIcon - 1) / perIcon;
    FlyInSplit split;
    split.icons = static_cast<int>(std::min(wanted, maxIcons));
    // Of(10, 3, 3) wants 4 icons, gets 3: step 3, last 10 - 3 * 2 = 4.
    split.step = value / split.icons;
    split.last = value - split.step * (split.icons - 1);
    return split;
}

} // namespace UI::ResourcesView
