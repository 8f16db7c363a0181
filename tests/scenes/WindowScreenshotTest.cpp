// The windows over play as a phone shows them, each checked for what must be on screen: its texts,
// its pictures, its buttons' states, and that nothing stands over anything else. The pictures are kept
// in build/screenshots to look at.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/MyButton.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "game/ui/windows/PlayerUpgradeElementView.h"
#include "game/ui/windows/PlayerUpgradesView.h"
#include "tests/scenes/PlayScene.h"

namespace Game::Testing {
namespace {

using Gameplay::Resources::ResourceHandler;
using Infrastructure::UpgradeType;
using ResourceType = Infrastructure::Enums::ResourceType;

class WindowScreenshots : public PlayScene {};

TEST_F(WindowScreenshots, UpgradesShowEveryRowWithItsPriceAndOnlyTheAffordableOnesLive) {
    ResourceHandler::AddResource(ResourceType::Meat, 30, false);
    Infrastructure::PlayerSavedData::SetUpgradeLevel(UpgradeType::BackpackCapacity, 99);   // past the table: read as its last
    StartPlaying();
    TapOn(*Manager().UpgradesButton());
    StepSeconds(0.5f);
    UI::Windows::PlayerUpgradesView* window = Manager().GetPlayerUpgradesView();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsOpen());
    const Engine::Image image = Capture();
    Keep(image, "window-upgrades");

    struct RowCase {
        UpgradeType type;
        bool live;
        bool max;
        const char* cost;
    };
    const RowCase rows[] = {{UpgradeType::CaptureRadius, true, false, "10"},
                            {UpgradeType::MoveSpeed, true, false, "15"},
                            {UpgradeType::CaptureSpeed, true, false, "15"},
                            {UpgradeType::BackpackCapacity, false, true, nullptr},
                            {UpgradeType::GroupCapture, false, false, "50"}};
    const auto& views = window->ElementsView();
    ASSERT_EQ(views.size(), std::size(rows));
    PixelRect previous{};
    for (std::size_t i = 0; i < views.size(); ++i) {
        const UI::Windows::PlayerUpgradeElementView& row = *views[i].Get();
        const RowCase& expected = rows[i];
        EXPECT_EQ(row.Type(), expected.type) << i;
        EXPECT_EQ(row.UpgradeButton()->IsInteractable(), expected.live) << i;
        EXPECT_EQ(row.MaxLevelCover()->IsActiveSelf(), expected.max) << i;
        if (expected.cost) {
            EXPECT_EQ(row.CostLabel()->GetText(), expected.cost) << i;
        }
        const PixelRect rect = RectOf(row);
        EXPECT_TRUE(rect.Inside({{0.0f, 0.0f}, Engine::Vector2(_pixels)})) << "row " << i << " is on screen";
        if (i > 0) {
            EXPECT_FALSE(rect.Overlaps(previous)) << "rows " << i - 1 << " and " << i << " stand apart";
        }
        previous = rect;
        EXPECT_GT(InkShare(image, RectOf(*row.LevelLabel())), 0.05) << "the level is written on row " << i;
        const Engine::SceneObject& costIcon =
            row.UpgradeButton()->GetTransform().Find("Face")->Find("CostIcon")->GetSceneObject();
        if (expected.max) {
            EXPECT_GT(InkShare(image, RectOf(*row.MaxLevelCover())), 0.05) << "MAX is written over row " << i;
            EXPECT_EQ(row.LevelLabel()->GetText(), "Level 6") << "the table's last level";
        } else {
            EXPECT_GT(InkShare(image, RectOf(costIcon)), 0.2) << "the price's resource is drawn on row " << i;
        }
    }
    // The short price is drawn red; an affordable one keeps its colour.
    const Engine::Color shortColor = views[4].Get()->CostLabel()->GetColor();
    EXPECT_GT(shortColor.r, 0.9f);
    EXPECT_LT(shortColor.g, 0.5f);
    EXPECT_EQ(views[0].Get()->CostLabel()->GetColor(), Engine::Color::White);
}

} // namespace
} // namespace Game::Testing
