#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

#include "app/autoplay/GroundDistance.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/aliens/Alien.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/owner/PetOwner.h"
#include "game/player/input/TouchInput.h"
#include "game/ui/ActionToPlay.h"
#include "game/ui/LosingWindow.h"
#include "game/ui/MyButton.h"
#include "game/shell/SceneUI.h"
#include "game/ui/VictoryWindow.h"

namespace App {

using Gameplay::Characters::Alien;
using Gameplay::Characters::PetCage;
using Gameplay::Characters::PetOwner;

namespace {

// Frames between two taps on the same prompt or button: a person does not tap every frame.
constexpr int kTapEveryFrames = 20;

// Compares the objects the entries resolve to, so a null alien would match an entry that resolves
// to null. Callers check for null first.
bool Contains(const std::vector<Engine::Ref<Alien>>& list, const Alien* alien) {
    return std::any_of(list.begin(), list.end(), [alien](const Engine::Ref<Alien>& entry) { return entry.Get() == alien; });
}

// Pets have their teeth in one of the owner's attack targets.
bool PetsAreBiting(const PetOwner& owner) {
    // Looks at all the owner's targets, not just the one walked to, so a bite on a passing alien
    // also stops the character.
    return std::any_of(owner.AttackTargets().begin(), owner.AttackTargets().end(), [](const auto& target) {
        const Alien* alien = target.Get();
        return alien && alien->DamageDealerCount() > 0;
    });
}

// The centre of a button's rectangle in screen pixels; its canvas is an overlay.
Engine::Vector2 ScreenCentre(const Engine::Component& button) {
    // Corners 0 and 2 are taken as opposite, so half their sum is the middle: (100, 50) and (300,
    // 110) give (200, 80).
    const auto corners = Engine::UI::RectTransform::Of(button.GetSceneObject()).GetWorldCorners();
    return Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

} // namespace

std::string_view AutoPlayer::PlanName(Plan plan) {
    switch (plan) {
        case Plan::Wait: return "wait";
        case Plan::FreeCage: return "cage";
        case Plan::Hunt: return "hunt";
        case Plan::GoHome: return "home";
        case Plan::FightBoss: return "boss";
        case Plan::Heal: return "heal";
        case Plan::FollowTutorial: return "tutorial";
        case Plan::Errand: return "errand";
        case Plan::Finish: return "finish";
    }
    return "wait";
}

void AutoPlayer::Play(Engine::World& world) {
    _hand.BeginFrame(world);
    _view.Look(world);
    _bosses.Look(world, _view.Owner());
    _finish.Look(world, _view.Owner());
    _errands.Look(world, _view.Owner());
    if (AnswerWindows(world)) return;
    const TutorialGuide::Ask ask = _guide.Look(world);
    const WindowShopper::Thrift thrift{.keepMoney = _errands.SavesFor(Infrastructure::Enums::ResourceType::Money),
                                       .keepMeat = _errands.SavesFor(Infrastructure::Enums::ResourceType::Meat)};
    if (_shopper.Play(world, _hand, MayShop(), thrift)) return;
    if (ask.tapAt) {
        StandStill(world);
        const int frame = world.GetTime().frameCount;
        if (frame >= _nextTapFrame) {
            _nextTapFrame = frame + kTapEveryFrames;
            _hand.Tap(world, *ask.tapAt);
        }
        return;
    }
    const double now = world.GetTime().time;
    PetOwner* owner = _view.Owner();
    if (!owner || !Infrastructure::TouchInput::Active()) {
        // Between levels, or a camera show holds the controls.
        StandStill(world);
        SwitchTo(Plan::Wait);
        return;
    }
    if (owner != _owner.Get()) {
        _owner = Engine::Ref<PetOwner>(owner);
        _cage.Reset();
        _target.Reset();
        _homeward = false;
        _boss.Reset();
        _fighting = false;
        _backingOff = false;
        _healing = false;
        _lastCatch = now;
        _levelSince = now;
        _lastBite = -1.0;
        _lastBackpackCount = _view.BackpackCount();
    }
    const int count = _view.BackpackCount();
    if (count > _lastBackpackCount) _lastCatch = now;
    if (count == 0 && _lastBackpackCount > 0) _homeward = false;   // emptied at home
    _lastBackpackCount = count;
    ForgetPassedAliens(now);
    CollectHuntIgnored();

    if (ask.walkTo && FollowsGuide(*ask.walkTo, now)) {
        SwitchTo(Plan::FollowTutorial);
        WalkTo(world, *ask.walkTo, TutorialGuide::kArrive);
        return;
    }
    const Plan plan = Choose(now);
    SwitchTo(plan);
    switch (_plan) {
        case Plan::FreeCage: FreeCage(world, now); break;
        case Plan::Hunt: Hunt(world, now); break;
        case Plan::GoHome:
        case Plan::Heal: GoHome(world, now); break;
        case Plan::FightBoss: FightBoss(world, now); break;
        case Plan::Errand: RunErrand(world); break;
        case Plan::Finish: GoToFinish(world); break;
        case Plan::Wait:
        case Plan::FollowTutorial: StandStill(world); break;
    }
}

// Returns true for as long as a window or prompt is up, also in frames without a tap, so that Play
// does not walk meanwhile.
bool AutoPlayer::AnswerWindows(Engine::World& world) {
    const Engine::Component* button = nullptr;
    if (!_sceneUI) _sceneUI = Engine::Ref<UI::SceneUI>(world.FindFirstObjectOfType<UI::SceneUI>());
    if (const UI::SceneUI* sceneUI = _sceneUI.Get()) {
        const std::string_view shown = sceneUI->ShownWindow();
        if (shown == "victory" && sceneUI->GetVictoryWindow()) button = sceneUI->GetVictoryWindow()->ContinueButton();
        if (shown == "losing" && sceneUI->GetLosingWindow()) button = sceneUI->GetLosingWindow()->RestartButton();
    }
    if (!button && !UI::ActionToPlay::Active()) return false;
    StandStill(world);
    const int frame = world.GetTime().frameCount;
    // A tap in frame 100 sets the next to frame 120; frames 101 to 119 only keep the finger
    // lifted.
    if (frame < _nextTapFrame) return true;
    _nextTapFrame = frame + kTapEveryFrames;
    if (!button) {
        // The prompt takes a touch anywhere, unless it blocks the controls: then only on itself.
        const auto* prompt = world.FindFirstObjectOfType<UI::ActionToPlay>();
        if (prompt && prompt->BlockedControl()) button = prompt;
    }
    if (button) {
        _hand.Tap(world, ScreenCentre(*button));
    } else {
        _hand.Tap(world);
    }
    return true;
}

bool AutoPlayer::MayShop() const {
    const PetOwner* owner = _view.Owner();
    if (!owner || owner != _owner.Get() || !Infrastructure::TouchInput::Active()) return false;
    // Standing in a cage fills it; a walk to one can wait for a purchase.
    if (_cage && _cage->IsFilling()) return false;
    if (_plan == Plan::FightBoss || _fighting || PetsAreBiting(*owner)) return false;
    // A new player shops where the tutorial leads, not on the side.
    if (_guide.IsRunning()) return false;
    // A load on its way home goes there first; so does the walk into the finish.
    return !_homeward && _plan != Plan::Finish;
}

AutoPlayer::Plan AutoPlayer::Choose(double now) {
    const Engine::Vector3 position = _view.CharacterPosition();
    if (PetCage* cage = _cage.Get(); cage && (cage->Opened() || !cage->GetCaptivePet())) _cage.Reset();
    if (_cage && !_cage->IsFilling() && now - _cageSince > kGiveUpCageAfter) {
        const Engine::Vector3 at = _cage->GetTransform().GetPosition();
        char line[96];
        std::snprintf(line, sizeof line, "[AutoPlay] gave up on the cage at (%.1f, %.1f): it did not start filling", at.x, at.z);
        Engine::Log::Info(line);
        std::erase_if(_skippedCages, [](const auto& skipped) { return !skipped; });
        _skippedCages.push_back(_cage);
        _cage.Reset();
    }
    if (!_cage) {
        if (PetCage* next = NextCage(position)) {
            _cage = Engine::Ref<PetCage>(next);
            _cageSince = now;
        }
    }
    if (_cage) return Plan::FreeCage;

    const bool hasHome = _view.HomeCircle().has_value();
    // Missing pets come back at home.
    if (hasHome && _view.PetCount() == 0) return Plan::GoHome;
    _errand.reset();
    if (!_fighting && !_homeward && !_healing && !_guide.IsRunning()) {
        if (now - _levelSince >= kPlayBeforeFinish && MayFinish()) {
            // The load is banked before the level is left.
            if (_view.BackpackCount() == 0) return Plan::Finish;
            _homeward = hasHome;
        } else if ((_errand = _errands.Current(position, now))) {
            return Plan::Errand;
        }
    }
    Alien* boss = _homeward ? nullptr : _bosses.NearestBoss(position);
    if (_fighting && !boss && !_homeward) {
        Engine::Log::Info("[AutoPlay] the boss is beaten");
        _fighting = false;
    }
    if (boss) {
        if (auto plan = ChooseForBoss(*boss)) return *plan;
    }
    if (!hasHome) return _view.PetCount() > 0 ? Plan::Hunt : Plan::Wait;
    const int count = _view.BackpackCount();
    if (count > 0 && !_homeward) {
        const bool full = count >= _view.BackpackCapacity();
        const bool nothingFits = _view.AnyLivingAlien() && !_view.NearestCatchableAlien(position, {});
        const bool idle = now - _lastCatch > kHomeWhenIdleFor && !PetsAreBiting(*_view.Owner());
        _homeward = full || nothingFits || idle;
    }
    return _homeward ? Plan::GoHome : Plan::Hunt;
}

// A step that waits at its goal for what the player has not got (meat to bank, aliens to feed) would
// hold it there for good: after a while at the goal it plays on and comes back later, as a person would.
bool AutoPlayer::FollowsGuide(Engine::Vector3 goal, double now) {
    if (now < _guideIgnoredUntil) return false;
    const bool there = FlatDistance(_view.CharacterPosition(), goal) <= TutorialGuide::kArrive + kGuideArriveSlack;
    if (!there) {
        _atGuideGoalSince = -1.0;
        return true;
    }
    if (_atGuideGoalSince < 0.0) _atGuideGoalSince = now;
    if (now - _atGuideGoalSince < kGuideWaitAtGoal) return true;
    Engine::Log::Info("[AutoPlay] the tutorial's step waits for more than it has: playing on");
    _atGuideGoalSince = -1.0;
    _guideIgnoredUntil = now + kGuidePlayOnFor;
    return false;
}

std::optional<AutoPlayer::Plan> AutoPlayer::ChooseForBoss(Alien& boss) {
    const PetOwner& owner = *_view.Owner();
    const bool hasHome = _view.HomeCircle().has_value();
    const float weakest = BossView::WeakestPetHealth(owner);
    if (_fighting && _boss.Get() == &boss) {
        // Other catches on the way may fill the backpack: the body would not fit, so bank the load first.
        if (hasHome && !owner.IsBackpackAvailable(boss.Weight())) {
            Engine::Log::Info("[AutoPlay] left the boss: the backpack is too full for its body");
            _fighting = false;
            _homeward = true;
            return Plan::GoHome;
        }
        if (weakest >= kBossRetreatHealth || !hasHome) return Plan::FightBoss;
        Engine::Log::Info("[AutoPlay] left the boss: a pet is nearly beaten");
        _fighting = false;
    }
    _fighting = false;
    // The pets heal in the home circle; only a full recovery is worth the walk back.
    if (_healing && weakest >= kBossReadyHealth) _healing = false;
    if (_healing) return Plan::Heal;
    if (IsReadyFor(boss)) {
        _fighting = true;
        _boss = Engine::Ref<Alien>(boss);
        _backingOff = false;
        return Plan::FightBoss;
    }
    if (!hasHome) return std::nullopt;
    if (weakest < kBossReadyHealth) {
        _healing = true;
        return Plan::Heal;
    }
    // The body would not fit: bank the load first.
    _homeward = _view.BackpackCount() > 0;
    return _homeward ? std::optional<Plan>(Plan::GoHome) : std::nullopt;
}

bool AutoPlayer::IsReadyFor(const Alien& boss) const {
    const PetOwner& owner = *_view.Owner();
    return _view.PetCount() > 0 && BossView::WeakestPetHealth(owner) >= kBossReadyHealth &&
           owner.IsBackpackAvailable(boss.Weight());
}

PetCage* AutoPlayer::NextCage(Engine::Vector3 from) const {
    // A cage known to the field wins even when a reward cage is nearer.
    if (PetCage* cage = _view.NearestClosedCage(from, _skippedCages)) return cage;
    // A reward cage is seen at once, not at the field's next look round.
    return _bosses.NearestRewardCage(from, _skippedCages);
}

void AutoPlayer::CollectHuntIgnored() {
    _huntIgnored.clear();
    _huntIgnored.insert(_huntIgnored.end(), _passedAliens.begin(), _passedAliens.end());
    _bosses.AppendBosses(_huntIgnored);
}

void AutoPlayer::FreeCage(Engine::World& world, double) {
    PetCage* cage = _cage.Get();
    if (!cage) return;
    // Standing in the trigger fills the bar; a step would leave it.
    if (cage->IsFilling()) {
        StandStill(world);
        return;
    }
    // An arrival distance of zero aims at the cage's very position, to get into the trigger and
    // not stop at its edge.
    WalkTo(world, cage->GetTransform().GetPosition(), 0.0f);
}

// Takes the target through four stages: wait out a bite and the carrying, keep or choose an alien,
// walk up to it, then stand until the pets leap or the wait runs out.
void AutoPlayer::Hunt(Engine::World& world, double now) {
    PetOwner& owner = *_view.Owner();
    if (PetsAreBiting(owner)) {
        _lastBite = now;
        // Time spent biting must not count towards the refusal timer.
        _inReachSince = -1.0;
        StandStill(world);
        return;
    }
    // A beaten alien is carried back to the character: give the pets time to bring it.
    if (_lastBite >= 0.0 && now - _lastBite < kCarryGrace) {
        StandStill(world);
        return;
    }
    const Engine::Vector3 position = _view.CharacterPosition();
    Alien* alien = _target.Get();
    // The target is kept while it stays valid. Choosing the nearest anew in each frame could make
    // the character swing between two aliens at similar distances.
    if (!alien || !alien->IsAlive() || !owner.IsBackpackAvailable(alien->Weight()) || Contains(_huntIgnored, alien)) {
        alien = _view.NearestCatchableAlien(position, _huntIgnored);
        _target = Engine::Ref<Alien>(alien);
        _inReachSince = -1.0;
    }
    // A reach of 5 gives 3, so the alien can drift 2 units further before it leaves the pets'
    // reach.
    const float standAt = _view.Reach() * kStandShare;
    if (alien && _finish.IsNear(alien->GetTransform().GetPosition(), standAt)) {
        // Catching it would mean standing at the finish.
        PassOver(now);
        StandStill(world);
        return;
    }
    if (!alien) {
        // Wait where new aliens appear.
        if (auto centre = _view.NearestAreaCentre(position); centre && !_finish.IsNear(*centre)) {
            WalkTo(world, *centre, kAreaArrive);
        } else {
            StandStill(world);
        }
        return;
    }
    if (FlatDistance(position, alien->GetTransform().GetPosition()) > standAt) {
        // Walking clears the timer, so the wait below has to be unbroken.
        _inReachSince = -1.0;
        WalkTo(world, alien->GetTransform().GetPosition(), standAt);
        return;
    }
    StandStill(world);
    if (_inReachSince < 0.0) _inReachSince = now;
    if (now - _inReachSince < kRefusedAfter) return;
    // Nobody leapt: the owner refused it (it came in while the backpack was full and stays refused
    // until it leaves the reach), so hunt another one for a while.
    PassOver(now);
}

// Only the first entry sets the deadline, and later ones share it: with aliens passed over at 40 s
// and 50 s, both are free again at 52 s. The target must be stored before it is reset.
void AutoPlayer::PassOver(double now) {
    if (_passedAliens.empty()) _passedUntil = now + kIgnoreFor;
    _passedAliens.push_back(_target);
    _target.Reset();
    _inReachSince = -1.0;
}

// Approaches and waits as Hunt does, but the boss comes from ChooseForBoss, and a refusal leads to
// stepping back, not to another target.
void AutoPlayer::FightBoss(Engine::World& world, double now) {
    const Alien* boss = _boss.Get();
    if (!boss) return;
    if (PetsAreBiting(*_view.Owner())) {
        _lastBite = now;
        _inReachSince = -1.0;
        _backingOff = false;
        StandStill(world);
        return;
    }
    const Engine::Vector3 position = _view.CharacterPosition();
    const Engine::Vector3 bossAt = boss->GetTransform().GetPosition();
    const float distance = FlatDistance(position, bossAt);
    const float reach = _view.Reach();
    // With a reach of 5 it walks out to 7 units before turning round. Stopping right at the reach
    // could leave the boss inside it.
    if (_backingOff && distance < reach * kBackOffShare) {
        // Out through the way it came in: the home circle lies outside the pen.
        const auto home = _view.HomeCircle();
        // Without a home the goal is mirrored away from the boss: standing at x = 4 with the boss
        // at x = 1, it heads for x = 7.
        WalkTo(world, home ? home->centre : position + (position - bossAt), 0.0f);
        return;
    }
    _backingOff = false;
    const float standAt = reach * kStandShare;
    if (distance > standAt) {
        _inReachSince = -1.0;
        WalkTo(world, bossAt, standAt);
        return;
    }
    StandStill(world);
    if (_inReachSince < 0.0) _inReachSince = now;
    if (now - _inReachSince < kRefusedAfter) return;
    // The owner refused it (it came into reach while the body would not fit): out of reach and back
    // makes it come in afresh.
    Engine::Log::Info("[AutoPlay] nobody attacks the boss: stepping back");
    _backingOff = true;
    _inReachSince = -1.0;
}

bool AutoPlayer::MayFinish() const {
    return _finish.WayIsOpen() && !_errands.IsCarrying() && !NextCage(_view.CharacterPosition());
}

void AutoPlayer::RunErrand(Engine::World& world) {
    if (!_errand) {
        StandStill(world);
        return;
    }
    if (_loggedErrand != _errand->kind) {
        _loggedErrand = _errand->kind;
        char line[96];
        std::snprintf(line, sizeof line, "[AutoPlay] errand: %s at (%.1f, %.1f)", EconomyErrands::KindName(_errand->kind).data(),
                      _errand->goal.x, _errand->goal.z);
        Engine::Log::Info(line);
    }
    WalkTo(world, _errand->goal, EconomyErrands::kArrive);
}

void AutoPlayer::GoToFinish(Engine::World& world) {
    const FinishGuard::Zone* zone = _finish.NearestZone(_view.CharacterPosition());
    if (!zone) {
        StandStill(world);
        return;
    }
    WalkTo(world, zone->centre, 0.0f, true);
}

void AutoPlayer::GoHome(Engine::World& world, double) {
    const auto home = _view.HomeCircle();
    if (!home) {
        StandStill(world);
        return;
    }
    // With a radius of 1.5 the arrival distance is 0.45, well inside the circle and not on its
    // rim.
    WalkTo(world, home->centre, home->radius * kHomeArriveShare);
}

void AutoPlayer::WalkTo(Engine::World& world, Engine::Vector3 goal, float arrive, bool intoFinish) {
    const Engine::Vector3 from = _view.CharacterPosition();
    const Engine::Vector3 steer = _steering.Steer(world, from, goal, arrive);
    const Engine::Vector3 direction = intoFinish ? steer : _finish.KeepClear(from, steer);
    if (direction == Engine::Vector3(0.0f)) {
        StandStill(world);
        return;
    }
    _hand.Push(world, direction);
}

void AutoPlayer::StandStill(Engine::World& world) { _hand.Release(world); }

void AutoPlayer::SwitchTo(Plan plan) {
    if (plan == _plan) return;
    _plan = plan;
    if (plan != Plan::Wait) {
        const Engine::Vector3 at = _view.CharacterPosition();
        char line[96];
        std::snprintf(line, sizeof line, "[AutoPlay] %s from (%.1f, %.1f), backpack %d/%d, %d pets", PlanName(plan).data(),
                      at.x, at.z, _view.BackpackCount(), _view.BackpackCapacity(), _view.PetCount());
        Engine::Log::Info(line);
    }
    _steering.Reset();
    _inReachSince = -1.0;
    _loggedErrand.reset();
}

void AutoPlayer::ForgetPassedAliens(double now) {
    if (!_passedAliens.empty() && now >= _passedUntil) _passedAliens.clear();
}

} // namespace App
