/*
 * Shows one team pet and keeps its picture, health bar, death cover and badges in step with that
 * pet. Setup stores the parts, Awake hooks the button, and Init binds a record and a pet and may
 * be called again to bind another. After that the pet's events drive the bar, the cover and the
 * low-health flash. Badges are worked out by ShowNotification, either at once or through a request
 * that Update carries out on a later frame. Parts are held as references and tested before use, so
 * a missing one just leaves its piece of the display out.
 */
#include "game/ui/views/PetTeamElementView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/pets/Pet.h"
#include "game/pets/collection/PetCollection.h"
#include "game/pets/config/PetSettingsConfig.h"
#include "game/ui/MyButton.h"
#include "game/ui/icons/GameIcons.h"
#include "game/ui/windows/PetStatsText.h"

namespace UI::Views {

namespace {

constexpr Engine::Color kFillColor{0.40f, 0.88f, 0.35f, 1.0f};
constexpr Engine::Color kLowFillColor{0.95f, 0.26f, 0.22f, 1.0f};

} // namespace

using Gameplay::Characters::Pet;
using Gameplay::Characters::PetCollection;

void PetTeamElementView::Setup(const Parts& parts) {
    _icon = parts.icon;
    _stars.clear();
    for (Engine::SceneObject* star : parts.stars) _stars.emplace_back(star);
    _deathCover = parts.deathCover;
    _healthFill = parts.healthFill;
    _lowFlash = parts.lowFlash;
    _infoButton = parts.infoButton;
    _levelUpBadge = parts.levelUpBadge;
    _evolutionBadge = parts.evolutionBadge;
}

// Reads the button reference once, so Setup has to come first.
void PetTeamElementView::Awake() {
    if (Buttons::MyButton* button = _infoButton.Get()) Listen(button->OnClick, this, &PetTeamElementView::OnClickToEvolution);
}

void PetTeamElementView::OnDestroy() { _petConnections.DisconnectAll(); }

void PetTeamElementView::OnClickToEvolution() {
    // The record is empty until Init has run, and a tap before that raises nothing.
    if (_record) ClickToOpen.Raise(_record);
}

void PetTeamElementView::Init(const Gameplay::Characters::PetRecord& record, Pet& pet) {
    // Drops the previous pet's events first; otherwise an old pet could still move this bar, and
    // binding the same pet twice would handle each event twice.
    _petConnections.DisconnectAll();
    _pet = &pet;
    _record = record;
    _settings = &pet.Settings();
    const Infrastructure::PetStage stage = pet.CurrentStage();
    if (Engine::UI::Image* icon = _icon.Get(); icon && _settings->HasStage(stage)) {
        const Icons::GameIcons& icons = Icons::GameIcons::Default();
        // The stage's own team icon is looked up first, with the general picture for the pet's
        // type and stage as the fallback. Without settings for the stage the icon keeps its
        // sprite.
        icon->SetSprite(&icons.FindOr(_settings->Stage(stage).TeamIcon(), icons.Pet(pet.Type(), stage)));
    }
    Windows::PetStatsText::ShowStars(_stars, stage);
    if (Engine::UI::Image* cover = _deathCover.Get()) cover->GetSceneObject().SetActive(pet.IsDead());
    if (Engine::UI::Image* fill = _healthFill.Get()) fill->SetFillAmount(1.0f);
    _petConnections += pet.OnHealthInit.Connect(this, &PetTeamElementView::PetHealthInit);
    _petConnections += pet.OnHealthChange.Connect(this, &PetTeamElementView::PetHealthChanged);
    _petConnections += pet.OnDie.Connect(this, &PetTeamElementView::PetDied);
    // Has to come last, as it reads the pet, record and settings stored above.
    ShowNotification();
}

void PetTeamElementView::PetHealthInit(Pet& pet, float) {
    if (Engine::UI::Image* cover = _deathCover.Get()) cover->GetSceneObject().SetActive(pet.IsDead());
    if (Engine::UI::Image* fill = _healthFill.Get()) fill->SetFillAmount(1.0f);
    SetLow(false);
}

void PetTeamElementView::PetHealthChanged(Pet&, float current, float max) {
    // A zero maximum counts as an empty bar instead of dividing by zero.
    const float share = max > 0.0f ? current / max : 0.0f;
    if (Engine::UI::Image* fill = _healthFill.Get()) fill->SetFillAmount(share);
    // Low means alive and at or under 0.35: 30 of 100 flashes, 36 of 100 does not, and 0 of 100
    // does not either, because death has its own cover.
    SetLow(current > 0.0f && share <= kLowShare);
}

void PetTeamElementView::PetDied(Pet&) {
    if (Engine::UI::Image* cover = _deathCover.Get()) cover->GetSceneObject().SetActive(true);
    SetLow(false);
}

void PetTeamElementView::SetLow(bool low) {
    _low = low;
    if (Engine::UI::Image* fill = _healthFill.Get()) fill->SetColor(low ? kLowFillColor : kFillColor);
    Engine::UI::Image* flash = _lowFlash.Get();
    if (!flash) return;
    // The running fade is stopped before the colour is touched, so it cannot overwrite the new
    // alpha, and repeated low-health hits do not stack fades. Each such hit restarts the pulse.
    Engine::Tweens::Kill(flash);
    if (!low) {
        flash->SetColor(Engine::Color(flash->GetColor().r, flash->GetColor().g, flash->GetColor().b, 0.0f));
        return;
    }
    flash->SetColor(Engine::Color(flash->GetColor().r, flash->GetColor().g, flash->GetColor().b, 0.9f));
    // Half of the 0.6 second period goes into fading from 0.9 to 0.15, and the yoyo loop spends
    // the other 0.3 seconds coming back. It repeats without end until SetLow kills it or the
    // linked object goes away.
    Engine::Tweens::Fade(*flash, 0.15f, kFlashPeriod * 0.5f).SetLoops(-1, Engine::LoopType::Yoyo).SetLink(GetSceneObject());
}

void PetTeamElementView::ShowBadges(bool levelUp, bool evolution) {
    if (Engine::SceneObject* badge = _levelUpBadge.Get()) badge->SetActive(levelUp);
    if (Engine::SceneObject* badge = _evolutionBadge.Get()) badge->SetActive(evolution);
    // Readiness is set together with the badges, so it stays true exactly when at least one of
    // them was asked for.
    _isReadyToUpgrade = levelUp || evolution;
}

void PetTeamElementView::ShowNotification() {
    _isReadyToUpgrade = false;
    const Pet* pet = _pet.Get();
    if (!pet || !_settings || !_record) {
        ShowBadges(false, false);
        return;
    }
    // A pet that could evolve but cannot pay for it shows no badge, even when a level-up would be affordable.
    if (PetCollection::CanEvolution(*pet)) {
        ShowBadges(false, PetCollection::HasResourceToEvolution(*_settings, _record->Stage));
        return;
    }
    // Nothing to buy at the last level.
    const bool canLevel = _record->State->Level < _settings->MaxLevel() - 1;
    // Levels count from zero: with MaxLevel() of 10, level 8 can still be raised but level 9 is
    // the last. The cost check is skipped there, so no price past the last level is asked for.
    ShowBadges(canLevel && PetCollection::HasResourceToLevelUp(*_settings, _record->State->Level), false);
}

void PetTeamElementView::TryShowNotification(bool force) {
    if (force) {
        ShowNotification();
        return;
    }
    // Several requests in one frame merge into a single check, and a newer request moves the frame
    // stamp forward.
    _notificationDue = true;
    _notificationAskedFrame = GetWorld().GetTime().frameCount;
}

void PetTeamElementView::Update() {
    // A request made in frame 100 is skipped for the rest of that frame and served in frame 101.
    if (!_notificationDue || GetWorld().GetTime().frameCount <= _notificationAskedFrame) return;
    _notificationDue = false;
    ShowNotification();
}

bool PetTeamElementView::IsLevelUpShown() const {
    const Engine::SceneObject* badge = _levelUpBadge.Get();
    // Tells whether the badge itself is switched on, whatever the state of its parents.
    return badge && badge->IsActiveSelf();
}

bool PetTeamElementView::IsEvolutionShown() const {
    const Engine::SceneObject* badge = _evolutionBadge.Get();
    return badge && badge->IsActiveSelf();
}

bool PetTeamElementView::IsDeathCoverShown() const {
    const Engine::UI::Image* cover = _deathCover.Get();
    return cover && cover->GetSceneObject().IsActiveSelf();
}

bool PetTeamElementView::IsPetAlive() const {
    const Pet* pet = _pet.Get();
    return pet && !pet->IsDead();
}

float PetTeamElementView::HealthFill() const {
    const Engine::UI::Image* fill = _healthFill.Get();
    return fill ? fill->GetFillAmount() : 0.0f;
}

} // namespace UI::Views
