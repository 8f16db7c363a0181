/*
 * Checks the store on each Update until it finds one that cannot save, then shows the card once
 * and counts down its time. _told moves Update from watching to timing and is not reset, so the
 * card does not return.
 */
#include "game/ui/prompts/SaveProblemNotice.h"

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace UI::Prompts {

void SaveProblemNotice::Awake() {
    // A group given through Setup wins; otherwise the one on this object is used.
    if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    SetVisible(false);
}

void SaveProblemNotice::Update() {
    if (_told) {
        if (!IsShown()) return;
        _shownFor += GetWorld().GetTime().unscaledDeltaTime;
        if (_shownFor >= kShowSeconds) {
            // Back to the negative value that IsShown reads as hidden, which also stops the
            // timing.
            _shownFor = -1.0f;
            SetVisible(false);
        }
        return;
    }
    // A game without a store (tests of parts of it) has nothing to lose.
    if (!Engine::PlayerPrefs::HasStore() || Engine::PlayerPrefs::CanSave()) return;
    _told = true;
    _shownFor = 0.0f;
    Engine::Log::Warning("[SaveProblemNotice] Shown: this session's play is not kept");
    SetVisible(true);
}

void SaveProblemNotice::SetVisible(bool visible) {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) {
        Extensions::CanvasGroupExtension::Set(*group, visible ? 1.0f : 0.0f, false, false);
    }
}

} // namespace UI::Prompts
