/*
 * Checks that the HUD's backpack counter stays tied to the current character when one player is
 * destroyed and another takes its place. The HUD and its binder are built once and outlive both
 * players, and nothing tells the binder about either; it has to catch up while the world steps.
 * The expected text is built from the capacity of the living player's own backpack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/AuthoredData.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/economy/views/ResourceHud.h"
#include "game/infrastructure/saving/PlayerSavedData.h"
#include "game/pets/owner/PetOwner.h"
#include "game/shell/templates/PlayerTemplate.h"
#include "game/ui/BackpackHudBinder.h"
#include "tests/support/TestStore.h"

namespace {

// The backpack counter's text, wherever the HUD lays it out.
std::string BackpackText(const Engine::SceneObject& hud) {
    for (const Engine::UI::Text* text : hud.GetComponentsInChildren<Engine::UI::Text>(true)) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. With no such text the function returns an empty string, which fails the
        // comparisons.
        if (text->GetText().rfind("BACKPACK", 0) == 0) return text->GetText();
    }
    return {};
}

} // namespace

TEST(BackpackHudBinder, FollowsTheCharacterOfEachLevel) {
    Testing::TestStore store;
    Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
    // Registered before the first Instantiate, which asks for the template by name.
    Gameplay::Characters::PlayerTemplate::RegisterTemplate();
    Engine::World world;
    Engine::UI::Screen::SetSize(world, {540, 960});
    Engine::SceneObject& hud = UI::ResourcesView::ResourceHud::Build(world);
    hud.AddComponent<UI::BackpackHudBinder>().SetHud(*hud.GetComponent<UI::ResourcesView::ResourceHud>());

    Engine::SceneObject* first = world.Instantiate("Player");
    ASSERT_NE(first, nullptr);
    auto* firstOwner = first->GetComponent<Gameplay::Characters::PetOwner>();
    ASSERT_NE(firstOwner, nullptr) << "the shipped player carries a pet owner";
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    const std::string shown = BackpackText(hud);
    EXPECT_EQ(shown, "BACKPACK (0 / " + std::to_string(firstOwner->Backpack()->Capacity()) + ")");

    // A restart builds the character anew, here with a bigger backpack bought in between: the
    // counter moves to the new backpack.
    world.Destroy(*first);
    world.Step(1.0f / 60.0f);
    // Saved before the second player is built, so that its backpack starts with the larger
    // capacity.
    Infrastructure::PlayerSavedData::SetUpgradeLevel(Infrastructure::UpgradeType::BackpackCapacity, 2);
    Engine::SceneObject* second = world.Instantiate("Player");
    ASSERT_NE(second, nullptr);
    const int capacity = second->GetComponent<Gameplay::Characters::PetOwner>()->Backpack()->Capacity();
    // Guards the last check: with equal capacities, a counter still bound to the old backpack
    // would pass too.
    ASSERT_NE(shown, "BACKPACK (0 / " + std::to_string(capacity) + ")") << "the upgrade changes the capacity";
    for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(BackpackText(hud), "BACKPACK (0 / " + std::to_string(capacity) + ")");
    // The root is shared static state, so it is put back for the tests that follow.
    Engine::AuthoredData::SetRoot("assets");
}
