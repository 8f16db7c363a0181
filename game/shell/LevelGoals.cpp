/*
 * Measures how much of a level is done and passes the counts on to its Level. Setup collects the
 * fixtures under the level's root once, so anything added later is not counted. Cages, areas and
 * gates are asked for their state at every count, whereas a beaten boss is known only from its
 * event and is remembered in a flag.
 */
#include "game/shell/LevelGoals.h"

#include "engine/core/SceneObject.h"
#include "game/economy/buildings/Area.h"
#include "game/gates/LevelGates.h"
#include "game/pets/cages/PetCage.h"
#include "game/shell/Level.h"
#include "game/shell/boss/BossAlienArea.h"

namespace Infrastructure {

using Gameplay::Characters::BossAlienArea;
using Gameplay::Characters::PetCage;
using Gameplay::Objects::Area;
using Gameplay::Objects::LevelGates;

void LevelGoals::Setup(Level& level, Engine::SceneObject& root) {
    _level = Engine::Ref<Level>(level);
    // Reward cages come later from the boss and are not the level's own.
    for (PetCage* cage : root.GetComponentsInChildren<PetCage>(true)) _cages.emplace_back(*cage);
    for (Area* area : root.GetComponentsInChildren<Area>(true)) _areas.emplace_back(*area);
    for (LevelGates* gate : root.GetComponentsInChildren<LevelGates>(true)) _gates.emplace_back(*gate);
    for (BossAlienArea* boss : root.GetComponentsInChildren<BossAlienArea>(true)) {
        _bosses.push_back({Engine::Ref<BossAlienArea>(*boss), false});
    }
    // Listening starts once the list is complete, and the handler keeps an index because a pointer
    // into the vector would not survive its growth.
    for (size_t i = 0; i < _bosses.size(); ++i) {
        Listen(_bosses[i].area->AreaEmptied, [this, i] { _bosses[i].beaten = true; });
    }
}

int LevelGoals::GoalCount() const {
    int goals = static_cast<int>(_cages.size() + _gates.size() + _bosses.size());
    // An area that asks nothing is no goal.
    for (const auto& area : _areas) goals += area && area->BuildCost() > 0;
    return goals;
}

// Each true condition adds one. With two cages, one of them opened, a paid area, a free area and a
// locked gate, GoalCount gives 4 and this gives 2. The area test repeats the cost condition of
// GoalCount, so a free area enters neither count.
int LevelGoals::DoneCount() const {
    int done = 0;
    for (const auto& cage : _cages) done += !cage || cage->Opened();
    for (const auto& area : _areas) done += area && area->BuildCost() > 0 && area->IsCleared();
    for (const auto& gate : _gates) done += gate && gate->IsOpened();
    for (const Boss& boss : _bosses) done += boss.beaten;
    return done;
}

void LevelGoals::Start() { Report(); }

void LevelGoals::Update() { Report(); }

void LevelGoals::Report() {
    Level* level = _level.Get();
    if (!level) return;
    const int goals = GoalCount();
    const int done = DoneCount();
    // Both remembered counts start at -1, which no real count equals, so the first report goes
    // through even at zero done.
    if (goals == _reportedGoals && done == _reportedDone) return;
    _reportedGoals = goals;
    _reportedDone = done;
    level->SetProgress(LevelProgress(static_cast<float>(done), 0.0f, static_cast<float>(goals)));
}

} // namespace Infrastructure
