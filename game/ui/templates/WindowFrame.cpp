/*
 * Builds the common skeleton of a pop-up: a stretched root with a canvas group, a dimmer, a
 * centred panel with its title and an optional close button. The returned WindowFrame only points
 * at these parts, so a window's builder can hang its content on the panel and its view on the
 * root.
 */
#include "game/ui/templates/WindowFrame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiBuild.h"

namespace UI::Build {

WindowFrame BuildWindowFrame(Engine::World& world, std::string name, Engine::Transform* parent, std::string_view title,
                             Engine::Vector2 panelSize, bool closeButton) {
    WindowFrame frame;
    frame.root = &world.CreateObject(std::move(name), parent);
    Engine::UI::RectTransform::Of(*frame.root).Stretch();
    frame.group = &frame.root->AddComponent<Engine::UI::CanvasGroup>();
    frame.group->SetAlpha(0.0f);
    frame.group->SetInteractable(false);
    // With zero alpha and both flags off, a fresh window is neither seen nor touched until its
    // group is switched on.
    frame.group->SetBlocksRaycasts(false);

    // Created before the panel, so it comes first among the root's children and the panel follows
    // it.
    Engine::SceneObject& dimmer = world.CreateObject("Dimmer", &frame.root->GetTransform());
    Engine::UI::RectTransform::Of(dimmer).Stretch(-400.0f);
    dimmer.AddComponent<Engine::UI::Image>().SetColor(Colors::Dimmer);

    frame.panel = &AddGroup(world, "Panel", frame.root->GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    Place(*frame.panel, {0.5f, 0.5f}, {0.0f, 0.0f}, panelSize);
    AddPanel(*frame.panel, Colors::Panel, true);
    // The title is 260 units narrower than the panel: a 1000-unit panel gives 740, leaving 130 on
    // each side.
    frame.title = &AddLabel(world, "Title", frame.panel->GetTransform(), {0.5f, 1.0f}, {0.0f, -30.0f},
                            {panelSize.x - 260.0f, 110.0f}, title, 72, Colors::Title);
    if (closeButton) frame.closeButton = &AddCloseButton(world, frame.panel->GetTransform());
    return frame;
}

} // namespace UI::Build
