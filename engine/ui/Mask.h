#pragma once
// Clips the children of its object to the shape of the object's graphic (where the sprite is
// opaque). Inverted, the children show only OUTSIDE the shape: the tutorial darkens the screen
// with a hole over what the player should look at. Masks nest: with each mask a child of the
// previous one, every inverted mask cuts another hole. Touches follow what is shown: a child is
// not hit outside a mask, nor inside an inverted mask's hole.
#include "engine/core/Component.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine::UI {

class Mask : public Component {
public:
    bool IsInverted() const { return _inverted; }
    void SetInverted(bool inverted) { _inverted = inverted; }
    // Whether the mask's own graphic is drawn too (inside itself). An inverted mask's graphic is
    // never drawn nor hit: it only cuts the hole.
    bool GetShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _inverted = false;
    bool _showMaskGraphic = true;
    UiPartVersion _partVersion;
};

} // namespace Engine::UI
