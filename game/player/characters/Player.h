#pragma once
// The player's character: the shared character body plus what only the player does: it becomes
// the camera's follow target at its first frame. Developer builds can switch on the desktop keys
// H (+10 health) and B (-10 health).
#include "game/player/characters/CharacterBase.h"

namespace Gameplay::Characters {

class Player : public CharacterBase {
public:
    static constexpr float kDeveloperHealthStep = 10.0f;

    // Off unless a developer option turns it on; read every frame while a keyboard is present.
    static bool DeveloperKeysEnabled() { return _developerKeysEnabled; }
    static void SetDeveloperKeysEnabled(bool enabled) { _developerKeysEnabled = enabled; }

    void Start() override;
    void Update() override;

private:
    static inline bool _developerKeysEnabled = false;
};

} // namespace Gameplay::Characters
