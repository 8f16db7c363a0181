#pragma once
// The counter views' test scene: a 540 × 960 canvas at scale 1, the shipped resource data, the balance
// forgotten before and after, and the random stream seeded so every fly-in scatters the same.
#include <filesystem>
#include <string>

#include "engine/math/Random.h"
#include "engine/storage/AuthoredData.h"
#include "game/economy/ResourceHandler.h"
#include "tests/game/ui/WidgetScene.h"

namespace UI::ResourcesView::Testing {

class ViewScene : public UI::Testing::WidgetScene {
public:
    ViewScene() {
        Gameplay::Resources::ResourceHandler::ResetEntries();
        Engine::AuthoredData::SetRoot(std::filesystem::path(LEASHBOUND_SOURCE_DIR) / "assets");
        Engine::Random::InitState(7);
    }
    ~ViewScene() {
        Engine::AuthoredData::SetRoot("assets");
        Gameplay::Resources::ResourceHandler::ResetEntries();
    }
    ViewScene(const ViewScene&) = delete;
    ViewScene& operator=(const ViewScene&) = delete;
};

} // namespace UI::ResourcesView::Testing
