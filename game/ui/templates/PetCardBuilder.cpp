/*
 * Builds the pet card and the two smaller pieces that other windows reuse, the star row and the
 * stat line. BuildPetCard sizes its root by a scale, places the main areas by fractions of the
 * card, calls BuildStars and BuildStat for the details, and passes pointers to the changing parts
 * to PetCollectionItem. The texts and pictures set here are only first values. Fixed sizes have to
 * be multiplied by the scale, while the fractions follow the card by themselves.
 */
#include "game/ui/templates/PetCardBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/MyButton.h"
#include "game/ui/UiBuild.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PetCollectionItem.h"

namespace UI::Build {

using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {

const Engine::Color kStarColor{1.0f, 0.82f, 0.20f, 1.0f};
const Engine::Color kStarShadow{0.25f, 0.15f, 0.05f, 0.9f};

// Makes the object cover a fraction of its parent: the anchors mark the corners and zero offsets
// pin the edges to them. On a card of 290 by 330, {0.06, 0.27} to {0.94, 0.97} gives about 255 by
// 231 units, and it follows if the card is resized.
RectTransform& Span(Engine::SceneObject& object, Vector2 min, Vector2 max) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(min, max);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

} // namespace

// Spreads the stars evenly around position.x by counting from the middle index, (count - 1) / 2.
// Three stars of size 40 have a step of 42 and lie at -42, 0 and 42; a single one lies at the
// position itself, and a count of 0 gives an empty list.
std::vector<Engine::SceneObject*> BuildStars(Engine::World& world, Engine::Transform& parent, Vector2 anchor,
                                             Vector2 position, float size, int count) {
    std::vector<Engine::SceneObject*> stars;
    const float step = size * 1.05f;
    for (int i = 0; i < count; ++i) {
        const float x = position.x + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
        const Engine::UI::Sprite* sprite = &Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Star);
        // A dark star behind the gold one keeps it readable on a gold card.
        Engine::UI::Image& star = AddPicture(world, "Star" + std::to_string(i), parent, anchor, {x, position.y},
                                             {size * 1.25f, size * 1.25f}, sprite, kStarShadow);
        RectTransform::Of(star.GetSceneObject()).SetPivot({0.5f, 0.5f});
        Engine::UI::Image& face = AddPicture(world, "Face", star.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size},
                                             sprite, kStarColor);
        RectTransform::Of(face.GetSceneObject()).SetPivot({0.5f, 0.5f});
        // The dark star is the parent of the gold one, so switching off the returned object hides
        // both.
        stars.push_back(&star.GetSceneObject());
    }
    return stars;
}

// Makes a row that fills its parent, so the caller decides the size by the parent it passes.
// Returns the value's object and not the row; callers take the Text from it.
Engine::SceneObject& BuildStat(Engine::World& world, std::string name, Engine::Transform& parent, bool health,
                               float iconSize, int fontSize) {
    Engine::SceneObject& row = world.CreateObject(std::move(name), &parent);
    RectTransform::Of(row).Stretch();
    const Icons::GameIcons& icons = Icons::GameIcons::Default();
    Engine::UI::Image& icon = AddPicture(world, "Icon", row.GetTransform(), {0.0f, 0.5f}, {0.0f, 0.0f},
                                         {iconSize, iconSize}, &icons.Get(health ? Icons::GameIcon::Heart : Icons::GameIcon::Damage));
    RectTransform::Of(icon.GetSceneObject()).SetPivot({0.0f, 0.5f});
    Engine::SceneObject& label = world.CreateObject("Value", &row.GetTransform());
    // The value starts 6 units after the icon: an icon of 40 gives a left margin of 46.
    RectTransform::Of(label).Stretch(iconSize + 6.0f, 0.0f, 0.0f, 0.0f);
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetText("0");
    text.SetFontSize(fontSize);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // A long number runs on past the row and does not wrap onto a second line.
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);
    return label;
}

// Builds a whole card directly under the parent, with the remove button only on request. The scale
// must be above zero, since it is also a divisor below.
Windows::PetCollectionItem& BuildPetCard(Engine::World& world, std::string name, Engine::Transform* parent, bool canRemove,
                                         float scale) {
    Engine::SceneObject& root = world.CreateObject(std::move(name), parent);
    RectTransform::Of(root).SetSizeDelta({290.0f * scale, 330.0f * scale});
    auto& back = root.AddComponent<Engine::UI::Image>();
    back.SetSprite(&Icons::GameIcons::Default().CardBack(Infrastructure::PetStage::Small));
    back.SetType(Engine::UI::ImageType::Sliced);
    // Dividing by the scale keeps the card's sliced border in proportion: a scale of 0.5 gives
    // 3.2, which draws the border half as thick on a card half as large.
    back.SetPixelsPerUnitMultiplier(1.6f / scale);
    root.AddComponent<Engine::UI::Button>();
    auto& main = root.AddComponent<Buttons::MyButton>();
    Engine::Transform& at = root.GetTransform();

    Engine::SceneObject& iconObject = world.CreateObject("Icon", &at);
    Span(iconObject, {0.06f, 0.27f}, {0.94f, 0.97f});
    auto& icon = iconObject.AddComponent<Engine::UI::Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    std::vector<Engine::SceneObject*> stars = BuildStars(world, at, {0.0f, 1.0f}, {58.0f * scale, -26.0f * scale}, 34.0f * scale);

    Engine::SceneObject& levelBack = world.CreateObject("LevelBack", &at);
    Span(levelBack, {0.22f, 0.17f}, {0.78f, 0.29f});
    AddPanel(levelBack, {0.0f, 0.0f, 0.0f, 0.45f});
    // The cast cuts off the fraction, so a scale of 0.7 turns 23.8 into a font size of 23.
    Engine::UI::Text& level = AddText(world, "Level", levelBack.GetTransform(), "Lvl.1", static_cast<int>(34.0f * scale),
                                      Engine::Color::White);

    Engine::SceneObject& stats = world.CreateObject("Stats", &at);
    Span(stats, {0.05f, 0.02f}, {0.95f, 0.16f});
    // BuildStat fills its parent, so damage and health each need a row of their own, covering one
    // half of the strip.
    Engine::SceneObject& damageRow = world.CreateObject("Damage", &stats.GetTransform());
    Span(damageRow, {0.0f, 0.0f}, {0.5f, 1.0f});
    Engine::SceneObject& damage = BuildStat(world, "Stat", damageRow.GetTransform(), false, 40.0f * scale,
                                            static_cast<int>(32.0f * scale));
    Engine::SceneObject& healthRow = world.CreateObject("Health", &stats.GetTransform());
    Span(healthRow, {0.5f, 0.0f}, {1.0f, 1.0f});
    Engine::SceneObject& health = BuildStat(world, "Stat", healthRow.GetTransform(), true, 40.0f * scale,
                                            static_cast<int>(32.0f * scale));

    // Stays null on a card without the button; canRemove goes into Parts beside it and agrees with
    // it.
    Buttons::MyButton* remove = nullptr;
    if (canRemove) {
        Engine::SceneObject& object = world.CreateObject("RemoveButton", &at);
        // The positive offsets push the button 16 units, times the scale, out over the card's top
        // right corner.
        Place(object, {1.0f, 1.0f}, {16.0f * scale, 16.0f * scale}, {84.0f * scale, 84.0f * scale});
        auto& image = object.AddComponent<Engine::UI::Image>();
        image.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
        object.AddComponent<Engine::UI::Button>();
        Engine::SceneObject& face = world.CreateObject("Face", &object.GetTransform());
        RectTransform::Of(face).Stretch(5.0f * scale);
        auto& faceImage = face.AddComponent<Engine::UI::Image>();
        faceImage.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::Circle));
        faceImage.SetColor(Colors::RedButton);
        // The face and the cross are decoration; touches land on the outer circle, which carries
        // the button.
        faceImage.SetRaycastTarget(false);
        AddPicture(world, "Cross", face.GetTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f * scale, 48.0f * scale},
                   &Icons::GameIcons::Default().Get(Icons::GameIcon::Close));
        remove = &object.AddComponent<Buttons::MyButton>();
    }

    Windows::PetCollectionItem::Parts parts;
    parts.petIcon = &icon;
    parts.background = &back;
    parts.damageLabel = damage.GetComponent<Engine::UI::Text>();
    parts.healthLabel = health.GetComponent<Engine::UI::Text>();
    parts.levelLabel = &level;
    parts.mainButton = &main;
    parts.stars = std::move(stars);
    parts.removeButton = remove;
    parts.canRemove = canRemove;
    auto& item = root.AddComponent<Windows::PetCollectionItem>();
    item.Setup(parts);
    return item;
}

} // namespace UI::Build
