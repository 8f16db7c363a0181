#pragma once
// The scene-wide service through which gameplay reaches the template catalogue (PrefabData): which
// template makes each particle effect, resource, pop-up, character and pet, and where the data of each
// resource kind and pet breed is authored. Every lookup is static and reads the singleton's catalogue.
//
// Two forms of each lookup. Get... treats a miss as an authoring fault and throws Engine::AuthoringError
// with the catalogue's message ("Check Particle Prefab Data PetHit"); only callers that stop on wrong data
// use it. TryGet... is for gameplay, which goes on without the entry: it returns false (or null) and logs
// the same message once per missing entry, and never throws.
//   std::string_view prefab;
//   if (PrefabProvider::TryGetParticlePrefab(ParticleType::Hit, prefab)) ...
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/storage/AuthoringError.h"
#include "game/infrastructure/Pool.h"
#include "game/infrastructure/Singleton.h"
#include "game/infrastructure/providers/PrefabData.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Providers {

class PrefabProvider : public Infrastructure::Singleton<PrefabProvider> {
public:
    using ParticleType = Infrastructure::Enums::ParticleType;
    using ResourceType = Infrastructure::Enums::ResourceType;
    using TeamType = Infrastructure::Enums::TeamType;
    using CharacterType = Infrastructure::Enums::CharacterType;
    using PetType = Infrastructure::PetType;
    using PetStage = Infrastructure::PetStage;

    PrefabProvider() = default;
    explicit PrefabProvider(std::shared_ptr<const PrefabData> prefabData) : _prefabData(std::move(prefabData)) {}

    // A new catalogue reports its own misses afresh. Names and elements handed out by lookups live as
    // long as the catalogue they came from.
    void SetPrefabData(std::shared_ptr<const PrefabData> prefabData);
    const PrefabData* GetPrefabData() const { return _prefabData.get(); }

    void Awake() override;
    void OnDestroy() override;

    // ---- misses are authoring faults: these throw Engine::AuthoringError.
    static const std::string& GetResourcePrefab();
    static const std::string& GetExpPopUpPrefab();
    static const std::string& GetUpgradeStatPopUpPrefab();
    static const std::string& GetParticlePrefab(ParticleType type);
    static const std::string& GetResourceData(ResourceType type);   // the kind's document path
    // The first element in catalogue order with that side and kind.
    static const CharacterElement& GetCharacterPrefab(TeamType team, CharacterType type);
    static const std::string& GetPetData(PetType type);              // the breed's settings document path
    // The first element in catalogue order with that breed and stage.
    static const PetElement& GetPetPrefab(PetType type, PetStage stage);

    // An experience pop-up from the pool at `position` under its pool container, initialised with
    // `value`. T is the pop-up's pooled item, with Init(int).
    template <typename T>
    static T* GetExpPopUp(int value, Engine::Vector3 position) {
        return Initialised(Common::ObjectPool::Pool::Get<T>(GetExpPopUpPrefab(), position, nullptr), value);
    }
    template <typename T>
    static T* GetUpgradeStatPopUp(int value, Engine::Vector3 position, Engine::Transform* parent) {
        return Initialised(Common::ObjectPool::Pool::Get<T>(GetUpgradeStatPopUpPrefab(), position, parent), value);
    }

    // ---- misses are expected: false or null, the message logged once per entry; these never throw.
    static bool TryGetResourcePrefab(std::string_view& prefab);
    static bool TryGetExpPopUpPrefab(std::string_view& prefab);
    static bool TryGetUpgradeStatPopUpPrefab(std::string_view& prefab);
    static bool TryGetParticlePrefab(ParticleType type, std::string_view& prefab);
    static bool TryGetResourceData(ResourceType type, std::string_view& path);
    static bool TryGetCharacterPrefab(TeamType team, CharacterType type, const CharacterElement*& element);
    static bool TryGetPetData(PetType type, std::string_view& path);
    static bool TryGetPetPrefab(PetType type, PetStage stage, const PetElement*& element);

    template <typename T>
    static T* TryGetExpPopUp(int value, Engine::Vector3 position) {
        std::string_view prefab;
        if (!TryGetExpPopUpPrefab(prefab)) return nullptr;
        return Initialised(TakeFromPool<T>(prefab, position, nullptr), value);
    }
    template <typename T>
    static T* TryGetUpgradeStatPopUp(int value, Engine::Vector3 position, Engine::Transform* parent) {
        std::string_view prefab;
        if (!TryGetUpgradeStatPopUpPrefab(prefab)) return nullptr;
        return Initialised(TakeFromPool<T>(prefab, position, parent), value);
    }

    // Pool::Get of a catalogue template that never throws: a template whose making fails gives null
    // and a logged line instead, and when its own authored tuning is wrong the world is told, so the
    // game stops rather than play on without it.
    template <typename T>
    static T* TakeFromPool(std::string_view prefab, Engine::Vector3 position, Engine::Transform* parent) {
        try {
            return Common::ObjectPool::Pool::Get<T>(prefab, position, parent);
        } catch (const Engine::AuthoringError& fault) {
            ReportWrongData(fault.what());
        } catch (const std::exception& fault) {
            ReportFailedMaking(prefab, fault.what());
        } catch (...) {
            ReportFailedMaking(prefab, "an unknown fault");
        }
        return nullptr;
    }

private:
    static void ReportFailedMaking(std::string_view prefab, std::string_view fault);
    static void ReportWrongData(std::string_view fault);

    template <typename T>
    static T* Initialised(T* popUp, int value) {
        if (popUp) popUp->Init(value);
        return popUp;
    }

    std::shared_ptr<const PrefabData> _prefabData;
};

} // namespace Gameplay::Providers
