/*
 * Passes sprites, text and tint to UI parts that may be absent. Setup has to come first, because
 * the other methods reach their parts through the references it stores and do nothing where one is
 * empty.
 */
#include "game/economy/buildings/UpgradeBubble.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gameplay::Objects {

void UpgradeBubble::Setup(const Parts& parts) {
    _image = parts.image;
    _header = parts.header;
    _icon = parts.icon;
    _text = parts.text;
    _canvasGroup = parts.canvasGroup;
}

void UpgradeBubble::SetData(const Engine::UI::Sprite* image, std::string_view header, const Engine::UI::Sprite* icon,
                            std::string_view text) {
    if (Engine::UI::Image* picture = _image.Get()) {
        picture->GetSceneObject().SetActive(image != nullptr);
        picture->SetSprite(image);
    }
    if (Engine::UI::Text* title = _header.Get()) title->SetText(header);
    if (Engine::UI::Image* mark = _icon.Get(); mark && icon) mark->SetSprite(icon);
    if (Engine::UI::Text* label = _text.Get()) {
        label->GetSceneObject().SetActive(!text.empty());
        label->SetText(text);
    }
}

// Leaves the label's visibility alone, unlike SetData: a label hidden there by an empty text stays
// hidden after this call.
void UpgradeBubble::SetText(std::string_view text) {
    if (Engine::UI::Text* label = _text.Get()) label->SetText(text);
}

void UpgradeBubble::SetIconColor(Engine::Color color) {
    if (Engine::UI::Image* mark = _icon.Get()) mark->SetColor(color);
}

void UpgradeBubble::Show(bool show) {
    // Only the opacity changes and the scene objects stay active, so text and icon can still be
    // updated while the sign is invisible.
    if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(show ? 1.0f : 0.0f);
}

} // namespace Gameplay::Objects
