#pragma once
// The hint panel: shows the running step's text (TutorialElement::OnChangeText), fading in over the
// appear time, and hides at once for an empty or blank text. Hidden at creation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace Gameplay::Tutorials {

class TutorialText : public Engine::Component {
public:
    static constexpr float kDefaultAppearTime = 0.5f;

    // Before the creation call.
    void Setup(Engine::UI::Text* text, Engine::UI::CanvasGroup* canvasGroup, float appearTime = kDefaultAppearTime);

    // Sets the label, then shows or hides the panel.
    void ChangeText(const std::string& text);
    bool IsShown() const { return _shown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Connection _textChanged;   // while enabled
    float _appearTime = kDefaultAppearTime;
    bool _shown = false;
};

} // namespace Gameplay::Tutorials
