/*
 * Turns the first star a player picks into one rating event, high or not high. Awake subscribes to
 * the close button and the stars that Setup stored, so Setup has to come first. A click then
 * reaches StarSelected, which drops the star subscriptions, redraws the row and raises the result.
 */
#include "game/ui/prompts/RateUsPopUp.h"

#include "engine/core/SceneObject.h"
#include "game/ui/MyButton.h"
#include "game/ui/prompts/RateUsStarElement.h"

namespace Zorvane::Scripts::RateUsPopUp {

void RateUsPopUp::Setup(const Parts& parts) {
    _content = parts.content;
    _closeButton = parts.closeButton;
    _starElements.clear();
    for (RateUsStarElement* star : parts.starElements) _starElements.emplace_back(star);
}

Engine::Transform& RateUsPopUp::ContentTransform() {
    Engine::SceneObject* content = _content.Get();
    // Without a panel the pop-up's own transform stands in, so the caller still gets a usable
    // reference.
    return content ? content->GetTransform() : GetTransform();
}

void RateUsPopUp::Awake() {
    if (UI::Buttons::MyButton* close = _closeButton.Get()) Listen(close->OnClick, [this] { OnClosed.Raise(); });
    for (const Engine::Ref<RateUsStarElement>& star : _starElements) {
        if (RateUsStarElement* element = star.Get()) {
            _starConnections.Add(element->OnSelected.Connect([this](RateUsStarElement& picked) { StarSelected(picked); }));
        }
    }
}

void RateUsPopUp::StarSelected(RateUsStarElement& selected) {
    _starConnections.DisconnectAll();
    for (const Engine::Ref<RateUsStarElement>& star : _starElements) {
        if (RateUsStarElement* element = star.Get()) element->Enable(false);
    }
    // Stars light in order up to the pick: the third gives position 2, below kFirstHighStar, and
    // the fourth gives 3. An empty slot still uses up its index.
    int position = -1;
    for (size_t index = 0; index < _starElements.size(); ++index) {
        RateUsStarElement* element = _starElements[index].Get();
        if (!element) continue;
        element->Enable(true);
        if (element == &selected) {
            position = static_cast<int>(index);
            break;
        }
    }
    // A star that is not one of ours lit them all and counts as not high.
    if (position >= kFirstHighStar) {
        OnRatedHigh.Raise();
    } else {
        OnRatedNotHigh.Raise();
    }
}

} // namespace Zorvane::Scripts::RateUsPopUp
