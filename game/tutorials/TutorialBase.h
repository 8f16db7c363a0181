#pragma once
// What the tutorial runner and tutorial fragments share: the list of steps found on their own object and
// its children. Once the whole tutorial is finished ("TutorialCompleted" is 1) a tutorial object removes
// itself at creation and nothing of it runs again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Gameplay::Tutorials {

class TutorialElement;

class TutorialBase : public Engine::Component {
public:
    const std::vector<Engine::Ref<TutorialElement>>& TutorialElements() const { return _tutorialElements; }
    // Removed at creation because the tutorial was already finished.
    bool IsRemoved() const { return _removed; }

    // The creation hook: destroys its own object when the tutorial is finished, else collects the steps
    // on itself and its children in hierarchy order (depth first, parents before children).
    void Awake() override;

protected:
    std::vector<Engine::Ref<TutorialElement>> _tutorialElements;

private:
    bool _removed = false;
};

} // namespace Gameplay::Tutorials
