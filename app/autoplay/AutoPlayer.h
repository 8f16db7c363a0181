#pragma once
// The built-in player of --autoplay. Before each frame it looks at the level as a player would (the
// window on screen, the character, its pets and backpack, the closed cages, the living aliens, the
// home circle) and answers with one finger on the touch screen, never by calling the game's code:
// - a tap to play on the start prompt, and the window's button after a win or a loss;
// - the nearest closed cage: walk into it and stand still until it has opened;
// - once no cage is left and a boss lives, the fight: with every pet healthy (or after healing them in
//   the home circle) and room in the backpack for the body, walk into the boss's pen until the boss is
//   well inside the leash's reach, stand while the pets fight it, and give up to heal when a pet is
//   nearly beaten; the reward cage it leaves is freed as any other cage;
// - otherwise the hunt: walk towards the nearest alien that fits the backpack (never a boss), lift the
//   finger once it is well inside the leash's reach, and wait while the pets leap, bite and carry it back;
// - with a full backpack, or nothing caught for a while, walk into the home circle until the
//   backpack has been emptied; then hunt again;
// - once the tutorial is over, the economy's errands between hunts (EconomyErrands): pay the build
//   areas it can pay off, feed the machines banked aliens, take their products and carry them to the
//   larder or the market, pick up the coins lying near home; meanwhile the window shopper keeps the
//   balance an area is being saved for;
// - once every gate of the level has opened, no cage is left and the load is banked, the finish: it
//   walks into the finish zone and wins the level, and plays the next one the same way;
// - the windows over play: a freed pet's window and an evolution's result are answered at once, and
//   while nothing presses (no cage, no fight, no bite under way) it spends by tapping the HUD's
//   UPGRADES and PETS buttons and the team strip's badged pets (WindowShopper);
// - the tutorial, as a new player follows it: the button its hand taps, and the place its arrow leads to
//   before anything else, unless the step asks for what the plans above do anyway (TutorialGuide).
// Before that it never walks into a finish zone, which would end the level, nor hunts an alien beside one.
// It uses no randomness and only game time, so a seeded run with fixed frames plays the same way.
#include <optional>
#include <string_view>
#include <vector>

#include "app/autoplay/BossView.h"
#include "app/autoplay/EconomyErrands.h"
#include "app/autoplay/FieldView.h"
#include "app/autoplay/FinishGuard.h"
#include "app/autoplay/JoystickHand.h"
#include "app/autoplay/RouteSteering.h"
#include "app/autoplay/TutorialGuide.h"
#include "app/autoplay/WindowShopper.h"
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
    enum class Plan { Wait, FreeCage, Hunt, GoHome, FightBoss, Heal, FollowTutorial, Errand, Finish };

    static constexpr double kGuideWaitAtGoal = 8.0;        // s standing at a tutorial goal before playing on
    static constexpr double kGuidePlayOnFor = 25.0;        // s of play before following the tutorial again
    static constexpr float kGuideArriveSlack = 1.0f;       // world units around a goal that count as there
    static constexpr float kStandShare = 0.6f;             // of the reach: how close to an alien it stops
    static constexpr double kRefusedAfter = 3.0;           // s standing by an alien nobody attacks
    static constexpr double kIgnoreFor = 12.0;             // s an alien that was not attacked is passed over
    static constexpr double kCarryGrace = 2.0;             // s to wait after the last bite for the carry home
    static constexpr double kHomeWhenIdleFor = 25.0;       // s without a catch before a partial load goes home
    static constexpr double kGiveUpCageAfter = 45.0;       // s spent on one cage without it opening
    static constexpr float kHomeArriveShare = 0.3f;        // of the circle's radius: how deep it walks in
    static constexpr float kAreaArrive = 1.0f;             // world units from an area's centre to wait there
    static constexpr float kBossReadyHealth = 0.95f;       // weakest pet's health share to take a boss on
    static constexpr float kBossRetreatHealth = 0.3f;      // weakest pet's health share that ends a fight
    static constexpr float kBackOffShare = 1.4f;           // of the reach: how far it steps back from a boss nobody bites
    static constexpr double kPlayBeforeFinish = 60.0;      // s on a level before its open finish is taken (a replayed level opens at once)

    void Play(Engine::World& world);

    Plan CurrentPlan() const { return _plan; }
    static std::string_view PlanName(Plan plan);
    const FieldView& View() const { return _view; }
    const RouteSteering& Steering() const { return _steering; }

private:
    bool AnswerWindows(Engine::World& world);
    // Nothing presses: the character may stand still for a purchase.
    bool MayShop() const;
    Plan Choose(double now);
    void FreeCage(Engine::World& world, double now);
    void Hunt(Engine::World& world, double now);
    void GoHome(Engine::World& world, double now);
    void FightBoss(Engine::World& world, double now);
    void RunErrand(Engine::World& world);
    void GoToFinish(Engine::World& world);
    // The level is done but for walking into its finish.
    bool MayFinish() const;
    // Fight the living boss, heal for it, bank the load for its body first, or none of those.
    bool FollowsGuide(Engine::Vector3 goal, double now);
    std::optional<Plan> ChooseForBoss(Gameplay::Characters::Alien& boss);
    bool IsReadyFor(const Gameplay::Characters::Alien& boss) const;
    Gameplay::Characters::PetCage* NextCage(Engine::Vector3 from) const;
    // The passed aliens and every boss: what the hunt leaves alone.
    void CollectHuntIgnored();
    // `intoFinish`: the finish zones are no longer kept clear of.
    void WalkTo(Engine::World& world, Engine::Vector3 goal, float arrive, bool intoFinish = false);
    void StandStill(Engine::World& world);
    void SwitchTo(Plan plan);
    void ForgetPassedAliens(double now);
    // The hunt's target is left alone for a while.
    void PassOver(double now);

    FieldView _view;
    BossView _bosses;
    EconomyErrands _errands;
    std::optional<EconomyErrands::Errand> _errand;   // this frame's, when the plan is Errand
    std::optional<EconomyErrands::Kind> _loggedErrand;
    FinishGuard _finish;
    JoystickHand _hand;
    RouteSteering _steering;
    TutorialGuide _guide;
    WindowShopper _shopper;
    Plan _plan = Plan::Wait;

    Engine::Ref<UI::SceneUI> _sceneUI;
    Engine::Ref<Gameplay::Characters::PetOwner> _owner;   // the character this play belongs to
    int _nextTapFrame = 0;
    double _levelSince = 0.0;   // when this character appeared
    double _atGuideGoalSince = -1.0;
    double _guideIgnoredUntil = -1.0;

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
    std::vector<Engine::Ref<Gameplay::Characters::Alien>> _huntIgnored;   // rebuilt every frame, storage kept

    Engine::Ref<Gameplay::Characters::Alien> _boss;
    bool _fighting = false;   // sticks until the boss dies or a pet is nearly beaten
    bool _backingOff = false; // stepping out of reach, so the boss comes in afresh
    bool _healing = false;    // sticks until every pet is healthy again

    bool _homeward = false;   // sticks until the backpack has been emptied
};

} // namespace App
