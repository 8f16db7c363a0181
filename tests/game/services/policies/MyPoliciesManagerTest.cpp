/*
 * Checks when the policies pop-up appears and when acceptance is reported and stored. Launch plays
 * one start of the game: it sets the build flags, adds the manager, listens for its acceptance
 * signal and runs two frames. The answer is kept in the test store, so a second Launch on the
 * reopened store shows whether it lasted. The pop-up is expected when the build flag is on, the
 * policy applies to the platform and no acceptance is stored yet.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/services/policies/MyPoliciesHandler.h"
#include "game/services/policies/MyPoliciesManager.h"
#include "game/services/settings/MyBuildSettings.h"
#include "game/ui/MyButton.h"
#include "game/ui/prompts/MyPoliciesPopUp.h"
#include "game/ui/prompts/ServicePrompts.h"
#include "tests/support/TestStore.h"

namespace Zorvane::Scripts::PolicesPopUp {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One launch of the game with the policies manager.
struct Launch {
    Launch(bool policiesFlag, bool appliesHere) {
        UI::Prompts::ServicePrompts::RegisterTemplates();
        Settings::MyBuildSettings::Set(false, policiesFlag, false);
        GameData::PrivacyPolicyData data;
        // Both platforms get the same value, so the outcome does not depend on which one the tests
        // are built for.
        data.IOS = appliesHere;
        data.Android = appliesHere;
        auto& manager = world.CreateObject("Policies").AddComponent<MyPoliciesManager>();
        manager.Setup(data);
        // Connected before the first frame, because a player who need not be asked is accepted
        // during the two steps below; a later connection would miss the signal and leave accepted
        // at 0.
        connection = manager.OnPoliciesAccepted.Connect([this] { ++accepted; });
        Step(2);
    }
    // The build flags are static and outlive the launch, so they are switched off again for
    // whatever test runs next.
    ~Launch() { Settings::MyBuildSettings::Set(false, false, false); }

    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
    }
    // Null when the manager has removed itself as well as when it shows no pop-up.
    MyPoliciesPopUp* PopUp() const {
        MyPoliciesManager* manager = MyPoliciesManager::Instance();
        Engine::SceneObject* object = manager ? manager->CurrentPopUp() : nullptr;
        return object ? object->GetComponent<MyPoliciesPopUp>() : nullptr;
    }

    Engine::World world;
    Engine::Connection connection;
    int accepted = 0;
};

bool StoredAcceptance() { return MyPoliciesHandler::PrivacyPolicyAccepted() && MyPoliciesHandler::TermsOfServiceAccepted(); }

TEST(MyPoliciesManager, APlayerWhoAcceptedOnceIsNeverAskedAgain) {
    ::Testing::TestStore store;
    {
        Launch first(true, true);
        ASSERT_NE(first.PopUp(), nullptr);
        EXPECT_TRUE(first.PopUp()->IsShown());
        EXPECT_FALSE(StoredAcceptance());
        Engine::ScopedLogCapture log;
        first.PopUp()->PrivacyPolicyButton()->GetButton()->Press();
        EXPECT_TRUE(log.Contains("privacy-policy.html"));
        EXPECT_FALSE(StoredAcceptance()) << "reading a document is not accepting it";
        MyPoliciesPopUp* popUp = first.PopUp();
        popUp->AcceptButton()->GetButton()->Press();
        popUp->AcceptButton()->GetButton()->Press();   // a second tap before the card is gone
        EXPECT_EQ(first.accepted, 1);
        EXPECT_TRUE(StoredAcceptance());
        first.Step(1);
        EXPECT_EQ(MyPoliciesManager::Instance(), nullptr) << "the manager removes itself with its pop-up";
        EXPECT_TRUE(first.world.FindObjectsOfType<MyPoliciesPopUp>(true).empty());
    }
    EXPECT_TRUE(store.FlushAtFrameEnd()) << "the answer is kept at the next flush";
    store.Reopen();
    Launch second(true, true);
    EXPECT_EQ(second.PopUp(), nullptr);
    EXPECT_TRUE(second.world.FindObjectsOfType<MyPoliciesPopUp>(true).empty());
    // A stored acceptance still raises the signal once, so a listener can go on without any pop-up
    // having been shown.
    EXPECT_EQ(second.accepted, 1);
}

TEST(MyPoliciesManager, OffForThePlatformItAcceptsAtOnceAndWithoutTheBuildFlagItDoesNothing) {
    {
        ::Testing::TestStore store;
        Launch launch(true, false);
        EXPECT_EQ(launch.accepted, 1);
        EXPECT_TRUE(StoredAcceptance());
        EXPECT_TRUE(launch.world.FindObjectsOfType<MyPoliciesPopUp>(true).empty());
    }
    ::Testing::TestStore store;
    // The block above has closed its own launch and store, so this one begins without saved keys
    // and the missing key shows that nothing was written.
    Launch launch(false, true);
    EXPECT_EQ(launch.accepted, 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MyPoliciesHandler::kPrivacyPolicyAcceptedKey));
    EXPECT_EQ(MyPoliciesManager::Instance(), nullptr);
}

} // namespace
} // namespace Zorvane::Scripts::PolicesPopUp
