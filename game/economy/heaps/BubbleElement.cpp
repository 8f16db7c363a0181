/*
 * Shows a kind's icon beside a current and a maximum number. Init, SetMax and SetCurrent store
 * their values and end in Refresh, which rewrites the label, so text written through SetText lasts
 * only until the next of these calls.
 */
#include "game/economy/heaps/BubbleElement.h"

#include <charconv>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceData.h"
#include "game/economy/views/ResourceIcon.h"

namespace Gameplay::Heaps {

void BubbleElement::Setup(const Parts& parts) {
    _image = parts.image;
    _text = parts.text;
}

void BubbleElement::Init(const RequirementItem& item) {
    _data = item;
    _max = item.Count;
    _current = 0;
    if (Engine::UI::Image* image = _image.Get(); image && item.Data) {
        image->SetSprite(&UI::ResourcesView::ResourceIconOf(*item.Data));
        image->SetColor(UI::ResourcesView::ResourceIconColorOf(item.Data->Type()));
    }
    Refresh();
}

void BubbleElement::SetMax(int max) {
    _max = max;
    Refresh();
}

void BubbleElement::SetCurrent(int current) {
    _current = current;
    Refresh();
}

void BubbleElement::SetText(std::string_view text) {
    if (Engine::UI::Text* label = _text.Get()) label->SetText(text);
}

void BubbleElement::Refresh() {
    GetSceneObject().SetActive(_max > 0);
    // Written in place: a heap refreshes its bubble on every arrival, which must not allocate.
    char buffer[32];
    // An int takes at most 11 characters, sign included, so the first number fits its 14. After
    // the slash at least 20 of the 32 remain for the second.
    char* end = std::to_chars(buffer, buffer + 14, _current).ptr;
    *end++ = '/';
    end = std::to_chars(end, buffer + sizeof(buffer), _max).ptr;
    SetText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

} // namespace Gameplay::Heaps
