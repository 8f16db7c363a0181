#pragma once
// The game's own interface pictures, painted once into one texture handed to the interface renderer:
// a portrait of every pet breed at every stage (a puppy, a grown dog with a collar, a crowned one in a
// golden glow), the card backs of the stages, the stage bar's markers, an icon for every upgrade, and
// the windows' small signs (heart, bolt, arrows, alert, close, vibration, settings). Authored data
// names them ("pet_gs_small", "card_back_ultra", "upgrade_move_speed"); windows look them up here.
#include <array>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/infrastructure/Enums.h"

namespace UI::Icons {

enum class GameIcon {
    Heart, Damage, LevelUp, Evolve, Alert, Close, VibrationOn, VibrationOff, Settings, Paw,
    CardBackSmall, CardBackDefault, CardBackUltra, StageOpen, StageBlocked,
};
inline constexpr int kGameIconCount = 15;

class GameIcons {
public:
    static constexpr int kCell = 256;   // pixels of one picture
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;

    // Painted and handed to the interface renderer on first use, kept for the whole run.
    static const GameIcons& Default();

    // By an authored name; null when there is none.
    const Engine::UI::Sprite* Find(std::string_view name) const;
    // The named picture, or `fallback` when the name is unknown.
    const Engine::UI::Sprite& FindOr(std::string_view name, const Engine::UI::Sprite& fallback) const;

    const Engine::UI::Sprite& Pet(Infrastructure::PetType type, Infrastructure::PetStage stage) const;
    const Engine::UI::Sprite& Upgrade(Infrastructure::UpgradeType type) const;
    const Engine::UI::Sprite& Get(GameIcon icon) const { return _icons[static_cast<std::size_t>(icon)]; }
    const Engine::UI::Sprite& CardBack(Infrastructure::PetStage stage) const;

    GameIcons();

private:
    std::array<Engine::UI::Sprite, 9> _pets{};
    std::array<Engine::UI::Sprite, 5> _upgrades{};
    std::array<Engine::UI::Sprite, kGameIconCount> _icons{};
};

} // namespace UI::Icons
