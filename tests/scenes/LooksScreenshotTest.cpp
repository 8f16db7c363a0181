// What a new player must see, checked on the pictures of the first level: the start pets beside the
// owner, the freed pet framed by the cage's camera show, a HUD that keeps to a thin top band with
// readable text, and the cards and hints that stay off the bars and the middle of the screen. The
// pictures are kept in build/screenshots to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/views/BackpackView.h"
#include "game/economy/views/ResourceView.h"
#include "game/pets/Pet.h"
#include "game/pets/PetInfo.h"
#include "game/pets/cages/CaptivePet.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/camera/CameraProvider.h"
#include "game/ui/GameWindow.h"
#include "game/ui/MyButton.h"
#include "game/ui/views/PlayerLevelView.h"
#include "game/ui/prompts/MyPoliciesPopUp.h"
#include "tests/scenes/PlayScene.h"

namespace Game::Testing {
namespace {

using Engine::Image;
using Engine::Vector2;
using Engine::Vector3;
using Gameplay::Characters::PetOwner;

PixelRect Around(Vector2 centre, float half) { return {centre - Vector2(half), centre + Vector2(half)}; }

// The text's own alpha through the canvas groups above it: what of it is on screen.
float ShownAlpha(const Engine::UI::Text& text) {
    float alpha = text.GetColor().a;
    for (const Engine::Transform* at = &text.GetTransform(); at; at = at->GetParent()) {
        if (const auto* group = at->GetSceneObject().GetComponent<Engine::UI::CanvasGroup>()) alpha *= group->GetAlpha();
    }
    return alpha;
}

bool InsideFrame(Vector2 point, Engine::Vector2Int pixels, float margin) {
    return point.x > margin && point.y > margin && point.x < pixels.x - margin && point.y < pixels.y - margin;
}

// Relative luminance of a pixel, as contrast ratios are measured.
double Luminance(const std::array<std::uint8_t, 4>& pixel) {
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(pixel[0]) + 0.7152 * channel(pixel[1]) + 0.0722 * channel(pixel[2]);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The contrast of a label as drawn: its strokes (the lightest or the darkest of its pixels, whichever
// stands out more) against the colour most of its rectangle shows.
double TextContrast(const Image& image, const PixelRect& rect) {
    std::vector<double> values;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            values.push_back(Luminance(image.At(x, y)));
        }
    }
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double background = values[values.size() / 2];
    const double light = values[values.size() * 99 / 100];
    const double dark = values[values.size() / 100];
    return std::max(Contrast(light, background), Contrast(dark, background));
}

class LooksScreenshots : public PlayScene {
protected:
    PetOwner& Owner() const { return *_world->FindFirstObjectOfType<PetOwner>(); }
    Vector2 OnScreen(Vector3 world) const {
        const Engine::Camera* camera = Engine::Camera::Main(*_world);
        return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(-1.0f);
    }
};

TEST_F(LooksScreenshots, TheStartPetsStandBesideTheOwnerInView) {
    Step(30);
    const Image image = Capture();
    Keep(image, "looks-start-pets");
    const Vector2 owner = OnScreen(Owner().GetTransform().GetPosition());
    const auto pets = Owner().Pets();
    ASSERT_GE(pets.size(), 2u);
    std::vector<Vector2> places;
    for (const auto& info : pets) {
        const Vector2 place = OnScreen(info->GetPet()->GetTransform().GetPosition());
        EXPECT_TRUE(InsideFrame(place, _pixels, 40.0f)) << "a pet stands in the camera's view";
        EXPECT_GT(std::abs(place.x - owner.x), 40.0f) << "beside the owner, not under the character";
        EXPECT_GT(InkShare(image, Around(place + Vector2(0.0f, 8.0f), 12.0f), 60), 0.05) << "and is drawn there";
        places.push_back(place);
    }
    EXPECT_GT(Engine::Distance(places[0], places[1]), 80.0f) << "the two pets stand apart, they read as two";
    EXPECT_LT((places[0].x - owner.x) * (places[1].x - owner.x), 0.0f) << "one at each side";
}

TEST_F(LooksScreenshots, TheCageShowFramesTheFreedPetAndTheCage) {
    StartPlaying();
    Gameplay::Characters::PetCage* cage = nullptr;
    for (auto* candidate : _world->FindObjectsOfType<Gameplay::Characters::PetCage>()) {
        if (candidate->GetCaptivePet()) cage = candidate;
    }
    ASSERT_NE(cage, nullptr);
    // The owner beside the cage, as if it had walked there.
    const Vector3 cagePosition = cage->GetTransform().GetPosition();
    Owner().GetTransform().SetPosition(cagePosition + Vector3(-2.5f, 0.0f, -1.0f));
    cage->StartFill(Owner(), [] {});
    using Gameplay::Providers::CameraProvider;
    bool shown = false;
    for (int frame = 0; frame < 600 && !shown; ++frame) {
        Step();
        shown = CameraProvider::Brain()->ActiveCamera() == CameraProvider::PetTarget() && !CameraProvider::Brain()->IsBlending();
    }
    ASSERT_TRUE(shown) << "the show turns to the freed pet ";
    const Image image = Capture();
    Keep(image, "looks-cage-show");
    const Gameplay::Characters::CaptivePet* pet = cage->GetCaptivePet();
    ASSERT_NE(pet, nullptr);
    const Vector2 petOnScreen = OnScreen(pet->GetTransform().GetPosition());
    EXPECT_TRUE(InsideFrame(petOnScreen, _pixels, 0.2f * _pixels.x)) << "the freed pet stands well inside the frame";
    EXPECT_LT(std::abs(petOnScreen.x - 0.5f * _pixels.x), 0.2f * _pixels.x) << "near the middle";
    EXPECT_TRUE(InsideFrame(OnScreen(cagePosition), _pixels, 10.0f)) << "the cage is in the picture too";
    EXPECT_TRUE(InsideFrame(OnScreen(Owner().GetTransform().GetPosition()), _pixels, 10.0f)) << "and the owner";
}

TEST_F(LooksScreenshots, TheHudKeepsToAThinTopBandWithReadableText) {
    StartPlaying();
    StepSeconds(0.5f);
    const Image image = Capture();
    Keep(image, "looks-hud");
    // Everything of the HUD at the top stands in the top 15 % of the screen.
    auto* window = _world->FindFirstObjectOfType<UI::Windows::GameWindow>();
    ASSERT_NE(window, nullptr);
    auto* counters = _world->FindFirstObjectOfType<UI::ResourcesView::ResourceView>();
    auto* backpack = _world->FindFirstObjectOfType<UI::ResourcesView::BackpackView>();
    ASSERT_NE(counters, nullptr);
    ASSERT_NE(backpack, nullptr);
    const float band = 0.85f * _pixels.y;
    const std::vector<std::pair<const char*, PixelRect>> top = {
        {"RESTART", RectOf(window->RestartButton()->GetSceneObject())},
        {"SETTINGS", RectOf(window->SettingsButton()->GetSceneObject())},
        {"the level bar", RectOf(window->ProgressImage()->GetSceneObject())},
        {"the counters", RectOf(*counters)},
        {"the backpack", RectOf(*backpack)}};
    for (const auto& [name, rect] : top) EXPECT_GE(rect.min.y, band) << name << " keeps to the top band";

    // Every HUD text reads at 4.5:1 or more on what it is drawn over.
    std::vector<const Engine::UI::Text*> texts;
    for (const char* root : {"GameWindow", "ResourceHud", "GameHud"}) {
        Engine::SceneObject* hud = _world->FindObjectByName(root);
        ASSERT_NE(hud, nullptr) << root;
        for (const auto* text : hud->GetComponentsInChildren<Engine::UI::Text>()) {
            if (text->GetText().empty() || ShownAlpha(*text) < 0.5f) continue;
            const PixelRect rect = RectOf(*text);
            if (rect.min.y >= band - 1.0f || rect.max.y <= 0.15f * _pixels.y) texts.push_back(text);
        }
    }
    ASSERT_GE(texts.size(), 4u);
    for (const auto* text : texts) {
        EXPECT_GE(TextContrast(image, RectOf(*text)), 4.5) << "\"" << text->GetText() << "\" reads on its background";
    }

    // The policies card leaves the owner's level bar in sight.
    auto* level = _world->FindFirstObjectOfType<UI::Views::PlayerLevelView>();
    auto* policies = _world->FindFirstObjectOfType<Zorvane::Scripts::PolicesPopUp::MyPoliciesPopUp>();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(policies, nullptr);
    const Engine::Transform* card = policies->GetTransform().Find("Content");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->GetSceneObject().IsActiveInHierarchy()) << "a first start shows the card";
    EXPECT_FALSE(RectOf(*card).Overlaps(RectOf(*level))) << "the card stands clear of the level bar";
}

} // namespace
} // namespace Game::Testing
