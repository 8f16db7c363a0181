/*
 * Runs the boss's cycle of defeat, reward cage, countdown and return. OnAreaEmpty tries to place a
 * cage; opening that cage, or failing to place one, leads to StartTimer, whose routine ends by
 * spawning the boss again. The cage reference and its connection are set together and dropped
 * together, and one routine handle stands for the single countdown that may run. Build wires the
 * timer, disc and spawn point, level parameters supply the rewards, and Start then sizes the
 * random picker to them.
 */
#include "game/shell/boss/BossAlienArea.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/providers/ParticleProvider.h"
#include "game/widgets/LookAtCamera.h"
#include "game/pets/cages/PetCage.h"
#include "game/pets/collection/PetCollection.h"

namespace Gameplay::Characters {

namespace {

// The countdown floats over the area's centre, where the boss comes back: canvas units, a hundred a metre.
constexpr Engine::Vector3 kTimerPosition{0.0f, 2.6f, 0.0f};
// At kCanvasUnit this makes a plate of 1.7 by 0.64 metres.
constexpr Engine::Vector2 kTimerSize{170.0f, 64.0f};
constexpr float kCanvasUnit = 0.01f;
constexpr int kTimerFontSize = 46;
const Engine::Color kTimerBackColor{0.0f, 0.0f, 0.0f, 0.55f};
// The reward's arrival puffs at the cage's middle, not in the ground.
constexpr Engine::Vector3 kPoofLift{0.0f, 1.0f, 0.0f};

// The countdown's object (a facing canvas on a dark plate) and its label.
BossAlienArea::Parts AddTimer(Engine::World& world, Engine::Transform& parent) {
    Engine::UI::Canvas& canvas =
        UI::LookAtCamera::BuildCanvas(world, &parent, "Timer", kTimerPosition, kTimerSize, kCanvasUnit);
    Engine::SceneObject& root = canvas.GetSceneObject();
    auto& back = root.AddComponent<Engine::UI::Image>();
    back.SetSprite(&Engine::UI::SpriteAtlas::Default().Get(Engine::UI::SpriteShape::RoundedRectangle));
    back.SetType(Engine::UI::ImageType::Sliced);
    back.SetColor(kTimerBackColor);
    // Neither the plate nor its label is a raycast target, so the floating timer doesn't catch
    // touches meant for what lies behind it.
    back.SetRaycastTarget(false);

    Engine::SceneObject& label = world.CreateObject("TimerText", &root.GetTransform());
    Engine::UI::RectTransform::Of(label).Stretch();
    auto& text = label.AddComponent<Engine::UI::Text>();
    text.SetFontSize(kTimerFontSize);
    text.SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text.SetHorizontalOverflow(Engine::UI::HorizontalWrapMode::Overflow);
    text.SetColor(Engine::Color::White);
    text.SetRaycastTarget(false);
    BossAlienArea::Parts parts;
    parts.timer = &root;
    parts.timerText = &text;
    return parts;
}

} // namespace

void BossAlienArea::RegisterTemplate() {
    Engine::Templates::Register(std::string(kTemplateName),
                                [](Engine::World& world) -> Engine::SceneObject& { return Build(world); });
}

Engine::SceneObject& BossAlienArea::Build(Engine::World& world) {
    // The parts are wired inside the Construct callback so that the area already has them when its
    // creation call runs.
    return world.Construct([](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        auto& area = root.AddComponent<BossAlienArea>();
        Engine::SceneObject& disc = w.CreateObject("Disc", &root.GetTransform());
        auto& renderer = disc.AddComponent<Engine::MeshRenderer>();
        renderer.SetCastsShadow(false);
        area.SetDisc(renderer);
        Engine::SceneObject& spawnPoint = w.CreateObject("PetCageSpawnPoint", &root.GetTransform());
        BossAlienArea::Parts parts = AddTimer(w, root.GetTransform());
        parts.petCageSpawnPoint = &spawnPoint.GetTransform();
        area.SetParts(parts);
        return root;
    });
}

void BossAlienArea::SetParts(const Parts& parts) {
    _timer = parts.timer;
    _timerText = parts.timerText;
    // The scene object is kept rather than the transform, and a null here makes PetCageSpawnPoint
    // fall back to the area's own transform.
    _petCageSpawnPoint = parts.petCageSpawnPoint ? &parts.petCageSpawnPoint->GetSceneObject() : nullptr;
}

PetCage* BossAlienArea::CurrentPetCage() const { return _currentPetCage.Get(); }

Engine::Transform* BossAlienArea::PetCageSpawnPoint() const {
    Engine::SceneObject* point = _petCageSpawnPoint.Get();
    return point ? &point->GetTransform() : &GetTransform();
}

bool BossAlienArea::IsTimerShown() const {
    const Engine::SceneObject* timer = _timer.Get();
    return timer && timer->IsActiveSelf();
}

void BossAlienArea::ReadLevelParameters(const Engine::JsonReader& parameters) {
    // Without parameters, rewards set earlier through SetRewards stay as they are; with them, the
    // list is replaced, not added to.
    if (!parameters.Exists()) return;
    Setup(AlienAreaConfig::Read(parameters, {"rewards", "cageOffset"}));
    _petSpawnDataList.clear();
    Infrastructure::LimitElements(parameters, "rewards", kMaxRewards);
    for (const Engine::JsonReader& entry : parameters.Array("rewards")) {
        PetSpawnData reward;
        entry.Get(reward);
        _petSpawnDataList.push_back(reward);
    }
    Engine::Vector3 offset(0.0f);
    parameters.Read("cageOffset", offset, Infrastructure::AuthoredRange::kOffset);
    PetCageSpawnPoint()->SetLocalPosition(offset);
}

void BossAlienArea::Start() {
    // The picker deals out indices into _petSpawnDataList, so the list has to be final by now: a
    // later change of its length would leave the two out of step.
    _randomSpawnDataIndex.Init(static_cast<int>(_petSpawnDataList.size()));
    HideTimer();
    AlienArea::Start();
}

void BossAlienArea::OnDestroy() {
    // The countdown and the cage's signal both lead back into this object, so both are cut before
    // the base class tears down.
    StopRoutine(_timerRoutine);
    ReleaseCurrentCage();
    AlienArea::OnDestroy();
}

void BossAlienArea::OnAreaEmpty() {
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::BossBeaten);
    TrySpawnPetCage();
    AlienArea::OnAreaEmpty();
}

void BossAlienArea::TrySpawnPetCage() {
    // A boss that came back while its reward still stands leaves that one as the reward.
    if (CurrentPetCage()) return;
    const PetCollection* collection = PetCollection::Instance();
    if (!collection) Engine::Log::Warning("[BossAlienArea] No pet collection in the scene: no reward cage.");
    // Room is checked before an index is drawn, so a full collection doesn't use up a reward.
    // Every way out without a cage starts the countdown, or the boss would never return.
    if (!collection || !collection->HasPlaceForPets()) {
        StartTimer();
        return;
    }
    const int index = _randomSpawnDataIndex.GetAvailable();
    if (index == Infrastructure::RandomNoRepeat::kNone) {
        StartTimer();
        return;
    }
    Engine::Transform* spawnPoint = PetCageSpawnPoint();
    Engine::SceneObject* object = GetWorld().Instantiate(_petCagePrefab, spawnPoint);
    PetCage* cage = object ? object->GetComponent<PetCage>() : nullptr;
    if (!cage) {
        Engine::Log::Error("[BossAlienArea] The reward template '" + _petCagePrefab + "' makes no pet cage.");
        // An object that came out without a PetCage is removed, since nothing would track it or
        // react to it.
        if (object) GetWorld().Destroy(*object);
        StartTimer();
        return;
    }
    cage->Init(_petSpawnDataList[static_cast<size_t>(index)]);
    _currentPetCage = cage;
    Providers::ParticleProvider::Play(Infrastructure::Enums::ParticleType::BigPoof,
                                      spawnPoint->GetPosition() + kPoofLift);
    // Opening the cage is what starts the countdown on this path; the connection is kept so that
    // ReleaseCurrentCage can cut it.
    _cageOpened = cage->OnOpenComplete.Connect(this, &BossAlienArea::PetCageOpened);
}

void BossAlienArea::PetCageOpened(PetCage&) {
    ReleaseCurrentCage();
    StartTimer();
}

void BossAlienArea::ReleaseCurrentCage() {
    // Only the link to the cage is dropped: the object itself is not destroyed here. With the
    // reference empty, the next defeat can place a new cage.
    _cageOpened.Disconnect();
    _currentPetCage.Reset();
}

void BossAlienArea::StartTimer() {
    // The cast drops the fraction, so a cooldown of 10.9 counts from 10, and one below 1 gives 0,
    // which skips the waiting loop.
    _timerCounter = static_cast<int>(AreaConfig().SpawnCooldown());
    SetTimerText(_timerCounter);
    if (Engine::SceneObject* timer = _timer.Get()) timer->SetActive(true);
    // A countdown still running is stopped first; two routines would both decrement _timerCounter
    // and bring the boss back early.
    StopRoutine(_timerRoutine);
    _timerRoutine = StartRoutine(Timer());
}

Engine::Routine BossAlienArea::Timer() {
    // From 3 the label reads 00:03, 00:02 and 00:01 for a second each; at 0 the loop ends without
    // showing it.
    while (_timerCounter > 0) {
        SetTimerText(_timerCounter);
        co_await Engine::WaitForSeconds(1.0f);
        --_timerCounter;
    }
    // Not HideTimer: that would stop this very routine.
    HideTimerObject();
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::BossReturn);
    TrySpawnOneInstance();
}

void BossAlienArea::HideTimer() {
    StopRoutine(_timerRoutine);
    HideTimerObject();
}

void BossAlienArea::HideTimerObject() {
    if (Engine::SceneObject* timer = _timer.Get()) timer->SetActive(false);
}

void BossAlienArea::SetTimerText(int second) {
    if (Engine::UI::Text* text = _timerText.Get()) text->SetText(FormatTimer(second));
}

std::string BossAlienArea::FormatTimer(int second) {
    // A time span's minutes and seconds parts: whole hours drop out, and a negative span shows its size.
    const long long total = std::llabs(static_cast<long long>(second));
    // Both parts stay below 60, so the text takes five characters and a terminator.
    char buffer[8];
    // For 3675 seconds, 3675 / 60 is 61, which leaves 1 minute after the hour drops out, and 3675
    // % 60 is 15: "01:15".
    std::snprintf(buffer, sizeof(buffer), "%02lld:%02lld", (total / 60) % 60, total % 60);
    return buffer;
}

} // namespace Gameplay::Characters
