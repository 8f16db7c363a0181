// A boss area's reward cage and another area's countdown drawn offscreen, as the game camera looks down on
// them, so a person can look at them (build/screenshots/boss-area-*.png) and the test can check what reads:
// the bars round the pleading pet, the fill bar over the cage half full, the countdown label, and the bars
// flying apart when the cage bursts.
#include <gtest/gtest.h>

#include <array>

#include "BossScene.h"
#include "engine/math/Rotation.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "game/pets/cages/CaptivePet.h"
#include "game/widgets/ProgressBar.h"
#include "tests/engine/platform/OffscreenVideo.h"
#include "tests/support/Screenshots.h"

using namespace AlienTesting;
using Engine::Vector3;
using Gameplay::Characters::BossAlienArea;
using Gameplay::Characters::PetCage;

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// The fill's bright green, and the bar's half-clear dark back over the grass.
bool IsFillGreen(Pixel p) { return p[1] > 150 && p[1] > p[0] + 40 && p[1] > p[2] + 60; }
bool IsBarBack(Pixel p) { return p[0] < 110 && p[1] < 130 && p[2] < 110; }

constexpr const char* kBoss = R"({"radius": 2, "spawnCooldown": 75, "autoSpawn": false,
    "aliensInArea": [{"alienPrefab": "AlienAggressor", "maxAlienAtTime": 1}],
    "rewards": [{"petType": "Doberman", "petStage": "Default"}], "cageOffset": [3.5, 0, 0]})";

class BossAreaPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Testing::UseOffscreenVideo();
        Engine::WindowSettings settings;
        settings.size = {640, 480};
        settings.vsync = false;
        ASSERT_TRUE(_window.Open(settings));
        ASSERT_TRUE(_renderer.Initialize());
        ASSERT_TRUE(_overlay.Initialize());
        _pixels = _window.DrawableSize();
        _scene = std::make_unique<BossScene>();
        auto& rendering = _scene->world.System<Engine::RenderSystem>();
        rendering.Attach(&_renderer, &_overlay);
        rendering.SetScreenSize(_pixels);
        // The game's view, nearer: 50 degrees down from the south on the area and its cage.
        const Vector3 target = kBossCentre + kCageOffset * 0.55f + Vector3(0.0f, 1.0f, 0.0f);
        Engine::SceneObject& eye = _scene->world.CreateObject("Camera");
        eye.SetTag(Engine::Camera::kMainCameraTag);
        eye.GetTransform().SetPositionAndRotation(target - Engine::Euler(50.0f, 0.0f, 0.0f) * Vector3(0.0f, 0.0f, 10.0f),
                                                  Engine::Euler(50.0f, 0.0f, 0.0f));
        _camera = &eye.AddComponent<Engine::Camera>();
        _camera->SetFieldOfView(40.0f);
    }

    void TearDown() override {
        if (_scene) _scene->world.System<Engine::RenderSystem>().Attach(nullptr, nullptr);
        _scene.reset();
    }

    Engine::Image Capture(std::string_view name) {
        const Engine::Image image = Engine::Screenshot::Capture(_pixels);
        EXPECT_TRUE(::Testing::KeepScreenshot(image, name));
        return image;
    }

    Pixel At(const Engine::Image& image, Vector3 world) const {
        const Vector3 screen = _camera->WorldToScreenPoint(world);
        return image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Engine::Window _window;
    Engine::Renderer _renderer;
    Engine::Overlay _overlay;
    Engine::Vector2Int _pixels{0, 0};
    std::unique_ptr<BossScene> _scene;
    Engine::Camera* _camera = nullptr;
};

} // namespace

TEST_F(BossAreaPictures, TheRewardCageFillsUnderItsBarAndTheCountdownFloatsOverItsArea) {
    BossAlienArea& boss = _scene->AddBoss(kBoss);
    _scene->Frames(1);
    BossScene::KillAll(boss);
    PetCage& cage = *boss.CurrentPetCage();
    _scene->Frames(1);
    _scene->owner->GetTransform().SetPosition(cage.GetTransform().GetPosition() + Vector3(-0.6f, 0.0f, -1.6f));
    cage.StartFill(*_scene->owner, nullptr);
    _scene->Seconds(1.5f);
    // The countdown as it stands when a reward has just been opened.
    boss.StartTimer();
    _scene->Frames(2);
    const Engine::Image filling = Capture("boss-area-cage-filling");

    // The bar over the cage: green on its left, still dark on its right.
    const Engine::Transform& bar = cage.GetProgressBar()->GetTransform();
    const Vector3 right = _camera->GetTransform().Right();
    EXPECT_TRUE(IsFillGreen(At(filling, bar.GetPosition() - right * 0.5f)));
    EXPECT_TRUE(IsBarBack(At(filling, bar.GetPosition() + right * 0.55f)));
    EXPECT_EQ(boss.TimerText()->GetText(), "01:15");
    EXPECT_TRUE(cage.GetCaptivePet()->IsPleading());

    bool burst = false;
    const Engine::EventToken onOpen = PetCage::OnOpen.Subscribe([&](PetCage&) { burst = true; });
    _scene->Until([&] { return burst; }, 4.0f);
    PetCage::OnOpen.Unsubscribe(onOpen);
    ASSERT_TRUE(burst);
    _scene->Seconds(0.25f);
    Capture("boss-area-cage-burst");
    // In the air and off their places: none of the bars stands where the cage held it.
    int flying = 0;
    for (const auto& part : cage.CageParts()) flying += part.GetRigidbody()->GetVelocity().y > 0.5f;
    EXPECT_GT(flying, static_cast<int>(cage.CageParts().size()) / 2);
}
