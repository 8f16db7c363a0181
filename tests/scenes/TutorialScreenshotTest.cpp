// The first level's tutorial as a new player sees it, drawn offscreen and checked for what must be on
// screen: the hand dragging over the joystick with the first hint, and the darkened screen with its one
// hole over the UPGRADES button. The pictures are kept in build/screenshots to look at.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/input/TouchControls.h"
#include "game/player/input/TouchInput.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialElement.h"
#include "game/tutorials/TutorialText.h"
#include "game/tutorials/pointers/BlackoutDemonstrator.h"
#include "game/tutorials/pointers/HandUI.h"
#include "game/tutorials/pointers/ImageDemonstratorWithBlackout.h"
#include "game/ui/GameWindowsManager.h"
#include "game/ui/buttons/InGameWindowButton.h"
#include "tests/scenes/PlayScene.h"

namespace Game::Testing {
namespace {

using Engine::Image;
using Engine::Vector2;
using Gameplay::Tutorials::HandUI;
using Gameplay::Tutorials::Tutorial;

double MeanBrightness(const Image& image, const PixelRect& rect) {
    long long sum = 0;
    int all = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const auto pixel = image.At(x, y);
            sum += pixel[0] + pixel[1] + pixel[2];
            ++all;
        }
    }
    return all ? static_cast<double>(sum) / (3.0 * all) : 0.0;
}

PixelRect Around(Vector2 centre, float half) { return {centre - Vector2(half), centre + Vector2(half)}; }

class TutorialScreenshots : public PlayScene {
protected:
    // A first start: the tutorial from its beginning.
    void PrepareStore() override { Engine::PlayerPrefs::SetInt("TutorialCompleted", 0); }

    Tutorial* Runner() const { return _world->FindFirstObjectOfType<Tutorial>(); }
    std::string CurrentStep() const {
        const Tutorial* tutorial = Runner();
        const auto* step = tutorial ? tutorial->CurrentElement() : nullptr;
        return step ? step->GetName() : "";
    }
    PixelRect HintPanel() const {
        return RectOf(*_world->FindFirstObjectOfType<Gameplay::Tutorials::TutorialText>());
    }
    // Steps until the hand has faded in at a point of its loop.
    bool UntilHandShown(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Step();
            const HandUI* hand = HandUI::Instance();
            if (hand && hand->HandCanvas() && hand->HandCanvas()->GetAlpha() > 0.99f) return true;
        }
        return false;
    }
};

TEST_F(TutorialScreenshots, TheFirstStepDragsTheHandOverTheJoystickUnderItsHint) {
    StartPlaying();
    ASSERT_TRUE(UntilHandShown(3.0f)) << "the hand appears";
    EXPECT_EQ(CurrentStep(), "Move");
    const Image image = Capture();
    Keep(image, "tutorial-move");

    const HandUI& hand = *HandUI::Instance();
    const Vector2 fingertip(hand.GetTransform().GetPosition());
    // The joystick's ring rests at the lower middle of the screen, where a thumb comes down.
    const Infrastructure::JoystickLook look;
    const float scale = static_cast<float>(_pixels.x) / Infrastructure::TouchControls::kReferenceResolution.x;
    EXPECT_LT(Engine::Distance(fingertip, look.ringPosition * scale), look.ringSize * scale * 0.5f)
        << "the hand starts its drag over the joystick, at " << fingertip.x << ", " << fingertip.y;
    EXPECT_GT(WhiteShare(image, RectOf(*hand.HandImage())), 0.15) << "the white hand is drawn";

    const PixelRect hint = HintPanel();
    EXPECT_GT(hint.min.y, 0.5f * _pixels.y) << "the hint stands in the upper half, clear of the joystick";
    EXPECT_GT(hint.min.y, 0.65f * _pixels.y) << "and clear of the middle, where the character walks";
    EXPECT_GT(InkShare(image, hint), 0.05) << "its text is drawn";
    const auto* label = _world->FindFirstObjectOfType<Gameplay::Tutorials::TutorialText>()->GetSceneObject().GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "DRAG ANYWHERE TO WALK");
}

// A save that has come as far as the upgrades.
class UpgradesStep : public TutorialScreenshots {
protected:
    void PrepareStore() override {
        TutorialScreenshots::PrepareStore();
        Engine::PlayerPrefs::SetInt("CurrentTutorialGroup", 9);
    }
};

TEST_F(UpgradesStep, TheScreenDarkensAroundTheUpgradesButtonWhichStillTakesTheTap) {
    Step(5);
    const Image before = Capture();
    StartPlaying();
    ASSERT_TRUE(UntilHandShown(3.0f));
    EXPECT_EQ(CurrentStep(), "OpenUpgrades");
    const Image image = Capture();
    Keep(image, "tutorial-upgrades-hole");

    const auto* overlay = Gameplay::Tutorials::BlackoutDemonstrator::Existing();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->IsShown());
    ASSERT_EQ(overlay->Masks().size(), 1u);
    const PixelRect button = RectOf(*Manager().UpgradesButton());
    const Vector2 centre = button.Centre();
    const float width = button.max.x - button.min.x;

    // Inside the hole the button looks as it did; a button's width to its left, the screen is dark.
    const PixelRect inside = Around(centre, width * 0.2f);
    const PixelRect outside = Around(centre - Vector2(width * 1.6f, 0.0f), width * 0.2f);
    EXPECT_NEAR(MeanBrightness(image, inside), MeanBrightness(before, inside), 25.0) << "the hole shows the button";
    EXPECT_LT(MeanBrightness(image, outside), 0.5 * MeanBrightness(before, outside)) << "the rest is darkened";
    EXPECT_LT(MeanBrightness(image, Around(Vector2(_pixels) * 0.5f, 40.0f)), 60.0) << "the middle of the screen too";
    EXPECT_GT(InkShare(image, HintPanel()), 0.05) << "the hint reads over the darkness";
    EXPECT_LT(Engine::Distance(Vector2(HandUI::Instance()->GetTransform().GetPosition()), centre), width)
        << "the hand taps the button";
    EXPECT_FALSE(Infrastructure::TouchInput::Active()) << "the joystick waits meanwhile";

    TapOn(*Manager().UpgradesButton());
    StepSeconds(1.0f);
    EXPECT_EQ(CurrentStep(), "BuyAnUpgrade") << "the tap went through the hole";
    EXPECT_TRUE(Infrastructure::TouchInput::Active()) << "control comes back with the step";
    Keep(Capture(), "tutorial-upgrades-window");
}

} // namespace
} // namespace Game::Testing
