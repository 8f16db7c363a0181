/*
 * Totals a requirement across its kinds; an empty list gives 0.
 */
#include "game/economy/heaps/Requirement.h"

namespace Gameplay::Heaps {

int Requirement::SumMax() const {
    int sum = 0;
    for (const RequirementItem& item : Items) sum += item.Count;
    return sum;
}

} // namespace Gameplay::Heaps
