/*
 * Turns the text of each change event into the label's content and the panel's visibility. Setup
 * supplies the parts, Awake starts the panel hidden, and the subscription lasts from OnEnable to
 * OnDisable.
 */
#include "game/tutorials/TutorialText.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/tutorials/TutorialElement.h"
#include "game/widgets/CanvasGroupExtension.h"

namespace Gameplay::Tutorials {

namespace {
// An empty string counts as blank, as all_of is true over no characters. The unsigned char
// parameter keeps isspace defined for bytes above 127, as in UTF-8 text.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void TutorialText::Setup(Engine::UI::Text* text, Engine::UI::CanvasGroup* canvasGroup, float appearTime) {
    _text = text;
    _canvasGroup = canvasGroup;
    _appearTime = appearTime;
}

void TutorialText::Awake() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) Extensions::CanvasGroupExtension::Set(*group, 0.0f, false, false);
    ChangeText(std::string());
}

void TutorialText::OnEnable() { _textChanged = TutorialElement::OnChangeText.Connect(this, &TutorialText::ChangeText); }

void TutorialText::OnDisable() { _textChanged.Disconnect(); }

void TutorialText::ChangeText(const std::string& text) {
    if (Engine::UI::Text* label = _text.Get()) label->SetText(text);
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    // Set before the group check, so IsShown follows the text even without a canvas group.
    _shown = !IsBlank(text);
    if (!group) return;
    if (_shown) {
        Extensions::CanvasGroupExtension::Show(*group, _appearTime);
    } else {
        Extensions::CanvasGroupExtension::Hide(*group, 0.0f);
    }
}

} // namespace Gameplay::Tutorials
