#include "game/tutorials/Tutorial.h"

#include <algorithm>

#include "game/infrastructure/saving/Statistics.h"
#include "game/tutorials/PrefabTutorial.h"
#include "game/tutorials/TutorialElement.h"
#include "game/ui/ActionToPlay.h"

namespace Gameplay::Tutorials {

using Infrastructure::Statistics;

void Tutorial::Awake() {
    TutorialBase::Awake();
    if (IsRemoved()) return;
    Listen(PrefabTutorial::OnAdded, this, &Tutorial::FragmentAdded);
    Listen(PrefabTutorial::OnRemoved, this, &Tutorial::FragmentRemoved);
}

void Tutorial::Start() {
    if (IsRemoved() || Statistics::TutorialCompleted()) return;
    _routine = StartRoutine(Run());
}

void Tutorial::FragmentAdded(PrefabTutorial& fragment) {
    for (const Engine::Ref<TutorialElement>& element : fragment.TutorialElements()) _tutorialElements.push_back(element);
}

void Tutorial::FragmentRemoved(PrefabTutorial& fragment) {
    for (const Engine::Ref<TutorialElement>& element : fragment.TutorialElements()) {
        const auto found = std::ranges::find(_tutorialElements, element);
        if (found != _tutorialElements.end()) _tutorialElements.erase(found);
    }
}

TutorialElement* Tutorial::ChooseNext(int group) const {
    TutorialElement* chosen = nullptr;
    for (const Engine::Ref<TutorialElement>& handle : _tutorialElements) {
        TutorialElement* element = handle.Get();
        if (!element || element->IsCompleted() || element->Group() < group) continue;
        if (!chosen || element->Order() <= chosen->Order()) chosen = element;
    }
    return chosen;
}

Engine::Routine Tutorial::Run() {
    if (_settings.waitForPrefabTutorial) co_await Engine::NextFrame();
    if (_settings.waitTapToPlay) co_await Engine::WaitWhile([] { return UI::ActionToPlay::Active(); });
    while (true) {
        if (Statistics::TutorialCompleted()) {
            _currentElement.Reset();
            _finished = true;
            OnCompleted.Raise();
            co_return;
        }
        TutorialElement* next = ChooseNext(Statistics::CurrentTutorialGroup());
        if (!next) {
            co_await Engine::NextFrame();
            continue;
        }
        _currentElement = next;
        next->OnStart();
        const Engine::Ref<TutorialElement> playing(next);
        // A step whose object went (a fragment destroyed mid-step) no longer holds the runner. The handle stays
        // in the routine's frame and the condition only points at it: GCC 12 destroys a closure made inside a
        // co_await expression twice, which would release a captured handle's token once too often.
        co_await Engine::WaitUntil([&playing] { return !playing || playing->IsCompleted(); });
    }
}

} // namespace Gameplay::Tutorials
