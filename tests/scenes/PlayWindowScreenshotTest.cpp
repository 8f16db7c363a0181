// The play window as a phone shows it during a level: the level windows, the resource HUD and the touch
// controls over the test ground, drawn offscreen. The picture is kept in build/screenshots to look at.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AlienResource.h"
#include "game/economy/PetOwnerBackpack.h"
#include "game/economy/ResourceCost.h"
#include "game/economy/ResourceHandler.h"
#include "game/economy/views/BackpackView.h"
#include "game/economy/views/ResourceHud.h"
#include "game/economy/views/ResourceView.h"
#include "game/economy/views/ResourceViewElement.h"
#include "game/ui/ActionToPlay.h"
#include "game/ui/GameWindow.h"
#include "game/shell/SceneUITemplate.h"
#include "tests/scenes/GameView.h"
#include "tests/support/TestStore.h"

namespace Game::Testing {
namespace {

using Engine::Image;
using Engine::Vector2;
using Gameplay::Resources::ResourceHandler;
using ResourceType = Infrastructure::Enums::ResourceType;
using Pixel = std::array<std::uint8_t, 4>;

// Each colour channel has to be 226 or more; alpha is not looked at.
bool IsWhite(Pixel pixel) { return pixel[0] > 225 && pixel[1] > 225 && pixel[2] > 225; }
// From 0 for black to 765 for white.
int Brightness(Pixel pixel) { return pixel[0] + pixel[1] + pixel[2]; }

// Screen pixels of an interface element's rectangle, bottom-left origin like the picture's.
struct ScreenRect {
    Vector2 min;
    Vector2 max;
};

ScreenRect RectOf(Engine::SceneObject& object) {
    // Corner 0 is taken as the minimum and corner 2 as the maximum, without sorting. A flipped
    // element would give an empty rectangle, for which WhiteShare returns 0.
    const auto corners = Engine::UI::RectTransform::Of(object).GetWorldCorners();
    return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

// The share of near-white pixels in the rectangle: how much text is drawn there.
double WhiteShare(const Image& image, const ScreenRect& rect) {
    int white = 0;
    int all = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            // A rectangle partly off the picture is judged by its visible pixels alone, and one
            // wholly off it gives 0 instead of a division by zero.
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            white += IsWhite(image.At(x, y));
            ++all;
        }
    }
    return all ? static_cast<double>(white) / all : 0.0;
}

// Adds the level windows and the resource HUD to the world that GameView sets up, and ties the HUD
// to a backpack the fixture owns. The pointers are filled in by SetUp and are null before it.
class PlayWindow : public GameView {
protected:
    void SetUp() override {
        // The resource entries are static and outlive a world, so they are cleared first. The
        // amounts go in before any counter exists, and the first test expects to read them back as
        // 1234 and 56.
        ResourceHandler::ResetEntries();
        ResourceHandler::AddResource(ResourceType::Money, 1234, true);
        ResourceHandler::AddResource(ResourceType::Meat, 56, true);
        GameView::SetUp();
        // A fatal failure inside GameView::SetUp returns only from that function. Without this
        // check the code below would go on and use a world that may be null.
        if (HasFatalFailure()) return;

        // The HUD is instantiated by name further down, so its template has to be registered by
        // then.
        UI::ResourcesView::ResourceHud::RegisterTemplate();
        _sceneUI = &UI::SceneUITemplate::Build(*_world);
        _gameWindow = _world->FindFirstObjectOfType<UI::Windows::GameWindow>();
        Engine::SceneObject* hud = _world->Instantiate(UI::ResourcesView::ResourceHud::kTemplateName);
        ASSERT_NE(hud, nullptr);
        _hud = hud->GetComponent<UI::ResourcesView::ResourceHud>();
        _hud->Backpack().Init(_backpack);
        _gameWindow->Enable(true, 0.0f, 0.0f);
        // Play has started: the tap-to-play prompt is gone and touches reach the joystick.
        _world->FindFirstObjectOfType<UI::ActionToPlay>()->HideView();
        // One second of game time passes before a test takes its first picture.
        Step(60);
    }
    void TearDown() override {
        // The world goes first and the amounts after it, so the next test starts without them.
        GameView::TearDown();
        ResourceHandler::ResetEntries();
    }

    // The name must exist in the scene: the result is dereferenced without a check.
    Engine::SceneObject& Named(const char* name) const { return *_world->FindObjectByName(name); }
    Engine::UI::Text& TextUnder(const char* name) const {
        return *Named(name).GetComponentInChildren<Engine::UI::Text>();
    }

    ::Testing::TestStore _store;
    // Room for 10, the second number in the backpack's label.
    Gameplay::Resources::PetOwnerBackpack _backpack{10};
    UI::SceneUI* _sceneUI = nullptr;
    UI::Windows::GameWindow* _gameWindow = nullptr;
    UI::ResourcesView::ResourceHud* _hud = nullptr;
};

TEST_F(PlayWindow, TheLevelTitleCountersAndBackpackAreDrawnAndATouchShowsTheJoystick) {
    UI::ResourcesView::ResourceView& counters = _hud->Counters();
    ASSERT_NE(counters.TryGetElement(ResourceType::Money), nullptr);
    // Taken before the touch, because it is also the picture the touched one is compared with
    // below.
    const Image image = Capture();
    Keep(image, "play-window");

    Engine::UI::Text& title = TextUnder("LevelTitle");
    EXPECT_EQ(title.GetText(), "LEVEL 1");
    // The text check above would hold for a hidden label too, so the picture is asked as well. In
    // a rectangle of 200 × 40 pixels, more than 240 of the 8000 must be near white.
    EXPECT_GT(WhiteShare(image, RectOf(title.GetSceneObject())), 0.03) << "the level title is drawn";

    struct CounterCase {
        ResourceType type;
        const char* text;
    };
    for (const CounterCase counter : {CounterCase{ResourceType::Money, "1234"}, CounterCase{ResourceType::Meat, "56"}}) {
        const UI::ResourcesView::ResourceViewElement& element = *counters.TryGetElement(counter.type);
        EXPECT_EQ(element.CountText()->GetText(), counter.text);
        EXPECT_GT(WhiteShare(image, RectOf(element.CountText()->GetSceneObject())), 0.006) << counter.text;
    }

    Engine::UI::Text& backpack = TextUnder("BackpackView");
    EXPECT_EQ(backpack.GetText(), "BACKPACK (0 / 10)");
    EXPECT_GT(WhiteShare(image, RectOf(backpack.GetSceneObject())), 0.03) << "the backpack counter is drawn";

    // Halfway across the 540 pixel width and 250 pixels up from the bottom. Touches and pictures
    // share this origin, so the same numbers pick the pixel to read.
    const Vector2 finger{270.0f, 250.0f};
    Touch(Engine::InputEventType::PointerDown, finger);
    const Image touched = Capture();
    Keep(touched, "play-window-touched");
    const Pixel knob = touched.At(static_cast<int>(finger.x), static_cast<int>(finger.y));
    // More than 645 of 765, an average above 215 per channel.
    EXPECT_GT(Brightness(knob), 3 * 215) << "the joystick's knob under the finger";
    // The same pixel, (315, 250), is read from both pictures, so the ground's own colour doesn't
    // matter: it only has to be more than 40 darker once the finger is down.
    EXPECT_LT(Brightness(touched.At(static_cast<int>(finger.x + 45.0f), static_cast<int>(finger.y))),
              Brightness(image.At(static_cast<int>(finger.x + 45.0f), static_cast<int>(finger.y))) - 40)
        << "its dark disc around the knob";
}

TEST_F(PlayWindow, AFullBackpackShowsItsFillItsPayoutAndTheNoSpaceAlert) {
    auto& body = _world->CreateObject("Alien Body").AddComponent<Gameplay::Resources::AlienResource>();
    // A body of size 10 fills the backpack of 10 exactly, and its 7 meat is the payout read below.
    body.Init(10, std::vector<Gameplay::Resources::ResourceCost>{{ResourceType::Meat, 7}});
    _backpack.GetAlienResource(body);
    // The alert is called up directly; nothing here tries to overfill the backpack.
    _hud->Backpack().ShowAlert();
    Step(40);
    const Image image = Capture();
    Keep(image, "play-window-backpack-full");

    EXPECT_EQ(TextUnder("BackpackView").GetText(), "BACKPACK (10 / 10)");
    Engine::Transform& panel = Named("BackpackView").GetTransform();
    // The bar is filled with the backpack's warm yellow at both ends.
    const ScreenRect bar = RectOf(panel.Find("ProgressBar")->GetSceneObject());
    // Samples at 5 % and 95 % of the width, halfway up: on a bar from x = 100 to 300 these are 110
    // and 290. The right one is yellow only if the fill reaches almost to the end.
    for (const float along : {0.05f, 0.95f}) {
        const Pixel pixel = image.At(static_cast<int>(bar.min.x + (bar.max.x - bar.min.x) * along),
                                     static_cast<int>((bar.min.y + bar.max.y) * 0.5f));
        EXPECT_GT(pixel[0], 200) << along;
        EXPECT_LT(pixel[2], 120) << along;
    }
    Engine::SceneObject& payout = panel.Find("Resources")->GetSceneObject();
    ASSERT_TRUE(payout.IsActiveInHierarchy());
    EXPECT_EQ(payout.GetComponentInChildren<Engine::UI::Text>()->GetText(), "7");
    // The rectangle is that of the whole payout and not of its text alone, so a small share is
    // enough.
    EXPECT_GT(WhiteShare(image, RectOf(payout)), 0.001) << "the payout's amount is drawn";
    // The alert is drawn in red under the payout.
    const ScreenRect alert = RectOf(panel.Find("NoSpaceLabel")->GetSceneObject());
    int red = 0;
    for (int y = static_cast<int>(alert.min.y); y < static_cast<int>(alert.max.y); ++y) {
        for (int x = static_cast<int>(alert.min.x); x < static_cast<int>(alert.max.x); ++x) {
            const Pixel pixel = image.At(x, y);
            // The limits on green and blue keep out white and yellow, which are also strong in
            // red.
            red += pixel[0] > 200 && pixel[1] < 140 && pixel[2] < 140;
        }
    }
    EXPECT_GT(red, 200) << "the no-space alert is shown";
}

} // namespace
} // namespace Game::Testing
