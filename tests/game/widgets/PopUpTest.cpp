/*
 * Checks the pop-ups as they come from the object pool: their text, their rise and fade, and their
 * return and reuse. The templates are registered first, then a pop-up is taken with Get and
 * started with Init, and the scene's steps carry it through its two seconds.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/Pool.h"
#include "game/widgets/popups/PopUp.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::Testing {
namespace {

using PopUps::ExpPopUp;
using PopUps::UpgradeStatPopUp;

TEST(PopUp, TheTextsSayWhatWasGained) {
    WidgetScene scene;
    PopUps::RegisterPopUpTemplates();
    ExpPopUp* exp = Common::ObjectPool::Pool::Get<ExpPopUp>(ExpPopUp::kTemplateName, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(exp, nullptr);
    exp->Init(12);
    EXPECT_EQ(exp->Label()->GetText(), "+12exp");
    UpgradeStatPopUp* stat = Common::ObjectPool::Pool::Get<UpgradeStatPopUp>(UpgradeStatPopUp::kTemplateName, {0.0f, 0.0f, 0.0f},
                                                                             &scene.Root());
    ASSERT_NE(stat, nullptr);
    stat->Init(5);
    EXPECT_EQ(stat->Label()->GetText(), "+5");
}

TEST(PopUp, ItRisesAndFadesOverItsTimeThenGoesBackToItsPoolAndComesOutFreshAgain) {
    WidgetScene scene;
    PopUps::RegisterPopUpTemplates();
    const Engine::Vector3 start(2.0f, 1.0f, 3.0f);
    ExpPopUp* popUp = Common::ObjectPool::Pool::Get<ExpPopUp>(ExpPopUp::kTemplateName, start);
    ASSERT_NE(popUp, nullptr);
    popUp->Init(7);
    // Kept beyond the release on purpose: the pool hands the same object out again, so this group
    // also serves the checks on the second use.
    auto* group = popUp->GetSceneObject().GetComponent<Engine::UI::CanvasGroup>();
    scene.StepSeconds(1.0f);
    // Halfway through its time it must have risen, but by less than half a unit.
    EXPECT_GT(popUp->GetTransform().GetPosition().y, start.y + 0.1f);
    EXPECT_LT(popUp->GetTransform().GetPosition().y, start.y + 0.5f);
    EXPECT_LT(group->GetAlpha(), 1.0f);
    EXPECT_GT(group->GetAlpha(), 0.0f);
    scene.StepSeconds(1.1f);
    EXPECT_FALSE(popUp->GetSceneObject().IsActiveSelf()) << "released to its pool after two seconds";

    ExpPopUp* again = Common::ObjectPool::Pool::Get<ExpPopUp>(ExpPopUp::kTemplateName, start);
    EXPECT_EQ(again, popUp) << "the pool lends the same one out again";
    // Alpha and position are checked after this Init, so the test asks for a fresh pop-up once
    // Init has run, not straight from Get.
    again->Init(3);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_NEAR(again->GetTransform().GetPosition().y, start.y, 1e-4f) << "from where it is placed, not where it rose to";
}

} // namespace
} // namespace UI::Testing
