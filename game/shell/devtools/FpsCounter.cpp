/*
 * Counts frames against unscaled time and turns each finished span into a rounded rate. Measuring
 * goes on while the counter is hidden; only writing the text depends on the switch.
 */
#include "game/shell/devtools/FpsCounter.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace Infrastructure::DevTools {

void FpsCounter::Awake() {
    if (Engine::UI::Text* display = _display.Get()) display->GetSceneObject().SetActive(_isShow);
}

void FpsCounter::SetActiveFpsCounter(bool show) {
    Engine::PlayerPrefs::SetInt(kShowFpsCounterKey, show ? 1 : 0);
    _isShow = show;
    if (Engine::UI::Text* display = _display.Get()) display->GetSceneObject().SetActive(show);
}

void FpsCounter::Update() {
    const double now = GetWorld().GetTime().unscaledTime;
    if (_spanStart < 0.0) _spanStart = now;
    _frames += 1;
    const double elapsed = now - _spanStart;
    if (elapsed < kSpan) return;
    // Divides by the time that really passed, since a span ends on the first frame at or past
    // kSpan: 31 frames in 0.52 s give 59.6, shown as 60.
    _framesPerSecond = static_cast<int>(std::lround(_frames / elapsed));
    _frames = 0;
    _spanStart = now;
    if (Engine::UI::Text* display = _display.Get(); display && _isShow) {
        display->SetText("FPS " + std::to_string(_framesPerSecond));
    }
}

} // namespace Infrastructure::DevTools
