#pragma once
// Overrides the sizes a layout group reads from an element (otherwise its graphic's or its own
// group's preferred size), or keeps the element out of the layout. Negative values are unset.
#include "engine/core/Component.h"
#include "engine/ui/UiPartVersion.h"

namespace Engine::UI {

class LayoutElement : public Component {
public:
    bool GetIgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float GetMinWidth() const { return _minWidth; }
    void SetMinWidth(float width) { _minWidth = width; }
    float GetMinHeight() const { return _minHeight; }
    void SetMinHeight(float height) { _minHeight = height; }
    float GetPreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float GetPreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }
    // Shares of the space left over once every child has its preferred size.
    float GetFlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float weight) { _flexibleWidth = weight; }
    float GetFlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float weight) { _flexibleHeight = weight; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    UiPartVersion _partVersion;
};

} // namespace Engine::UI
