/*
 * Builds the pets window and registers the four templates for what fills its grids: collection
 * card, team card, cell and plug. The window gets the template names as strings in its Parts, and
 * the same constants serve as registration keys, so the two sides stay matched.
 * RegisterCollectionTemplates therefore has to run before the window creates items by name. The
 * upper half holds the team grid; the lower half holds two views in the same place, the paged
 * collection and the replace view, which starts switched off.
 */
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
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
#include "game/ui/windows/PetCollectionCell.h"
#include "game/ui/windows/PetCollectionItem.h"
#include "game/ui/windows/PetCollectionWindow.h"

namespace UI::Windows {

namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using namespace UI::Build;

// Each name is used twice, as the key in RegisterCollectionTemplates and in the Parts of the
// window. Changing the constant changes both; a literal in either place could drift apart from the
// other.
constexpr std::string_view kCollectionCard = "PetCollectionItem";
constexpr std::string_view kTeamCard = "PetCollectionTeamItem";
constexpr std::string_view kCell = "PetCollectionCell";
constexpr std::string_view kPlug = "PetCollectionPlug";

constexpr Vector2 kPanelSize{1000.0f, 1660.0f};
// The grid areas in BuildCollectionWindow are sized by hand to fit these cells, so a change here
// needs new area sizes too.
constexpr Vector2 kTeamCellSize{290.0f, 330.0f};
constexpr Vector2 kCollectionCellSize{210.0f, 250.0f};
constexpr float kCollectionScale = 0.76f;
const Engine::Color kEmptyCell{0.30f, 0.36f, 0.54f, 1.0f};
const Engine::Color kLockedCell{0.36f, 0.37f, 0.43f, 1.0f};

// The column count is fixed, so children fill a row from the start and then wrap; the number of
// rows follows from the number of children. An incomplete row is centred below the full ones.
Engine::UI::GridLayoutGroup& AddGrid(Engine::SceneObject& area, Vector2 cellSize, Vector2 spacing, int columns) {
    auto& grid = area.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize(cellSize);
    grid.SetSpacing(spacing);
    grid.SetConstraint(Engine::UI::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    return grid;
}

// A button over the whole of its parent with a face of `face` colour.
Buttons::MyButton& AddLook(Engine::World& world, std::string name, Engine::Transform& parent, Engine::Color face,
                           std::string_view text, int fontSize) {
    // The position and the 100 by 100 size only satisfy the call: Stretch replaces them, and the
    // button takes the size of its parent.
    Engine::SceneObject& object = AddButtonObject(world, std::move(name), parent, text, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                  {100.0f, 100.0f}, face, fontSize);
    RectTransform::Of(object).Stretch();
    auto& button = object.AddComponent<Buttons::MyButton>();
    TieFace(button);
    return button;
}

// Lays three full-size buttons over each other, one for each state of a team cell: empty, for sale
// and locked. None is switched off here; all three go to PetCollectionCell.
Engine::SceneObject& BuildCell(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kCell));
        // The same constant sizes the team grid's cells, so a cell and a team card take up equal
        // room.
        RectTransform::Of(root).SetSizeDelta(kTeamCellSize);
        const Icons::GameIcons& icons = Icons::GameIcons::Default();

        Buttons::MyButton& empty = AddLook(w, "Unlocked", root.GetTransform(), kEmptyCell, "", 40);
        // The picture and label hang under the face, not the button, so they move with it. This
        // relies on AddButtonObject naming that child "Face"; the lookup result is used without a
        // null check.
        Engine::Transform& emptyFace = *empty.GetTransform().Find("Face");
        AddPicture(w, "Paw", emptyFace, {0.5f, 0.5f}, {0.0f, 30.0f}, {120.0f, 120.0f}, &icons.Get(Icons::GameIcon::Paw),
                   Engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
        AddLabel(w, "Label", emptyFace, {0.5f, 0.0f}, {0.0f, 30.0f}, {260.0f, 60.0f}, "EMPTY", 40, Colors::Muted);

        Buttons::MyButton& buy = AddLook(w, "AvailableToBuy", root.GetTransform(), Colors::GreenButton, "", 40);
        Engine::Transform& buyFace = *buy.GetTransform().Find("Face");
        AddLabel(w, "Label", buyFace, {0.5f, 1.0f}, {0.0f, -30.0f}, {260.0f, 70.0f}, "NEW CELL", 42, Colors::ButtonText);
        // Has no sprite yet, and the cost beside it starts as "0". Both are passed on as parts,
        // because what a cell costs is not known when the template is built.
        Engine::UI::Image& resource = AddPicture(w, "Resource", buyFace, {0.5f, 0.5f}, {-60.0f, -20.0f}, {90.0f, 90.0f}, nullptr);
        Engine::UI::Text& cost = AddLabel(w, "Cost", buyFace, {0.5f, 0.5f}, {50.0f, -20.0f}, {140.0f, 90.0f}, "0", 60,
                                          Engine::Color::White);
        // Lets a long cost shrink from size 60 down to 30 to stay within its 140 by 90 box.
        cost.SetBestFit(true);
        cost.SetBestFitSizes(30, 60);

        Buttons::MyButton& locked = AddLook(w, "Blocked", root.GetTransform(), kLockedCell, "", 40);
        AddPicture(w, "Lock", *locked.GetTransform().Find("Face"), {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f},
                   &Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Lock), Engine::Color(0.85f, 0.85f, 0.90f, 1.0f));

        PetCollectionCell::Parts parts;
        parts.resourceImage = &resource;
        parts.costLabel = &cost;
        parts.unlockedButton = &empty;
        parts.availableToBuyButton = &buy;
        parts.blockedButton = &locked;
        root.AddComponent<PetCollectionCell>().Setup(parts);
        return root;
    });
}

// Has the same locked look as the blocked state of a cell, but in the size of the collection grid,
// with a single button and no other states.
Engine::SceneObject& BuildPlug(Engine::World& world) {
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kPlug));
        RectTransform::Of(root).SetSizeDelta(kCollectionCellSize);
        Buttons::MyButton& button = AddLook(w, "Button", root.GetTransform(), kLockedCell, "", 40);
        AddPicture(w, "Lock", *button.GetTransform().Find("Face"), {0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f},
                   &Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Lock), Engine::Color(0.85f, 0.85f, 0.90f, 1.0f));
        root.AddComponent<PetCollectionPlug>().SetButton(&button);
        return root;
    });
}

// BuildPetCard returns the card's component, while a template must return a scene object, so this
// wraps the call and unwraps the result. Only the team card is built with canRemove set.
Engine::SceneObject& BuildCard(Engine::World& world, std::string_view name, bool canRemove, float scale) {
    return world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        return BuildPetCard(w, std::string(name), nullptr, canRemove, scale).GetSceneObject();
    });
}

} // namespace

// Returns the window component rather than its object. The parts are created first and the
// component last, so every pointer in Parts refers to a finished object.
PetCollectionWindow& WindowTemplates::BuildCollectionWindow(Engine::World& world, Engine::Transform* parent) {
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        WindowFrame frame = BuildWindowFrame(w, std::string(PetCollectionWindow::kTemplateName), parent, "PETS", kPanelSize);
        Engine::Transform& panel = frame.panel->GetTransform();

        AddLabel(w, "TeamTitle", panel, {0.0f, 1.0f}, {50.0f, -140.0f}, {600.0f, 60.0f}, "TEAM", 46, Colors::Muted,
                 Engine::UI::TextAnchor::MiddleLeft);
        // Sized to hold six cells exactly: three columns take 3 * 290 + 2 * 20 = 910 and two rows
        // take 2 * 330 + 20 = 680.
        Engine::SceneObject& upper = AddGroup(w, "TeamArea", panel, {0.5f, 1.0f}, {0.0f, -205.0f}, {910.0f, 680.0f});
        AddGrid(upper, kTeamCellSize, {20.0f, 20.0f}, 3);

        // The lower half: the collection, or the replace view while a collection pet is chosen.
        Engine::SceneObject& collectionView = AddGroup(w, "CollectionView", panel, {0.5f, 1.0f}, {0.0f, -900.0f}, {1000.0f, 740.0f});
        AddLabel(w, "CollectionTitle", collectionView.GetTransform(), {0.0f, 1.0f}, {50.0f, 0.0f}, {600.0f, 60.0f},
                 "COLLECTION", 46, Colors::Muted, Engine::UI::TextAnchor::MiddleLeft);
        // Four columns need 4 * 210 + 3 * 16 = 888 of the 890 width, and two rows need 2 * 250 +
        // 16 = 516 of the 520 height. A third row would run into the page buttons.
        Engine::SceneObject& lower = AddGroup(w, "CollectionArea", collectionView.GetTransform(), {0.5f, 1.0f},
                                              {0.0f, -70.0f}, {890.0f, 520.0f});
        AddGrid(lower, kCollectionCellSize, {16.0f, 16.0f}, 4);
        Buttons::MyButton& previous = AddMyButton(w, "PreviousPage", collectionView.GetTransform(), "<", {0.5f, 0.0f},
                                                  {-260.0f, 40.0f}, {150.0f, 110.0f}, Colors::BlueButton, 64);
        Buttons::MyButton& next = AddMyButton(w, "NextPage", collectionView.GetTransform(), ">", {0.5f, 0.0f},
                                              {260.0f, 40.0f}, {150.0f, 110.0f}, Colors::BlueButton, 64);
        // Sits between the page buttons: each button's inner edge is 185 from the centre and the
        // label reaches 150, which leaves 35 on either side.
        Engine::UI::Text& page = AddLabel(w, "Page", collectionView.GetTransform(), {0.5f, 0.0f}, {0.0f, 40.0f},
                                          {300.0f, 110.0f}, "1 / 1", 48, Engine::Color::White);

        // Has the same anchor, offset and size as the collection view, so the lower half does not
        // shift when one replaces the other. Move or resize both together.
        Engine::SceneObject& replaceView = AddGroup(w, "ReplaceView", panel, {0.5f, 1.0f}, {0.0f, -900.0f}, {1000.0f, 740.0f});
        // Built directly instead of by template, since the window has just one. The scale of 1.25
        // must match the factor in the size below, which comes to 362.5 by 412.5.
        PetCollectionItem& big = BuildPetCard(w, "BigItem", &replaceView.GetTransform(), false, 1.25f);
        Place(big.GetSceneObject(), {0.0f, 1.0f}, {60.0f, -20.0f}, {kTeamCellSize.x * 1.25f, kTeamCellSize.y * 1.25f});
        Engine::UI::Text& name = AddLabel(w, "Name", replaceView.GetTransform(), {1.0f, 1.0f}, {-40.0f, -40.0f},
                                          {480.0f, 90.0f}, "", 56, Colors::Title);
        name.SetBestFit(true);
        name.SetBestFitSizes(32, 56);
        AddLabel(w, "Hint", replaceView.GetTransform(), {1.0f, 1.0f}, {-40.0f, -150.0f}, {480.0f, 200.0f},
                 "Tap a team pet to swap it with this one", 42, Engine::Color::White);
        Buttons::MyButton& back = AddMyButton(w, "ReturnButton", replaceView.GetTransform(), "BACK", {1.0f, 1.0f},
                                              {-80.0f, -390.0f}, {400.0f, 140.0f}, Colors::Button, 52);
        // Switched off so that the window opens on the collection; left on, the replace view would
        // lie over it.
        replaceView.SetActive(false);

        auto& window = frame.root->AddComponent<PetCollectionWindow>();
        window.SetWindowParts(frame.group, {frame.closeButton});
        PetCollectionWindow::Parts parts;
        parts.lowerArea = &lower.GetTransform();
        parts.upperArea = &upper.GetTransform();
        parts.collectionView = &collectionView;
        parts.replaceView = &replaceView;
        parts.returnButton = &back;
        parts.bigItem = &big;
        parts.replaceNameLabel = &name;
        parts.itemTemplate = std::string(kCollectionCard);
        parts.teamItemTemplate = std::string(kTeamCard);
        parts.cellTemplate = std::string(kCell);
        parts.plugTemplate = std::string(kPlug);
        // Must equal what the collection grid shows at once, 4 columns by 2 rows. A larger number
        // would push items out of the area, a smaller one would leave places empty.
        parts.placesPerPage = 8;
        parts.previousPageButton = &previous;
        parts.nextPageButton = &next;
        parts.pageLabel = &page;
        window.Setup(parts);
        return *frame.root;
    });
    // The component was added to this same root inside the builder, so the lookup finds it.
    return *root.GetComponent<PetCollectionWindow>();
}

void RegisterCollectionTemplates() {
    Engine::Templates::Register(std::string(kCollectionCard), [](Engine::World& world) -> Engine::SceneObject& {
        // Collection cards are built at 0.76 scale and without removal; team cards below use full
        // scale and allow it.
        return BuildCard(world, kCollectionCard, false, kCollectionScale);
    });
    Engine::Templates::Register(std::string(kTeamCard), [](Engine::World& world) -> Engine::SceneObject& {
        return BuildCard(world, kTeamCard, true, 1.0f);
    });
    Engine::Templates::Register(std::string(kCell), [](Engine::World& world) -> Engine::SceneObject& { return BuildCell(world); });
    Engine::Templates::Register(std::string(kPlug), [](Engine::World& world) -> Engine::SceneObject& { return BuildPlug(world); });
}

} // namespace UI::Windows
