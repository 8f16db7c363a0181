#pragma once
// The player's character: the shared character body plus what only the player does. Developer
// builds can switch on the desktop keys H (+10 health) and B (-10 health).
#include "game/player/characters/CharacterBase.h"

namespace Gameplay::Characters {

class Player : public CharacterBase {
public:
    static constexpr float kDeveloperHealthStep = 10.0f;

    // Off unless a developer option turns it on; read every frame while a keyboard is present.
    static bool DeveloperKeysEnabled() { return _developerKeysEnabled; }
    static void SetDeveloperKeysEnabled(bool enabled) { _developerKeysEnabled = enabled; }

    void Update() override;

private:
    static inline bool _developerKeysEnabled = false;
};

} // namespace Gameplay::Characters
