/*
 * Builds the play HUD out of scene objects and hands the finished pieces to the components that
 * run it. RegisterTemplates stores a builder for one team element under a name, and the team strip
 * is given that same name so that elements can be made later. Build makes a manager object with
 * two canvases under it, fills the HUD canvas with the strip, two window buttons and the level
 * view, then passes pointers to these to GameWindowsManager. The helpers share one pattern: create
 * the objects, collect their pointers, and call Setup last. Later siblings draw over earlier ones,
 * so creation order matters.
 */
#include "game/ui/templates/GameHudTemplate.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/MyButton.h"
#include "game/ui/UiBuild.h"
#include "game/ui/buttons/AvailableSignAnimation.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/templates/PetCardBuilder.h"
#include "game/ui/templates/WindowTemplates.h"
#include "game/ui/views/PetTeamElementView.h"
#include "game/ui/views/PetTeamNotificationAnimation.h"
#include "game/ui/views/PetTeamView.h"
#include "game/ui/views/PlayerLevelView.h"
#include "game/widgets/HideUIElement.h"

namespace UI {

namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using namespace UI::Build;

// The 170 unit plate hangs from the top and the 24 unit health bar stands at the bottom: 170 + 24
// = 194, which leaves a gap of 6 in the height of 200.
constexpr Vector2 kElementSize{170.0f, 200.0f};
const Engine::Color kPlate{0.10f, 0.13f, 0.22f, 0.88f};
const Engine::Color kHealthBack{0.0f, 0.0f, 0.0f, 0.55f};
const Engine::Color kHealthFill{0.40f, 0.88f, 0.35f, 1.0f};
// Deep enough under the white "12 / 100" to read at the usual contrast.
const Engine::Color kExperienceFill{0.16f, 0.40f, 0.86f, 1.0f};
const Engine::Color kExperienceBack{0.03f, 0.05f, 0.10f, 0.82f};

// A badge beside an element: a bouncing picture with a word under it.
Engine::SceneObject& AddBadge(Engine::World& world, std::string name, Engine::Transform& parent, const Engine::UI::Sprite& picture,
                              std::string_view word, Engine::Color wordColor) {
    // Anchored to the element's top right corner and pushed 118 units further right, so the badge
    // stands beside the plate and not on it. The picture takes 96 units from the top and the word
    // plate 48 from the bottom; in a height of 140 they overlap by 4.
    Engine::SceneObject& badge = AddGroup(world, std::move(name), parent, {1.0f, 1.0f}, {118.0f, -14.0f}, {130.0f, 140.0f});
    Engine::UI::Image& image = AddPicture(world, "Image", badge.GetTransform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {96.0f, 96.0f}, &picture);
    // The word on a dark plate, readable over any ground.
    Engine::SceneObject& plate = AddGroup(world, "Text", badge.GetTransform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {176.0f, 48.0f});
    AddPanel(plate, {0.06f, 0.08f, 0.14f, 0.85f});
    Engine::UI::Text& text = AddText(world, "Word", plate.GetTransform(), word, 32, wordColor);
    // The word stays on one line even if it is wider than its plate.
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    // The animation gets the word plate and the picture as separate objects, so it can treat them
    // apart.
    badge.AddComponent<Views::PetTeamNotificationAnimation>().Setup(&plate, &image.GetSceneObject(), {});
    // Starts hidden. The caller keeps the returned object and passes it to the element's view.
    badge.SetActive(false);
    return badge;
}

// Builds one pet's element with no parent, as a template: the pet's own picture is left empty and
// the two badges and the KO cover are switched off. PetTeamElementView receives pointers to the
// changing parts at the end, so a part added here must also go into Parts before the view can use
// it.
Engine::SceneObject& BuildTeamElement(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(GameHudTemplate::kTeamElementTemplate));
        // The strip's layout group does not control child sizes, so the size set here is the one
        // the element keeps.
        RectTransform::Of(root).SetSizeDelta(kElementSize);
        Engine::Transform& at = root.GetTransform();

        // A red frame around the plate that pulses while the pet runs low; under the plate, so only its rim shows.
        Engine::SceneObject& flash = AddGroup(w, "LowFlash", at, {0.5f, 1.0f}, {0.0f, 8.0f}, {186.0f, 186.0f});
        // Alpha 0 keeps the frame invisible until something raises it.
        Engine::UI::Image& flashImage = AddPanel(flash, {1.0f, 0.18f, 0.14f, 0.0f});
        Engine::SceneObject& plate = AddButtonObject(w, "InfoButton", at, "", {0.5f, 1.0f}, {0.0f, 0.0f}, {170.0f, 170.0f}, kPlate, 40);
        auto& info = plate.AddComponent<Buttons::MyButton>();
        TieFace(info);
        // Relies on AddButtonObject creating a child named "Face". The icon, stars and cover go
        // under it, so they belong to the button's face and not to its outer object.
        Engine::Transform& face = *plate.GetTransform().Find("Face");
        Engine::UI::Image& icon = AddPicture(w, "Icon", face, {0.5f, 0.5f}, {0.0f, 6.0f}, {150.0f, 150.0f}, nullptr);
        RectTransform::Of(icon.GetSceneObject()).SetPivot({0.5f, 0.5f});
        // The default count of 3 applies. With a size of 34 the step is 35.7, so the stars'
        // centres lie at -35.7, 0 and 35.7 from the middle of the face.
        std::vector<Engine::SceneObject*> stars = BuildStars(w, face, {0.5f, 0.0f}, {0.0f, 14.0f}, 34.0f);

        // Created after the icon and the stars and stretched over the face, so it darkens both
        // when it is shown.
        Engine::SceneObject& cover = w.CreateObject("DeathCover", &face);
        RectTransform::Of(cover).Stretch();
        Engine::UI::Image& coverImage = AddPanel(cover, {0.05f, 0.05f, 0.08f, 0.72f});
        AddText(w, "Text", cover.GetTransform(), "KO", 64, {1.0f, 0.45f, 0.40f, 1.0f});
        cover.SetActive(false);

        Engine::SceneObject& bar = AddGroup(w, "HealthBar", at, {0.5f, 0.0f}, {0.0f, 0.0f}, {166.0f, 24.0f});
        AddPanel(bar, kHealthBack);
        Engine::UI::Image& fill = AddFill(w, bar.GetTransform(), kHealthFill, 4.0f);
        fill.SetFillAmount(1.0f);

        const Icons::GameIcons& icons = Icons::GameIcons::Default();
        // Both badges take the same place beside the element, since AddBadge fixes the offset;
        // shown together, the later one would lie over the other.
        Engine::SceneObject& levelUp = AddBadge(w, "LevelUpBadge", at, icons.Get(Icons::GameIcon::LevelUp), "LEVEL UP",
                                                {0.55f, 1.0f, 0.45f, 1.0f});
        Engine::SceneObject& evolve = AddBadge(w, "EvolutionBadge", at, icons.Get(Icons::GameIcon::Evolve), "EVOLVE",
                                               {0.85f, 0.65f, 1.0f, 1.0f});

        Views::PetTeamElementView::Parts parts;
        parts.icon = &icon;
        parts.stars = std::move(stars);
        parts.deathCover = &coverImage;
        parts.healthFill = &fill;
        parts.lowFlash = &flashImage;
        parts.infoButton = &info;
        parts.levelUpBadge = &levelUp;
        parts.evolutionBadge = &evolve;
        // Setup comes after the whole tree exists, because Parts holds plain pointers into it. The
        // objects belong to the tree and must live as long as the view uses them.
        root.AddComponent<Views::PetTeamElementView>().Setup(parts);
        return root;
    });
}

// Makes the empty column for the team and the warning that goes with it. No element is created
// here: the view gets the column as parent and the template's name, so RegisterTemplates has to
// run before the first element is needed.
Views::PetTeamView& BuildTeamStrip(Engine::World& world, Engine::Transform& hud) {
    // Five elements fit: 5 * 200 plus 4 gaps of 14 is 1056, within the height of 1060. A larger
    // element or spacing needs a taller strip.
    Engine::SceneObject& strip = AddGroup(world, "PetTeamView", hud, {0.0f, 1.0f}, {24.0f, -700.0f}, {190.0f, 1060.0f});
    auto& layout = strip.AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout.SetSpacing(14.0f);
    layout.SetChildAlignment(Engine::UI::TextAnchor::UpperLeft);
    // With control and forced expansion both off, the group only places the elements in a column;
    // it neither resizes them nor spreads them over the free height.
    layout.SetControlChildWidth(false);
    layout.SetControlChildHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The last warning before every pet is lost: over the owner's level bar, on a dark plate.
    Engine::SceneObject& danger = AddGroup(world, "DangerWarning", hud, {0.5f, 0.0f}, {0.0f, 200.0f}, {860.0f, 90.0f});
    AddPanel(danger, {0.30f, 0.02f, 0.02f, 0.85f});
    AddText(world, "Text", danger.GetTransform(), "PETS IN DANGER! GO HOME TO HEAL", 44, {1.0f, 0.85f, 0.80f, 1.0f});
    auto& dangerGroup = danger.AddComponent<Engine::UI::CanvasGroup>();
    // The warning is only a notice, so its group lets touches through to what lies under it.
    dangerGroup.SetBlocksRaycasts(false);
    dangerGroup.SetInteractable(false);
    auto& view = strip.AddComponent<Views::PetTeamView>();
    view.Setup(&strip.GetTransform(), std::string(GameHudTemplate::kTeamElementTemplate), &dangerGroup);
    return view;
}

// A round HUD button with a picture, a word and a sign at its corner that hops while something can be bought.
Buttons::InGameWindowButton& BuildWindowButton(Engine::World& world, std::string name, Engine::Transform& hud, float y,
                                               const Engine::UI::Sprite& picture, std::string_view word, Engine::Color face) {
    // The button hangs from the top right corner, 24 units in from the edge; y is negative and
    // counts down from the top. The caption is empty because the picture and the word below take
    // its place.
    Engine::SceneObject& object = AddButtonObject(world, std::move(name), hud, "", {1.0f, 1.0f}, {-24.0f, y}, {200.0f, 200.0f},
                                                  face, 40);
    Engine::Transform& faceAt = *object.GetTransform().Find("Face");
    AddPicture(world, "Icon", faceAt, {0.5f, 1.0f}, {0.0f, -10.0f}, {130.0f, 130.0f}, &picture);
    AddLabel(world, "Label", faceAt, {0.5f, 0.0f}, {0.0f, 6.0f}, {200.0f, 52.0f}, word, 36, Colors::ButtonText)
        .SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    Engine::SceneObject& sign = AddGroup(world, "AvailableSign", object.GetTransform(), {0.0f, 1.0f}, {-14.0f, 20.0f}, {78.0f, 78.0f});
    // The pivot moves to the middle, so the offset above places the sign's centre: 14 units left
    // of the button's top left corner and 20 above it.
    RectTransform::Of(sign).SetPivot({0.5f, 0.5f});
    auto& signImage = sign.AddComponent<Engine::UI::Image>();
    signImage.SetSprite(&Icons::GameIcons::Default().Get(Icons::GameIcon::Alert));
    // The sign overlaps the button, so it must not take the touches meant for it.
    signImage.SetRaycastTarget(false);
    sign.AddComponent<Buttons::AvailableSignAnimation>();
    // Hidden at first; the button gets the object through SetAvailableSign.
    sign.SetActive(false);
    auto& button = object.AddComponent<Buttons::InGameWindowButton>();
    TieFace(button);
    button.SetAvailableSign(&sign);
    return button;
}

// Lays out the owner's level badge and experience bar, and gives the view its two texts and the
// fill. In a width of 720 the 620 unit bar starts at 100 while the badge reaches to 130, so 30
// units of the bar run under the badge. That is why the badge is created after the bar.
Views::PlayerLevelView& BuildLevelView(Engine::World& world, Engine::Transform& hud,
                                       std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> ownerConfig) {
    Engine::SceneObject& view = AddGroup(world, "PlayerLevelView", hud, {0.5f, 0.0f}, {0.0f, 40.0f}, {720.0f, 130.0f});
    Engine::SceneObject& bar = AddGroup(world, "ExperienceBar", view.GetTransform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {620.0f, 70.0f});
    AddPanel(bar, kExperienceBack);
    Engine::UI::Image& fill = AddFill(world, bar.GetTransform(), kExperienceFill, 6.0f);
    // Created after the fill so that the numbers stay readable on top of it.
    Engine::UI::Text& experience = AddText(world, "Experience", bar.GetTransform(), "0 / 100", 42, Engine::Color::White);

    Engine::SceneObject& badge = AddGroup(world, "LevelBadge", view.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
    auto& ring = badge.AddComponent<Engine::UI::Image>();
    ring.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
    ring.SetColor({0.98f, 0.74f, 0.18f, 1.0f});
    ring.SetRaycastTarget(false);
    Engine::SceneObject& inner = world.CreateObject("Inner", &badge.GetTransform());
    // The smaller dark circle, 9 units in from the edge, leaves only a ring of the gold one
    // visible.
    RectTransform::Of(inner).Stretch(9.0f);
    auto& innerImage = inner.AddComponent<Engine::UI::Image>();
    innerImage.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
    innerImage.SetColor({0.16f, 0.20f, 0.34f, 1.0f});
    innerImage.SetRaycastTarget(false);
    Engine::UI::Text& level = AddText(world, "Level", inner.GetTransform(), "1", 60, Engine::Color::White);

    auto& component = view.AddComponent<Views::PlayerLevelView>();
    // The texts and the fill are passed by position: level first, then experience. Swapping the
    // two texts would still compile, as both have the same type.
    component.Setup({&level, &experience, &fill}, std::move(ownerConfig));
    return component;
}

} // namespace

// Registers the window templates first, which brings in the pop-ups' too, and then the team
// element. Only a function is handed over here; the element is built when that function is given a
// world.
void GameHudTemplate::RegisterTemplates() {
    Windows::WindowTemplates::RegisterTemplates();
    Engine::Templates::Register(std::string(kTeamElementTemplate),
                                [](Engine::World& world) -> Engine::SceneObject& { return BuildTeamElement(world); });
}

// Creates the manager object, the HUD and windows canvases under it, and connects them in
// GameWindowsManager::Setup. Both shared pointers are moved on inside the lambda, so it must run
// just once and before Build returns. The result is a reference to a component that the scene tree
// holds, not one the caller owns.
Windows::GameWindowsManager& GameHudTemplate::Build(Engine::World& world,
                                                    std::shared_ptr<const Gameplay::Characters::PlayerUpgrades> upgrades,
                                                    std::shared_ptr<const Gameplay::Characters::PetOwnerConfig> ownerConfig) {
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& manager = w.CreateObject("GameWindowsManager");
        Engine::SceneObject& hud = AddOverlayCanvas(w, "GameHud", &manager.GetTransform(), kHudOrder);
        // Nothing of the HUD but its controls catches touches: the rest goes on to the joystick. Its content
        // has a group of its own, so capturing pictures can hide it while the windows hide the HUD itself.
        Engine::SceneObject& content = w.CreateObject("Content", &hud.GetTransform());
        RectTransform::Of(content).Stretch();
        content.AddComponent<Engine::UI::CanvasGroup>();
        content.AddComponent<HideUIElement>();
        Engine::Transform& at = content.GetTransform();
        Views::PetTeamView& team = BuildTeamStrip(w, at);
        const Icons::GameIcons& icons = Icons::GameIcons::Default();
        // The two buttons are 240 units apart (-610 and -850) and 200 high, which leaves a gap of
        // 40 between them.
        Buttons::InGameWindowButton& upgradesButton =
            BuildWindowButton(w, "UpgradesButton", at, -610.0f, icons.Get(Icons::GameIcon::LevelUp), "UPGRADES", Colors::Button);
        Buttons::InGameWindowButton& collectionButton =
            BuildWindowButton(w, "CollectionButton", at, -850.0f, icons.Get(Icons::GameIcon::Paw), "PETS", Colors::BlueButton);
        BuildLevelView(w, at, std::move(ownerConfig));

        // A sibling of the HUD canvas and not its child, so hiding the HUD's group does not hide
        // the windows. Its order of 15 against 13 puts it above the HUD.
        Engine::SceneObject& windows = AddOverlayCanvas(w, "GameWindows", &manager.GetTransform(), kWindowsOrder);

        Windows::GameWindowsManager::Parts parts;
        parts.gameWindowsParent = &windows.GetTransform();
        // This is the group on the HUD canvas itself, not the one on Content, so it has to be
        // there once AddOverlayCanvas returns.
        parts.mainHud = hud.GetComponent<Engine::UI::CanvasGroup>();
        parts.upgradesButton = &upgradesButton;
        parts.collectionButton = &collectionButton;
        parts.petTeamView = &team;
        manager.AddComponent<Windows::GameWindowsManager>().Setup(parts, std::move(upgrades), {});
        return manager;
    });
    // Construct gives back the object, so the component added in the lambda is fetched again here.
    return *root.GetComponent<Windows::GameWindowsManager>();
}

} // namespace UI
