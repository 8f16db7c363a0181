#pragma once
// The sign above an upgrade area: an optional picture and header, the kind's icon and the units still to
// pay. Parts that are missing are skipped.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
struct Sprite;
class Text;
} // namespace Engine::UI

namespace Gameplay::Objects {

class UpgradeBubble : public Engine::Component {
public:
    struct Parts {
        Engine::UI::Image* image = nullptr;
        Engine::UI::Text* header = nullptr;
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Text* text = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;
    };
    void Setup(const Parts& parts);

    // The picture shows only when given, the text only when not empty; the icon changes only when given.
    void SetData(const Engine::UI::Sprite* image, std::string_view header, const Engine::UI::Sprite* icon,
                 std::string_view text);
    void SetText(std::string_view text);
    void SetIconColor(Engine::Color color);   // the tint of the white atlas shape
    void Show(bool show);   // fully visible or invisible at once

private:
    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::UI::Text> _header;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

} // namespace Gameplay::Objects
