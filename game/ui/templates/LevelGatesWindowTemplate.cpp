/*
 * Builds the level gates window inside a common window frame: a message, one button, and the
 * LevelGatesWindow component that ties them together, with the object's name and the texts taken
 * from that class.
 */
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/ui/MyButton.h"
#include "game/ui/UiBuild.h"
#include "game/ui/templates/WindowFrame.h"
#include "game/ui/templates/WindowTemplates.h"
#include "game/ui/windows/LevelGatesWindow.h"

namespace UI::Windows {

using namespace UI::Build;

LevelGatesWindow& WindowTemplates::BuildLevelGatesWindow(Engine::World& world, Engine::Transform* parent) {
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        WindowFrame frame = BuildWindowFrame(w, std::string(LevelGatesWindow::kTemplateName), parent, LevelGatesWindow::kTitle,
                                             {860.0f, 620.0f}, false);
        Engine::Transform& panel = frame.panel->GetTransform();
        AddLabel(w, "Message", panel, {0.5f, 1.0f}, {0.0f, -250.0f}, {760.0f, 120.0f}, LevelGatesWindow::kMessage, 60,
                 Engine::Color::White);
        auto& button = AddMyButton(w, "GoOnButton", panel, LevelGatesWindow::kButtonText, {0.5f, 0.0f}, {0.0f, 70.0f},
                                   {560.0f, 160.0f}, Colors::GreenButton, 56);
        // The go-on button is passed where the pet info window passes its frame's close button, as
        // this frame is built with that option set to false. The component must be on the root,
        // because it is fetched from there below.
        frame.root->AddComponent<LevelGatesWindow>().SetWindowParts(frame.group, {&button});
        return *frame.root;
    });
    return *root.GetComponent<LevelGatesWindow>();
}

} // namespace UI::Windows
