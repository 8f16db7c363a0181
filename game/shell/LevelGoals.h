#pragma once
// What a level asks of the player, counted for the bar under its title: the cages it holds opened,
// the areas it sells paid, the gates it locks opened and its boss beaten. The level template hands
// it the level's own fixtures once they are built; each frame it reports the share done to the level
// when that share changed. A cage that is gone (opened in an earlier run) counts as done.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Gameplay::Characters {
class BossAlienArea;
class PetCage;
} // namespace Gameplay::Characters

namespace Gameplay::Objects {
class Area;
class LevelGates;
} // namespace Gameplay::Objects

namespace Infrastructure {

class Level;

class LevelGoals : public Engine::Component {
public:
    // Before the creation call: the level to report to, and the fixtures found under `root`.
    void Setup(Level& level, Engine::SceneObject& root);

    int GoalCount() const;
    int DoneCount() const;

    void Start() override;
    void Update() override;

private:
    void Report();

    Engine::Ref<Level> _level;
    std::vector<Engine::Ref<Gameplay::Characters::PetCage>> _cages;
    std::vector<Engine::Ref<Gameplay::Objects::Area>> _areas;
    std::vector<Engine::Ref<Gameplay::Objects::LevelGates>> _gates;
    struct Boss {
        Engine::Ref<Gameplay::Characters::BossAlienArea> area;
        bool beaten = false;
    };
    std::vector<Boss> _bosses;
    int _reportedDone = -1;
    int _reportedGoals = -1;
};

} // namespace Infrastructure
