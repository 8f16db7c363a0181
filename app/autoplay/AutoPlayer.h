#pragma once
// The built-in player of --autoplay. Before each frame it looks at the level as a player would (the
// window on screen, the character, its pets and backpack, the closed cages, the living aliens, the
// home circle) and answers with one finger on the touch screen, never by calling the game's code:
// - a tap to play on the start prompt, and the window's button after a win or a loss;
// - the nearest closed cage: walk into it and stand still until it has opened;
// - otherwise the hunt: walk towards the nearest alien that fits the backpack, lift the finger once
//   it is well inside the leash's reach, and wait while the pets leap, bite and carry it back;
// - with a full backpack, or nothing caught for a while, walk into the home circle until the
//   backpack has been emptied; then hunt again.
// It uses no randomness and only game time, so a seeded run with fixed frames plays the same way.
#include <string_view>
#include <vector>

#include "app/autoplay/FieldView.h"
#include "app/autoplay/JoystickHand.h"
#include "app/autoplay/RouteSteering.h"
#include "engine/core/Ref.h"

namespace Engine {
class World;
}

namespace UI {
class SceneUI;
}

namespace App {

class AutoPlayer {
public:
    enum class Plan { Wait, FreeCage, Hunt, GoHome };

    static constexpr float kStandShare = 0.6f;             // of the reach: how close to an alien it stops
    static constexpr double kRefusedAfter = 3.0;           // s standing by an alien nobody attacks
    static constexpr double kIgnoreFor = 12.0;             // s an alien that was not attacked is passed over
    static constexpr double kCarryGrace = 2.0;             // s to wait after the last bite for the carry home
    static constexpr double kHomeWhenIdleFor = 25.0;       // s without a catch before a partial load goes home
    static constexpr double kGiveUpCageAfter = 45.0;       // s spent on one cage without it opening
    static constexpr float kHomeArriveShare = 0.3f;        // of the circle's radius: how deep it walks in
    static constexpr float kAreaArrive = 1.0f;             // world units from an area's centre to wait there

    void Play(Engine::World& world);

    Plan CurrentPlan() const { return _plan; }
    static std::string_view PlanName(Plan plan);
    const FieldView& View() const { return _view; }
    const RouteSteering& Steering() const { return _steering; }

private:
    bool AnswerWindows(Engine::World& world);
    Plan Choose(double now);
    void FreeCage(Engine::World& world, double now);
    void Hunt(Engine::World& world, double now);
    void GoHome(Engine::World& world, double now);
    void WalkTo(Engine::World& world, Engine::Vector3 goal, float arrive);
    void StandStill(Engine::World& world);
    void SwitchTo(Plan plan);
    void ForgetPassedAliens(double now);

    FieldView _view;
    JoystickHand _hand;
    RouteSteering _steering;
    Plan _plan = Plan::Wait;

    Engine::Ref<UI::SceneUI> _sceneUI;
    Engine::Ref<Gameplay::Characters::PetOwner> _owner;   // the character this play belongs to
    int _nextTapFrame = 0;

    Engine::Ref<Gameplay::Characters::PetCage> _cage;
    double _cageSince = 0.0;
    std::vector<Engine::Ref<Gameplay::Characters::PetCage>> _skippedCages;

    Engine::Ref<Gameplay::Characters::Alien> _target;
    double _inReachSince = -1.0;
    double _lastBite = -1.0;
    double _lastCatch = 0.0;
    int _lastBackpackCount = 0;
    // Aliens passed over and until when; cleared together once the last is due.
    std::vector<Engine::Ref<Gameplay::Characters::Alien>> _passedAliens;
    double _passedUntil = -1.0;

    bool _homeward = false;   // sticks until the backpack has been emptied
};

} // namespace App
