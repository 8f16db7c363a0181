#pragma once
// The level's tutorial runner. At its first frame (after the tap to play, when asked to wait for it) it
// picks the next unfinished step by group and order, plays it, waits until it is complete and picks the
// next, until "TutorialCompleted" is 1: then it raises OnCompleted and ends. Steps of groups below the
// saved current group are skipped, so a restart resumes at the group of the last step that started.
// Steps of tutorial fragments join the list while the fragments exist.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/TutorialBase.h"

namespace Gameplay::Tutorials {

class PrefabTutorial;

class Tutorial : public TutorialBase {
public:
    // Raised once, when the runner finds the tutorial finished.
    static inline Engine::Event<> OnCompleted;

    struct Settings {
        bool waitForPrefabTutorial = false;   // one frame before the first choice, for fragments made alongside
        bool waitTapToPlay = true;            // wait while the tap-to-play prompt is shown
    };

    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }

    // The step being played; null before the first and once the tutorial is finished.
    TutorialElement* CurrentElement() const { return _currentElement.Get(); }
    bool IsFinished() const { return _finished; }

    // Among the steps not completed and of a group at least `group`, the smallest order; of equal
    // orders the last in the list. Null when there is none.
    TutorialElement* ChooseNext(int group) const;

    void Awake() override;
    void Start() override;

private:
    Engine::Routine Run();
    void FragmentAdded(PrefabTutorial& fragment);
    void FragmentRemoved(PrefabTutorial& fragment);

    Settings _settings;
    Engine::Ref<TutorialElement> _currentElement;
    Engine::RoutineHandle _routine;
    bool _finished = false;
};

} // namespace Gameplay::Tutorials
