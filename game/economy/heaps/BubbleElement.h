#pragma once
// One line of a counter bubble: a kind's icon and "{current}/{max}" beside it (or any text an area
// writes, such as the units it still needs). Hidden while its maximum is 0.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/heaps/Requirement.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Gameplay::Heaps {

class BubbleElement : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Image* image = nullptr;
        Engine::UI::Text* text = nullptr;
    };
    void Setup(const Parts& parts);

    // Shows the item's icon and "0/{count}".
    void Init(const RequirementItem& item);
    void SetMax(int max);        // 0 hides the element; keeps the current number
    void SetCurrent(int current);   // "{current}/{max}"
    void SetText(std::string_view text);   // any text instead of the two numbers

    const RequirementItem& Data() const { return _data; }
    int Max() const { return _max; }
    int Current() const { return _current; }
    const Engine::UI::Text* Text() const { return _text.Get(); }

private:
    void Refresh();

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Text> _text;
    RequirementItem _data;
    int _max = 0;
    int _current = 0;
};

} // namespace Gameplay::Heaps
