#include "game/economy/views/ResourceIcon.h"

#include "engine/ui/SpriteAtlas.h"

namespace UI::ResourcesView {

const Engine::UI::Sprite& ResourceIconOf(Infrastructure::Enums::ResourceType type) {
    using Engine::UI::SpriteShape;
    using ResourceType = Infrastructure::Enums::ResourceType;
    const Engine::UI::SpriteAtlas& atlas = Engine::UI::SpriteAtlas::Default();
    switch (type) {
        case ResourceType::Money: return atlas.Get(SpriteShape::Coin);
        case ResourceType::Meat: return atlas.Get(SpriteShape::Paw);
        case ResourceType::Alien: return atlas.Get(SpriteShape::Star);
    }
    return atlas.Get(SpriteShape::Circle);
}

const Engine::UI::Sprite& ResourceIconOf(const Gameplay::Resources::ResourceData& data) {
    const Engine::UI::Sprite* named = Engine::UI::SpriteAtlas::Default().Find(data.ResourceIcon());
    return named ? *named : ResourceIconOf(data.Type());
}

} // namespace UI::ResourcesView
