#pragma once
// The developer's frame counter: frames per second of real time, measured over half-second spans
// and shown as "FPS 60" while switched on. Switching it stores "showFpsCounterKey" (1 or 0).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
}

namespace Infrastructure::DevTools {

class FpsCounter : public Engine::Component {
public:
    static constexpr char kShowFpsCounterKey[] = "showFpsCounterKey";
    static constexpr double kSpan = 0.5;   // real seconds per measurement

    // Before the creation call: the text that shows the count (its object is what is switched).
    void Setup(Engine::UI::Text* display) { _display = display; }

    bool IsShow() const { return _isShow; }
    void SetActiveFpsCounter(bool show);
    // The last measurement; 0 before the first span has passed.
    int FramesPerSecond() const { return _framesPerSecond; }

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Text> _display;
    bool _isShow = false;
    int _frames = 0;
    double _spanStart = -1.0;
    int _framesPerSecond = 0;
};

} // namespace Infrastructure::DevTools
