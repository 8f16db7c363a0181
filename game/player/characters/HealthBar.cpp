#include "game/player/characters/HealthBar.h"

#include "game/player/characters/Health.h"

namespace Gameplay::Characters {

void HealthBar::OnEnable() {
    Health* health = _health.Get();
    if (!health) return;
    health->OnInit.Subscribe(this, &HealthBar::HealthInit);
    health->OnChange.Subscribe(this, &HealthBar::HealthChanged);
}

void HealthBar::OnDisable() {
    ProgressBar::OnDisable();
    Health* health = _health.Get();
    if (!health) return;
    health->OnInit.Unsubscribe(this, &HealthBar::HealthInit);
    health->OnChange.Unsubscribe(this, &HealthBar::HealthChanged);
}

} // namespace Gameplay::Characters
