#pragma once
// The window an opening gate's show stands behind: the camera looks at the opened way while it is up,
// and its button closes it, which lets the show's camera go back to the character. It has no behaviour
// of its own beyond InGameWindow's; the window manager opens it for every gate that opens in play.
#include <string_view>

#include "game/ui/windows/InGameWindow.h"

namespace UI::Windows {

class LevelGatesWindow : public InGameWindow {
public:
    static constexpr std::string_view kTemplateName = "LevelGatesWindow";
    static constexpr char kTitle[] = "GATE OPEN";
    static constexpr char kMessage[] = "A NEW WAY IS OPEN";
    static constexpr char kButtonText[] = "GO ON";
};

} // namespace UI::Windows
