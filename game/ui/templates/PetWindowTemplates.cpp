/*
 * Builds the pet info, evolution result and freed-pet windows, and registers the builders of the
 * game's windows by name. The builders follow the same path: make a frame, fill its panel, collect
 * pointers to the changing parts, add the window component to the frame's root, then call
 * SetWindowParts and Setup. The last two windows share one layout through AddPresentation.
 * Positions count down from the panel's top, while buttons stand up from its bottom, so a change
 * of panel height moves the two groups apart or together.
 */
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"
#include "game/ui/UiBuild.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/templates/PetCardBuilder.h"
#include "game/ui/templates/WindowFrame.h"
#include "game/ui/templates/WindowTemplates.h"
#include "game/ui/windows/EvolutionCompleteWindow.h"
#include "game/ui/windows/LevelGatesWindow.h"
#include "game/ui/windows/PetCollectionWindow.h"
#include "game/ui/windows/PetInfoWindow.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "game/ui/windows/UnblockPetWindow.h"
#include "game/widgets/popups/PopUp.h"

namespace UI::Windows {

namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using namespace UI::Build;

const Engine::Color kPortraitBack{0.12f, 0.15f, 0.24f, 1.0f};

// The pet's picture on a round plate, `size` units, its top `top` units under the panel's top.
Engine::UI::Image& AddPortrait(Engine::World& world, Engine::Transform& panel, float top, float size) {
    // Takes top as a positive distance and turns it negative, because y grows upward from the
    // anchor.
    Engine::SceneObject& plate = AddGroup(world, "Portrait", panel, {0.5f, 1.0f}, {0.0f, -top}, {size, size});
    auto& back = plate.AddComponent<Engine::UI::Image>();
    back.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
    back.SetColor(kPortraitBack);
    back.SetRaycastTarget(false);
    // The picture is 0.92 of the plate, so a plate of 440 holds one of about 405 and shows a thin
    // rim. It has no sprite yet; the caller gets the image so that the window can set one.
    return AddPicture(world, "PetIcon", plate.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {size * 0.92f, size * 0.92f},
                      nullptr);
}

// A stat line centred at `y` under the panel's top: its icon and value.
Engine::UI::Text& AddStatLine(Engine::World& world, Engine::Transform& panel, std::string name, bool health, float y,
                              float width, int fontSize) {
    // The line is 90 high to hold an 80 unit icon. BuildStat fills it, so the width passed here
    // sets where the icon begins: a narrower line moves the icon closer to the middle.
    Engine::SceneObject& line = AddGroup(world, std::move(name), panel, {0.5f, 1.0f}, {0.0f, -y}, {width, 90.0f});
    Engine::SceneObject& value = BuildStat(world, "Stat", line.GetTransform(), health, 80.0f, fontSize);
    return *value.GetComponent<Engine::UI::Text>();
}

// What the evolution result and the freed-pet window show of a pet.
PetPresentation AddPresentation(Engine::World& world, Engine::Transform& panel) {
    PetPresentation parts;
    parts.petIcon = &AddPortrait(world, panel, 150.0f, 440.0f);
    parts.nameLabel = &AddLabel(world, "Name", panel, {0.5f, 1.0f}, {0.0f, -610.0f}, {760.0f, 90.0f}, "", 64, Engine::Color::White);
    parts.stars = BuildStars(world, panel, {0.5f, 1.0f}, {0.0f, -740.0f}, 76.0f);
    parts.damageLabel = &AddStatLine(world, panel, "Damage", false, 810.0f, 230.0f, 56);
    parts.healthLabel = &AddStatLine(world, panel, "Health", true, 910.0f, 230.0f, 56);
    return parts;
}

// The lower button takes 170 units, 70 above the bottom edge, so it begins 1300 - 240 = 1060 under
// the top. That is 60 below the health line, which ends at 1000.
constexpr Vector2 kPresentationPanel{900.0f, 1300.0f};

} // namespace

// Builds the window for one pet, with its picture, stats, stage bar and upgrade button. It keeps
// the frame's default close button, which goes to SetWindowParts, while the upgrade button reaches
// the window through Parts.
PetInfoWindow& WindowTemplates::BuildPetInfoWindow(Engine::World& world, Engine::Transform* parent) {
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        WindowFrame frame = BuildWindowFrame(w, std::string(PetInfoWindow::kTemplateName), parent, "PET", {1000.0f, 1560.0f});
        Engine::Transform& panel = frame.panel->GetTransform();
        PetInfoWindow::Parts parts;
        parts.nameLabel = frame.title;
        // The frame's title doubles as the pet's name, so "PET" is only a first text. Names differ
        // in length, and best fit picks a font size from 40 to 72 to suit.
        frame.title->SetBestFit(true);
        frame.title->SetBestFitSizes(40, 72);
        parts.petIcon = &AddPortrait(w, panel, 150.0f, 420.0f);
        parts.stars = BuildStars(w, panel, {0.5f, 1.0f}, {0.0f, -620.0f}, 70.0f);
        parts.levelLabel = &AddLabel(w, "Level", panel, {0.5f, 1.0f}, {0.0f, -670.0f}, {600.0f, 80.0f}, "Level 1", 60,
                                     Colors::Title);
        parts.damageLabel = &AddStatLine(w, panel, "Damage", false, 770.0f, 420.0f, 56);
        parts.healthLabel = &AddStatLine(w, panel, "Health", true, 870.0f, 420.0f, 56);

        // The stage bar with a marker on each stage: at its start, its middle and its end.
        Engine::SceneObject& bar = AddGroup(w, "StageBar", panel, {0.5f, 1.0f}, {0.0f, -1025.0f}, {760.0f, 40.0f});
        AddPanel(bar, Colors::BarBack);
        parts.levelProgressBar = &AddFill(w, bar.GetTransform(), {0.74f, 0.48f, 1.0f, 1.0f}, 6.0f);
        for (int marker = 0; marker < 3; ++marker) {
            // The index becomes a fraction of the bar: 0, 0.5 and 1. Used as the anchor on a bar
            // of 760 units, it puts the markers' centres at 0, 380 and 760.
            const float x = static_cast<float>(marker) * 0.5f;
            Engine::SceneObject& at = world.CreateObject("Marker" + std::to_string(marker), &bar.GetTransform());
            Place(at, {x, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}).SetPivot({0.5f, 0.5f});
            PetInfoWindow::ProgressBarElement element;
            // The two pictures of a marker lie in the same place with the same size, and both are
            // handed over so that the window can choose between them.
            element.blockedImage = &AddPicture(w, "Blocked", at.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}, nullptr);
            element.openImage = &AddPicture(w, "Open", at.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}, nullptr);
            for (Engine::UI::Image* image : {element.blockedImage, element.openImage}) {
                RectTransform::Of(image->GetSceneObject()).SetPivot({0.5f, 0.5f});
            }
            element.levelLabel = &AddLabel(w, "Label", at.GetTransform(), {0.5f, 0.0f}, {0.0f, -50.0f}, {200.0f, 56.0f},
                                           "LVL.1", 38, Engine::Color::White);
            // With the pivot at its top edge the label hangs down from its point, 50 units below
            // the marker's bottom, and stays clear of the picture.
            RectTransform::Of(element.levelLabel->GetSceneObject()).SetPivot({0.5f, 1.0f});
            // Stored in order from the start of the bar to its end, so the index in the list is
            // also the stage position.
            parts.stageMarkers.push_back(element);
        }

        // The caption is left empty because the button shows three parts of its own: the action
        // above, and the cost's icon and amount below.
        auto& button = AddMyButton(w, "UpgradeButton", panel, "", {0.5f, 0.0f}, {0.0f, 70.0f}, {600.0f, 220.0f},
                                   Colors::GreenButton);
        Engine::Transform& face = *button.GetTransform().Find("Face");
        parts.upgradeButton = &button;
        parts.actionLabel = &AddLabel(w, "Action", face, {0.5f, 1.0f}, {0.0f, -16.0f}, {560.0f, 90.0f}, "LEVEL UP", 64,
                                      Colors::ButtonText);
        parts.costIcon = &AddPicture(w, "CostIcon", face, {0.5f, 0.0f}, {-80.0f, 18.0f}, {80.0f, 80.0f}, nullptr);
        // The icon covers -120 to -40 around the middle and this label -40 to 160. Aligned to the
        // left, the amount begins right beside the icon whatever its length.
        parts.costLabel = &AddLabel(w, "Cost", face, {0.5f, 0.0f}, {60.0f, 14.0f}, {200.0f, 90.0f}, "0", 60,
                                    Engine::Color::White, Engine::UI::TextAnchor::MiddleLeft);
        // Has the same anchor, offset and size as the upgrade button and is created after it, so
        // it covers the button exactly when shown. Move or resize the two together.
        Engine::SceneObject& cover = AddGroup(w, "NoUpgrade", panel, {0.5f, 0.0f}, {0.0f, 70.0f}, {600.0f, 220.0f});
        AddPanel(cover, Colors::Cover, true);
        AddText(w, "Text", cover.GetTransform(), "MAX LEVEL", 64, Colors::Title);
        cover.SetActive(false);
        parts.noUpgradeCover = &cover;
        parts.animateOffset = Engine::Vector3(0.0f);

        auto& window = frame.root->AddComponent<PetInfoWindow>();
        window.SetWindowParts(frame.group, {frame.closeButton});
        window.Setup(parts);
        return *frame.root;
    });
    return *root.GetComponent<PetInfoWindow>();
}

// Shows the pet after it has evolved, using the shared column. The frame is asked for without its
// optional part, and the continue button takes the place that the close button has in the pet info
// window.
EvolutionCompleteWindow& WindowTemplates::BuildEvolutionCompleteWindow(Engine::World& world, Engine::Transform* parent) {
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        WindowFrame frame = BuildWindowFrame(w, std::string(EvolutionCompleteWindow::kTemplateName), parent, "EVOLVED!",
                                             kPresentationPanel, false);
        Engine::Transform& panel = frame.panel->GetTransform();
        PetPresentation parts = AddPresentation(w, panel);
        auto& button = AddMyButton(w, "ContinueButton", panel, "GREAT!", {0.5f, 0.0f}, {0.0f, 70.0f}, {560.0f, 170.0f},
                                   Colors::Button, 60);
        auto& window = frame.root->AddComponent<EvolutionCompleteWindow>();
        window.SetWindowParts(frame.group, {&button});
        window.Setup(parts);
        return *frame.root;
    });
    return *root.GetComponent<EvolutionCompleteWindow>();
}

// Uses the same panel and column as the evolution window, but also gives the window the text on
// its button, so the wording can change from the first one, kToTeamText.
UnblockPetWindow& WindowTemplates::BuildUnblockPetWindow(Engine::World& world, Engine::Transform* parent) {
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        WindowFrame frame = BuildWindowFrame(w, std::string(UnblockPetWindow::kTemplateName), parent, "NEW PET!",
                                             kPresentationPanel, false);
        Engine::Transform& panel = frame.panel->GetTransform();
        PetPresentation parts = AddPresentation(w, panel);
        auto& button = AddMyButton(w, "AddButton", panel, UnblockPetWindow::kToTeamText, {0.5f, 0.0f}, {0.0f, 70.0f},
                                   {640.0f, 170.0f}, Colors::Button, 56);
        auto& window = frame.root->AddComponent<UnblockPetWindow>();
        window.SetWindowParts(frame.group, {&button});
        // The text is reached by the child names "Face" and "Label" that AddMyButton gives;
        // renaming either one there breaks this lookup.
        window.Setup(parts, button.GetTransform().Find("Face")->Find("Label")->GetSceneObject().GetComponent<Engine::UI::Text>());
        return *frame.root;
    });
    return *root.GetComponent<UnblockPetWindow>();
}

// Connects template names with their builders and then lets the collection and the pop-ups add
// their own. GameHudTemplate::RegisterTemplates calls this before it adds the team element.
void WindowTemplates::RegisterTemplates() {
    // Wraps a builder in the form that Register takes. The builders return their own window type,
    // so the wrapper calls GetSceneObject to give back the plain object, and it passes a null
    // parent because a template stands outside the window tree. The function pointer is captured
    // by value, so it outlives this call.
    const auto reg = [](std::string_view name, auto build) {
        Engine::Templates::Register(std::string(name), [build](Engine::World& world) -> Engine::SceneObject& {
            return build(world, nullptr).GetSceneObject();
        });
    };
    // A new window needs a line here with its kTemplateName and a builder that takes the world and
    // a parent.
    reg(PlayerUpgradesView::kTemplateName, &WindowTemplates::BuildUpgradesWindow);
    reg(PetCollectionWindow::kTemplateName, &WindowTemplates::BuildCollectionWindow);
    reg(PetInfoWindow::kTemplateName, &WindowTemplates::BuildPetInfoWindow);
    reg(EvolutionCompleteWindow::kTemplateName, &WindowTemplates::BuildEvolutionCompleteWindow);
    reg(UnblockPetWindow::kTemplateName, &WindowTemplates::BuildUnblockPetWindow);
    reg(LevelGatesWindow::kTemplateName, &WindowTemplates::BuildLevelGatesWindow);
    RegisterCollectionTemplates();
    PopUps::RegisterPopUpTemplates();
}

} // namespace UI::Windows
