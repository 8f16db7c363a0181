/*
 * Answers lookups in the catalogue held by the current PrefabProvider. Each lookup takes the same
 * path: a finder returns a pointer into the catalogue, or null, and a Miss describes what was
 * asked for. The Get form passes both to Require, which throws on null; the TryGet form passes
 * them to Hand, which logs through Report and returns false. The list of misses already logged is
 * one static shared by every provider, emptied when a catalogue is set and when a provider wakes
 * or is destroyed.
 */
#include "game/infrastructure/providers/PrefabProvider.h"

#include <algorithm>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AuthoringError.h"

namespace Gameplay::Providers {

namespace {

// Says which part of the catalogue was asked. A new value needs its own case in MessageOf, or its
// misses get only the general message at the end.
enum class Lookup { ResourcePrefab, ExpPopUp, UpgradeStatPopUp, Particle, ResourceData, Character, PetData, PetPrefab };

// One missing entry: the lookup and its keys as numbers.
struct Miss {
    // The keys are plain ints so that one type serves every enumeration; `lookup` tells MessageOf
    // which enumeration to turn them back into. For a character, `first` is the kind and `second`
    // the side; for a pet template, the breed and the stage. Keys a lookup does not use stay 0, so
    // two misses of the same pop-up compare equal.
    Lookup lookup;
    int first = 0;
    int second = 0;

    bool operator==(const Miss&) const = default;
};

template <typename E>
int Key(E value) {
    return static_cast<int>(value);
}

// Undoes Key. E must be the enumeration the number came from, which the compiler cannot check.
template <typename E>
std::string Name(int key) {
    return Infrastructure::ToString(static_cast<E>(key));
}

std::string MessageOf(Miss miss) {
    using namespace Infrastructure;
    switch (miss.lookup) {
    case Lookup::ResourcePrefab: return "Check Resource Prefab Data";
    case Lookup::ExpPopUp: return "Check ExPopUp Prefab Data";
    case Lookup::UpgradeStatPopUp: return "Check UpgradeStatPopUp Prefab Data";
    case Lookup::Particle: return Engine::Format("Check Particle Prefab Data {0}", Name<Enums::ParticleType>(miss.first));
    case Lookup::ResourceData: return Engine::Format("Check Resource Data {0}", Name<Enums::ResourceType>(miss.first));
    case Lookup::Character:
        // The kind comes before the side, the reverse of the argument order of GetCharacterPrefab;
        // the callers fill the Miss to match.
        return Engine::Format("Check Character Prefab Data {0} {1}", Name<Enums::CharacterType>(miss.first),
                              Name<Enums::TeamType>(miss.second));
    case Lookup::PetData: return Engine::Format("Check Pet Data {0}", Name<PetType>(miss.first));
    case Lookup::PetPrefab:
        return Engine::Format("Check Pet Prefab Data {0} {1}", Name<PetType>(miss.first), Name<PetStage>(miss.second));
    }
    // Reached only by a Lookup value without a case above.
    return "Check Prefab Data";
}

// Misses already logged since the catalogue last changed; a lookup that misses every frame logs once.
std::vector<Miss>& ReportedMisses() {
    static std::vector<Miss> misses;
    return misses;
}

// Null in two cases: there is no provider instance, or the instance holds no catalogue. The
// finders treat both as a miss.
const PrefabData* Catalogue() {
    const PrefabProvider* provider = PrefabProvider::Instance();
    return provider ? provider->GetPrefabData() : nullptr;
}

// The catalogue's own message, which ends in the missing key; a missing catalogue says so first.
std::string FullMessage(Miss miss) {
    if (Catalogue()) return MessageOf(miss);
    return "No PrefabProvider with a catalogue in the scene: " + MessageOf(miss);
}

// Compares the lookup and its keys, not the text. A miss logged while there was no catalogue
// therefore stays silent afterwards, until the list is emptied.
void Report(Miss miss) {
    std::vector<Miss>& reported = ReportedMisses();
    if (std::find(reported.begin(), reported.end(), miss) != reported.end()) return;
    reported.push_back(miss);
    Engine::Log::Error("[PrefabProvider] " + FullMessage(miss));
}

// Throws without touching the list of reported misses, so a later TryGet for the same entry still
// logs it.
template <typename T>
const T& Require(const T* found, Miss miss) {
    if (!found) throw Engine::AuthoringError(FullMessage(miss));
    return *found;
}

template <typename T>
const T* Offer(const T* found, Miss miss) {
    if (!found) Report(miss);
    return found;
}

// `table` is the PrefabData accessor to search, which lets one function serve every keyed table.
// The result points at the value inside the catalogue's own map, not at a copy, so it must not
// outlive the catalogue.
template <typename Key, typename Value>
const Value* Find(const std::map<Key, Value>& (PrefabData::*table)() const, Key key) {
    const PrefabData* data = Catalogue();
    if (!data) return nullptr;
    const auto& entries = (data->*table)();
    const auto found = entries.find(key);
    return found != entries.end() ? &found->second : nullptr;
}

// Meant for the three single-name lookups only: any value other than ResourcePrefab and ExpPopUp
// ends up at the upgrade pop-up's name. An empty name is turned into null here, so that an unset
// field counts as a miss.
const std::string* FindNamed(Lookup lookup) {
    const PrefabData* data = Catalogue();
    if (!data) return nullptr;
    const std::string& name = lookup == Lookup::ResourcePrefab ? data->ResourcePrefab()
                              : lookup == Lookup::ExpPopUp     ? data->ExPopUpPrefab()
                                                               : data->UpgradeStatPopUpPrefab();
    return name.empty() ? nullptr : &name;
}

const CharacterElement* FindCharacter(Infrastructure::Enums::TeamType team, Infrastructure::Enums::CharacterType type) {
    const PrefabData* data = Catalogue();
    if (!data) return nullptr;
    // Scans in authored order and stops at the first match, so an earlier element hides a later
    // one with the same side and kind.
    for (const CharacterElement& element : data->CharacterPrefabs()) {
        if (element.Team() == team && element.Type() == type) return &element;
    }
    return nullptr;
}

const PetElement* FindPet(Infrastructure::PetType type, Infrastructure::PetStage stage) {
    const PrefabData* data = Catalogue();
    if (!data) return nullptr;
    for (const PetElement& element : data->PetPrefabs()) {
        if (element.Type() == type && element.Stage() == stage) return &element;
    }
    return nullptr;
}

// On a miss `out` keeps its former value, so callers must test the result before using it. On a
// hit it becomes a view of the catalogue's string.
bool Hand(const std::string* found, Miss miss, std::string_view& out) {
    if (!Offer(found, miss)) return false;
    out = *found;
    return true;
}

// The same contract for whole elements: `out` receives the catalogue's own element, which the
// caller does not own.
template <typename T>
bool Hand(const T* found, Miss miss, const T*& out) {
    if (!Offer(found, miss)) return false;
    out = found;
    return true;
}

} // namespace

void PrefabProvider::SetPrefabData(std::shared_ptr<const PrefabData> prefabData) {
    // The former catalogue is let go here. If this was its last owner, names and elements taken
    // from it earlier are no longer valid.
    _prefabData = std::move(prefabData);
    ReportedMisses().clear();
}

void PrefabProvider::Awake() {
    Singleton::Awake();
    // Forgets what was logged before this provider woke, such as misses that only said there was
    // no catalogue, so an entry still missing is logged again.
    ReportedMisses().clear();
}

void PrefabProvider::OnDestroy() {
    Singleton::OnDestroy();
    ReportedMisses().clear();
}

// ---- throwing lookups

const std::string& PrefabProvider::GetResourcePrefab() {
    // The Miss is built from the lookup alone, leaving both keys at 0. The reference returned is
    // to the catalogue's own string.
    return Require(FindNamed(Lookup::ResourcePrefab), {Lookup::ResourcePrefab});
}

const std::string& PrefabProvider::GetExpPopUpPrefab() { return Require(FindNamed(Lookup::ExpPopUp), {Lookup::ExpPopUp}); }

const std::string& PrefabProvider::GetUpgradeStatPopUpPrefab() {
    return Require(FindNamed(Lookup::UpgradeStatPopUp), {Lookup::UpgradeStatPopUp});
}

const std::string& PrefabProvider::GetParticlePrefab(ParticleType type) {
    return Require(Find(&PrefabData::ParticlePrefabs, type), {Lookup::Particle, Key(type)});
}

const std::string& PrefabProvider::GetResourceData(ResourceType type) {
    return Require(Find(&PrefabData::ResourceData, type), {Lookup::ResourceData, Key(type)});
}

const CharacterElement& PrefabProvider::GetCharacterPrefab(TeamType team, CharacterType type) {
    // Kind first, then side, as MessageOf expects for a character.
    return Require(FindCharacter(team, type), {Lookup::Character, Key(type), Key(team)});
}

const std::string& PrefabProvider::GetPetData(PetType type) {
    return Require(Find(&PrefabData::PetData, type), {Lookup::PetData, Key(type)});
}

const PetElement& PrefabProvider::GetPetPrefab(PetType type, PetStage stage) {
    return Require(FindPet(type, stage), {Lookup::PetPrefab, Key(type), Key(stage)});
}

// ---- lookups that go on without the entry

bool PrefabProvider::TryGetResourcePrefab(std::string_view& prefab) {
    return Hand(FindNamed(Lookup::ResourcePrefab), {Lookup::ResourcePrefab}, prefab);
}

bool PrefabProvider::TryGetExpPopUpPrefab(std::string_view& prefab) {
    return Hand(FindNamed(Lookup::ExpPopUp), {Lookup::ExpPopUp}, prefab);
}

bool PrefabProvider::TryGetUpgradeStatPopUpPrefab(std::string_view& prefab) {
    return Hand(FindNamed(Lookup::UpgradeStatPopUp), {Lookup::UpgradeStatPopUp}, prefab);
}

bool PrefabProvider::TryGetParticlePrefab(ParticleType type, std::string_view& prefab) {
    return Hand(Find(&PrefabData::ParticlePrefabs, type), {Lookup::Particle, Key(type)}, prefab);
}

bool PrefabProvider::TryGetResourceData(ResourceType type, std::string_view& path) {
    return Hand(Find(&PrefabData::ResourceData, type), {Lookup::ResourceData, Key(type)}, path);
}

bool PrefabProvider::TryGetCharacterPrefab(TeamType team, CharacterType type, const CharacterElement*& element) {
    return Hand(FindCharacter(team, type), {Lookup::Character, Key(type), Key(team)}, element);
}

bool PrefabProvider::TryGetPetData(PetType type, std::string_view& path) {
    return Hand(Find(&PrefabData::PetData, type), {Lookup::PetData, Key(type)}, path);
}

bool PrefabProvider::TryGetPetPrefab(PetType type, PetStage stage, const PetElement*& element) {
    return Hand(FindPet(type, stage), {Lookup::PetPrefab, Key(type), Key(stage)}, element);
}

// Goes straight to the log and not through Report, so each failed making is logged, even of the
// same template.
void PrefabProvider::ReportFailedMaking(std::string_view prefab, std::string_view fault) {
    Engine::Log::Error(Engine::Format("[PrefabProvider] Could not make '{0}': {1}", prefab, fault));
}

void PrefabProvider::ReportWrongData(std::string_view fault) {
    // Does nothing when there is no current world to tell.
    if (Engine::World* world = Engine::World::Current()) world->ReportAuthoringFault(fault);
}

} // namespace Gameplay::Providers
