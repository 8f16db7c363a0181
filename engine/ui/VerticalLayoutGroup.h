#pragma once
// Stacks its children from top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Engine::UI
