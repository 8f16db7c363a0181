#pragma once
// The counter icon of a resource kind: the atlas sprite its data names, or the built-in one that stands for the
// kind (a coin for money, a paw for meat, a star for aliens) while the data names a sprite the atlas lacks, and
// the tint that colours the white atlas shape.
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/economy/ResourceData.h"

namespace UI::ResourcesView {

const Engine::UI::Sprite& ResourceIconOf(Infrastructure::Enums::ResourceType type);
const Engine::UI::Sprite& ResourceIconOf(const Gameplay::Resources::ResourceData& data);
Engine::Color ResourceIconColorOf(Infrastructure::Enums::ResourceType type);

} // namespace UI::ResourcesView
