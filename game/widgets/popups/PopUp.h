#pragma once
// A short text that rises and fades where something was gained, then returns to its pool: the
// experience of a catch over the world (ExpPopUp, "+12exp"), a stat gained by a pet's level-up over
// its label in the information window (UpgradeStatPopUp, "+5"). The template provider takes them
// from the pool, places them and calls Init.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/infrastructure/PoolItem.h"

namespace Engine::UI {
class CanvasGroup;
class Text;
} // namespace Engine::UI

namespace UI::PopUps {

class PopUp : public Common::ObjectPool::PoolItem {
public:
    struct Settings {
        float localY = 0.5f;      // how far it rises, in its parent's units (world units over the world)
        float moveTime = 2.0f;    // seconds of the rise and the fade
        Engine::Ease fadeEase = Engine::Ease::InCubic;
    };
    // Before the creation call.
    void Setup(Engine::UI::CanvasGroup* canvasGroup, Engine::UI::Text* text, const Settings& settings);

    const Engine::UI::Text* Label() const { return _text.Get(); }

    // Rises from where it stands now and fades, then goes back to the pool.
    void Init(std::string_view text);

    void Release(bool disableObject) override;
    void OnDestroy() override;

private:
    void Animate();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Text> _text;
    Settings _settings;
    Engine::Vector3 _startPosition{0.0f};   // in the parent's space
    Engine::Sequence _sequence;
};

// "+{0}exp" over the world where the experience was gained.
class ExpPopUp : public PopUp {
public:
    static constexpr std::string_view kTemplateName = "ExpPopUp";
    static constexpr char kText[] = "+{0}exp";
    void Init(int exp);
};

// "+{0}" over the label of the stat that grew.
class UpgradeStatPopUp : public PopUp {
public:
    static constexpr std::string_view kTemplateName = "UpgradeStatPopUp";
    static constexpr char kText[] = "+{0}";
    void Init(int stat);
};

// Registers the two templates under their names, as the template catalogue lists them.
void RegisterPopUpTemplates();

} // namespace UI::PopUps
