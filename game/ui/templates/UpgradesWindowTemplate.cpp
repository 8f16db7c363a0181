/*
 * Builds the upgrades window as a tree of scene objects in code. BuildUpgradesWindow makes the
 * shared window frame, has BuildRow fill its panel with one row per index, and then adds the
 * window's view to the frame's root. Each row creates its pictures, labels, button and cover first
 * and hands their pointers to the row's view in one Parts value. The window's view receives the
 * row views in the same top-to-bottom order.
 */
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"
#include "game/ui/UiBuild.h"
#include "game/ui/templates/WindowFrame.h"
#include "game/ui/templates/WindowTemplates.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"

namespace UI::Windows {

namespace {

using Engine::Vector2;
using namespace UI::Build;

constexpr Vector2 kPanelSize{1000.0f, 1580.0f};
constexpr Vector2 kRowSize{930.0f, 250.0f};
// Five rows and four gaps take 5 * 250 + 4 * 18 = 1322 units. With the 160 kept above them that is
// 1482 of the panel's 1580, so one more row of 268 would not fit without changing these sizes.
constexpr float kRowGap = 18.0f;
constexpr float kFirstRowTop = -160.0f;
constexpr int kRowCount = 5;

PlayerUpgradeElementView& BuildRow(Engine::World& world, Engine::Transform& parent, int index) {
    // Rows hang from the panel's top centre and step down by height plus gap, 268 units: index 0
    // is at -160, index 2 at -160 - 536 = -696.
    Engine::SceneObject& row = AddGroup(world, "Upgrade" + std::to_string(index), parent, {0.5f, 1.0f},
                                        {0.0f, kFirstRowTop - static_cast<float>(index) * (kRowSize.y + kRowGap)}, kRowSize);
    Engine::UI::Image& back = AddPanel(row, Colors::PanelInner);
    Engine::Transform& at = row.GetTransform();

    Engine::SceneObject& iconBack = AddGroup(world, "IconBack", at, {0.0f, 0.5f}, {20.0f, 0.0f}, {200.0f, 200.0f});
    iconBack.AddComponent<Engine::UI::Image>().SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
    iconBack.GetComponent<Engine::UI::Image>()->SetColor({0.12f, 0.15f, 0.24f, 1.0f});
    // The disc is decoration only, so it is taken out of touch hit testing.
    iconBack.GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    // No sprite is set here; the image goes to the row's view through Parts, as do the labels,
    // whose texts below are only starting values.
    Engine::UI::Image& icon = AddPicture(world, "Icon", iconBack.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                         {168.0f, 168.0f}, nullptr);

    Engine::UI::Text& name = AddLabel(world, "Name", at, {0.0f, 1.0f}, {240.0f, -18.0f}, {420.0f, 64.0f}, "UPGRADE", 50,
                                      Colors::Title, Engine::UI::TextAnchor::MiddleLeft);
    name.SetBestFit(true);
    // The upper bound equals the label's own size of 50, so fitting only shrinks a long name, down
    // to 32 at the smallest. The description and the price follow the same pattern.
    name.SetBestFitSizes(32, 50);
    Engine::UI::Text& description = AddLabel(world, "Description", at, {0.0f, 0.5f}, {240.0f, -8.0f}, {400.0f, 90.0f},
                                             "", 34, Colors::Muted, Engine::UI::TextAnchor::MiddleLeft);
    description.SetBestFit(true);
    description.SetBestFitSizes(24, 34);
    Engine::UI::Text& level = AddLabel(world, "Level", at, {0.0f, 0.0f}, {240.0f, 16.0f}, {400.0f, 56.0f}, "Level 1", 40,
                                       Engine::Color::White, Engine::UI::TextAnchor::MiddleLeft);

    auto& button = AddMyButton(world, "UpgradeButton", at, "", {1.0f, 0.5f}, {-20.0f, 0.0f}, {250.0f, 170.0f},
                               Colors::GreenButton);
    // The cost icon and price are children of the button's "Face" object. The lookup is
    // dereferenced at once, so AddMyButton must keep creating a child with exactly that name.
    Engine::Transform& face = *button.GetTransform().Find("Face");
    Engine::UI::Image& costIcon = AddPicture(world, "CostIcon", face, {0.0f, 0.5f}, {14.0f, 0.0f}, {76.0f, 76.0f}, nullptr);
    Engine::UI::Text& cost = AddLabel(world, "Cost", face, {1.0f, 0.5f}, {-12.0f, 0.0f}, {128.0f, 90.0f}, "0", 56,
                                      Engine::Color::White, Engine::UI::TextAnchor::MiddleCenter);
    cost.SetBestFit(true);
    cost.SetBestFitSizes(30, 56);

    // The last level's price stays readable under the cover.
    Engine::SceneObject& cover = AddGroup(world, "MaxLevel", at, {1.0f, 0.5f}, {-20.0f, 0.0f}, {250.0f, 170.0f});
    AddPanel(cover, Colors::Cover);
    AddText(world, "Text", cover.GetTransform(), "MAX", 64, Colors::Title);
    // The cover has the button's anchor, offset and size, so the two must be changed together. It
    // starts hidden, and the view gets it as maxLevelCover.
    cover.SetActive(false);

    PlayerUpgradeElementView::Parts parts;
    parts.icon = &icon;
    parts.backImage = &back;
    parts.nameLabel = &name;
    parts.descriptionLabel = &description;
    parts.levelLabel = &level;
    parts.costIcon = &costIcon;
    parts.costLabel = &cost;
    parts.upgradeButton = &button;
    parts.maxLevelCover = &cover;
    parts.costLabelBlockColor = {1.0f, 0.32f, 0.28f, 1.0f};
    auto& view = row.AddComponent<PlayerUpgradeElementView>();
    view.Setup(parts);
    return view;
}

} // namespace

PlayerUpgradesView& WindowTemplates::BuildUpgradesWindow(Engine::World& world, Engine::Transform* parent) {
    // The frame, rows and view are all wired inside the callback, so SetWindowParts and SetRows
    // have both run by the time Construct returns.
    Engine::SceneObject& root = world.Construct([&](Engine::World& w) -> Engine::SceneObject& {
        WindowFrame frame = BuildWindowFrame(w, std::string(PlayerUpgradesView::kTemplateName), parent, "UPGRADES", kPanelSize);
        std::vector<PlayerUpgradeElementView*> rows;
        for (int i = 0; i < kRowCount; ++i) rows.push_back(&BuildRow(w, frame.panel->GetTransform(), i));
        auto& window = frame.root->AddComponent<PlayerUpgradesView>();
        window.SetWindowParts(frame.group, {frame.closeButton});
        window.SetRows(std::move(rows));
        return *frame.root;
    });
    // The lookup relies on the callback adding the view to the same root object it returns.
    return *root.GetComponent<PlayerUpgradesView>();
}

} // namespace UI::Windows
