#pragma once
// The one object pool of the game. Objects that come and go often (aliens, resources, effects,
// pop-ups) are never destroyed: released ones are parked, inactive, under a container per template
// and handed out again, oldest first. Its tables are static and keyed by the template's identity
// (IdOf of its name in Engine::Templates); every operation is static and finds or makes the pool.
// It can create objects ahead of need, a batch per frame, so that start-up does not stall.
//   Resource* coin = Pool::Get<Resource>("Coin", position);   ...   coin->Release(true);
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/IPoolable.h"
#include "game/infrastructure/PoolQueue.h"

namespace Common::ObjectPool {

// What to create ahead of need: `Count` objects of the template named `Prefab`.
class PrewarmElement {
public:
    PrewarmElement() = default;
    PrewarmElement(std::string prefab, int count) : _prefab(std::move(prefab)), _count(count) {}

    const std::string& Prefab() const { return _prefab; }
    int Count() const { return _count; }

private:
    std::string _prefab;
    int _count = 0;
};

// A parked or handed-out item together with the token that says whether it still exists.
struct PooledEntry {
    IPoolable* item = nullptr;
    std::shared_ptr<Engine::LifeToken> life;

    bool IsAlive() const { return item && life && life->alive; }
};

class Pool : public Engine::Component {
public:
    static constexpr const char* kMainPoolName = "###_MAIN_POOL_###";

    // The authored tuning, given when the pool is made.
    struct Settings {
        bool prewarm = false;
        std::vector<PrewarmElement> prewarmElements;
        bool smartSpawn = false;          // only with prewarm: adapt the batch to the frame time
        float targetDeltaTime = 0.016f;   // seconds; frames shorter than this grow the batch
        int smartStep = 1;
        int spawnPerFrame = 10;
    };

    Pool() = default;
    explicit Pool(Settings settings);

    // The pool; with none, a new "###_MAIN_POOL_###" object in the current world gets one. Null
    // only when no world is alive.
    static Pool* Instance();

    // The identity of a template name, the same for the whole run.
    static int IdOf(std::string_view templateName);
    static const std::string& TemplateName(int id);

    // The oldest parked item of the template, moved to `position` (under `parent` when given,
    // else left under its container), activated and restarted; or a new one from the template,
    // not restarted. Null, with a logged line, when the template is unknown or not a T.
    template <typename T>
    static T* Get(int id, Engine::Vector3 position, Engine::Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<IPoolable, T>, "pooled types implement IPoolable");
        IPoolable* item = Take(id, position, parent);
        if (!item) return nullptr;
        if (T* typed = dynamic_cast<T*>(item)) return typed;
        ReportWrongType(*item, typeid(T).name());
        return nullptr;
    }
    template <typename T>
    static T* Get(std::string_view templateName, Engine::Vector3 position, Engine::Transform* parent = nullptr) {
        return Get<T>(IdOf(templateName), position, parent);
    }

    // Parks an item (once, however often it is released) under the container of `id`, keeping its
    // world position, and deactivates it if asked. An item the pool did not make is only deactivated.
    // Either way its loan ends: every Ref to it taken so far reads as gone, also after the next loan.
    static void Release(int id, IPoolable& item, bool disableObject);
    // Releases, with deactivation, every item handed out (of one template).
    static void ReleaseAll();
    static void ReleaseAll(int id);
    static void ReleaseAll(std::string_view templateName);

    // Get or create.
    static const PoolQueue<PooledEntry>& GetQueue(int id);
    static Engine::Transform* GetContainer(int id);
    // Items handed out and not yet released.
    static int UsedCount();

    bool SmartSpawn() const { return _prewarm && _smartSpawn; }
    int SpawnPerFrame() const { return _spawnPerFrame; }

    void Awake() override;
    void OnDestroy() override;

private:
    static IPoolable* Take(int id, Engine::Vector3 position, Engine::Transform* parent);
    static IPoolable* Create(int id, Engine::Vector3 position, Engine::Transform* parent, bool active);
    static void ReportWrongType(IPoolable& item, const char* typeName);
    static void ReleaseAllMatching(int id, bool anyTemplate);
    Engine::Routine Prewarm();
    void AdjustBatch();

    bool _prewarm = false;
    std::vector<PrewarmElement> _prewarmElements;
    bool _smartSpawn = false;
    float _targetDeltaTime = 0.016f;
    int _smartStep = 1;
    int _spawnPerFrame = 10;
};

} // namespace Common::ObjectPool
