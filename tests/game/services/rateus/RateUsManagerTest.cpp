/*
 * Checks how often the rating prompt appears, what a star pick does and what switches the prompt
 * off. RateUsScene owns a store and a world with the manager; completions are reported through a
 * static call, and the pop-up that opens is reached through the manager. The count and the
 * silenced state are read through RateUsHandler, and the count has to outlast a reopened store. A
 * pop-up closes over several frames, so the tests step the world before they check that it is
 * gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/services/rateus/RateUsHandler.h"
#include "game/services/rateus/RateUsManager.h"
#include "game/services/settings/MyBuildSettings.h"
#include "game/ui/MyButton.h"
#include "game/ui/prompts/RateUsPopUp.h"
#include "game/ui/prompts/RateUsStarElement.h"
#include "game/ui/prompts/ServicePrompts.h"
#include "tests/support/TestStore.h"

namespace Zorvane::Scripts::RateUsPopUp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct RateUsScene {
    explicit RateUsScene(bool rateUsFlag = true) {
        UI::Prompts::ServicePrompts::RegisterTemplates();
        Settings::MyBuildSettings::Set(false, false, rateUsFlag);
        world.CreateObject("RateUs").AddComponent<RateUsManager>().Setup(GameData::RateUsData{});
        Step(1);
    }
    // Puts the shared flags back to off, since a later test would otherwise start with the rate-us
    // flag still on.
    ~RateUsScene() { Settings::MyBuildSettings::Set(false, false, false); }

    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
    }
    RateUsManager* Manager() const { return RateUsManager::Instance(); }
    RateUsPopUp* PopUp() const {
        RateUsManager* manager = Manager();
        // Null comes back without a manager, without a current pop-up, and when that pop-up is of
        // another type.
        return manager ? dynamic_cast<RateUsPopUp*>(manager->CurrentPopUp()) : nullptr;
    }
    static void Click(RateUsPopUp& popUp, int star) { popUp.StarElements()[static_cast<size_t>(star)]->OnPointerClick({}); }
    // The pop-up has shrunk away and gone.
    void LetItClose() { Step(30); }
    static std::vector<bool> LitStars(const RateUsPopUp& popUp) {
        std::vector<bool> lit;
        for (const auto& star : popUp.StarElements()) lit.push_back(star->IsEnabled());
        return lit;
    }

    ::Testing::TestStore store;
    // Declared after the store, so the store is open before the world exists and is still there
    // while the world is torn down.
    Engine::World world;
};

TEST(RateUsManager, ThePromptComesEveryThirdCompletionAndTheCountSurvivesARestart) {
    RateUsScene scene;
    std::vector<int> shownAt;
    for (int completion = 1; completion <= 7; ++completion) {
        RateUsManager::IncreaseNumberOfSessions();
        if (scene.PopUp()) {
            shownAt.push_back(completion);
            // The pop-up is closed and given time to vanish, or PopUp would still find it at
            // completions 4 and 5 and they would be noted as showings.
            scene.PopUp()->CloseButton()->GetButton()->Press();
            scene.LetItClose();
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{3, 6}));
    // The count starts over at each showing: after 3 and 6 the seventh completion leaves 1, and
    // the two after the reopening bring it to 3 again.
    EXPECT_EQ(RateUsHandler::NumberOfSessions(), 1);
    scene.store.Store().Save();
    scene.store.Reopen();
    RateUsManager::IncreaseNumberOfSessions();
    RateUsManager::IncreaseNumberOfSessions();
    EXPECT_NE(scene.PopUp(), nullptr) << "the completion before the restart counted";
}

struct StarCase {
    int star;   // counting from 0
    bool high;
};

constexpr StarCase kStarCases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}};

TEST(RateUsManager, FourOrFiveStarsOpenTheStorePageAndSilenceThePromptFewerJustCloseIt) {
    for (const StarCase& c : kStarCases) {
        RateUsScene scene;
        scene.Manager()->Display();
        RateUsPopUp* shown = scene.PopUp();
        ASSERT_NE(shown, nullptr) << c.star;
        // The Ref can be asked later whether its object is alive; the plain pointer must not be
        // used once LetItClose has run.
        Engine::Ref<Engine::SceneObject> popUp(&shown->GetSceneObject());
        Engine::ScopedLogCapture log;
        RateUsScene::Click(*shown, c.star);
        std::vector<bool> lit(5, false);
        // Stars light up to and including the pick: star 2 gives three lit and two dark.
        for (int star = 0; star <= c.star; ++star) lit[static_cast<size_t>(star)] = true;
        EXPECT_EQ(RateUsScene::LitStars(*shown), lit) << c.star;
        // Star 4 would light all five, so for a lower first pick any effect of this second click
        // would show.
        RateUsScene::Click(*shown, 4);
        EXPECT_EQ(RateUsScene::LitStars(*shown), lit) << c.star << ": only the first pick counts";
        EXPECT_TRUE(popUp.IsAlive()) << c.star << ": it shrinks away first";
        scene.LetItClose();
        EXPECT_FALSE(popUp.IsAlive()) << c.star;
        EXPECT_EQ(RateUsHandler::NeverShowPopup(), c.high) << c.star;
        EXPECT_EQ(log.Contains("details?id=com.leashbound.game"), c.high) << c.star;
        scene.Manager()->Display();
        EXPECT_EQ(scene.PopUp() != nullptr, !c.high) << c.star << ": a high rating silences the prompt for good";
    }
}

TEST(RateUsManager, ASilencedPromptKeepsCountingWithoutShowing) {
    RateUsScene scene;
    RateUsHandler::SetNeverShowPopup(true);
    for (int completion = 0; completion < 4; ++completion) RateUsManager::IncreaseNumberOfSessions();
    EXPECT_EQ(scene.PopUp(), nullptr);
    // The third completion starts the count over even though no pop-up appears, so the fourth
    // leaves 1.
    EXPECT_EQ(RateUsHandler::NumberOfSessions(), 1);
}

TEST(RateUsManager, WithoutTheBuildFlagTheManagerRemovesItselfAndNothingIsCounted) {
    RateUsScene scene(false);
    EXPECT_EQ(scene.Manager(), nullptr);
    RateUsManager::IncreaseNumberOfSessions();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(RateUsHandler::kNumberOfSessionsKey));
}

} // namespace
} // namespace Zorvane::Scripts::RateUsPopUp
