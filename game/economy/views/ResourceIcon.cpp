/*
 * Picks the sprite and tint that counters and flying icons use for a resource kind. The overload
 * taking data tries the sprite name held in the data first and hands over to the overload taking
 * the kind when the atlas has no such sprite.
 */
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
    // A value matching no case above gets a plain circle, and white as its tint in
    // ResourceIconColorOf, so callers need no check of their own.
    return atlas.Get(SpriteShape::Circle);
}

const Engine::UI::Sprite& ResourceIconOf(const Gameplay::Resources::ResourceData& data) {
    const Engine::UI::Sprite* named = Engine::UI::SpriteAtlas::Default().Find(data.ResourceIcon());
    return named ? *named : ResourceIconOf(data.Type());
}

Engine::Color ResourceIconColorOf(Infrastructure::Enums::ResourceType type) {
    using ResourceType = Infrastructure::Enums::ResourceType;
    switch (type) {
        case ResourceType::Money: return {1.0f, 0.80f, 0.20f, 1.0f};
        case ResourceType::Meat: return {0.95f, 0.45f, 0.40f, 1.0f};
        case ResourceType::Alien: return {0.55f, 0.90f, 0.45f, 1.0f};
    }
    return Engine::Color::White;
}

} // namespace UI::ResourcesView
