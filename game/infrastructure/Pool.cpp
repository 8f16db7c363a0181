#include "game/infrastructure/Pool.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

namespace Common::ObjectPool {

namespace {

struct TemplateRecord {
    PoolQueue<PooledEntry> queue;
    Engine::Ref<Engine::SceneObject> container;
};

// Template identities outlive any one pool: items keep theirs across a pool's replacement.
struct Identities {
    // Maps a name to its index in names, so the two always grow together. The transparent
    // comparison lets IdOf search with a string_view without building a string.
    std::map<std::string, int, std::less<>> byName;
    std::vector<std::string> names;
};

Identities& TemplateIdentities() {
    static Identities identities;
    return identities;
}

// The pool's static tables. Handed-out items keep their order (released ones leave a hole until
// the next compaction), so a release of everything parks them in the order they were handed out.
struct Tables {
    Engine::Ref<Pool> instance;
    Engine::Ref<Engine::SceneObject> ownObject;
    // Indexed by identity, with null where a template has had no record yet. The records sit
    // behind pointers, so a TemplateRecord reference survives a resize of this vector.
    std::vector<std::unique_ptr<TemplateRecord>> records;
    std::vector<PooledEntry> used;
    // Counts only entries blanked by RemoveUsed; items destroyed while handed out are not included
    // and go at the next compaction.
    size_t holes = 0;
    size_t compactAt = 64;
};

Tables& State() {
    static Tables tables;
    return tables;
}

// Identities are indices into names: with three names, 0 to 2 are known and -1 or 3 is not. Known
// means that IdOf has seen the name, not that a template exists for it.
bool IsKnownId(int id) { return id >= 0 && id < static_cast<int>(TemplateIdentities().names.size()); }

// Creates the record on demand and expects a known id; a negative one would turn into a huge
// index, so callers check first.
TemplateRecord& RecordOf(int id) {
    auto& records = State().records;
    const auto index = static_cast<size_t>(id);
    if (records.size() <= index) records.resize(index + 1);
    if (!records[index]) records[index] = std::make_unique<TemplateRecord>();
    return *records[index];
}

} // namespace

// IPoolable's bookkeeping is private to the pool; these reach it on the pool's behalf.
struct PoolAccess {
    // Drops holes and destroyed items, keeping the order of the rest.
    static void CompactUsed() {
        Tables& tables = State();
        auto kept = std::remove_if(tables.used.begin(), tables.used.end(),
                                   [](const PooledEntry& entry) { return !entry.IsAlive(); });
        tables.used.erase(kept, tables.used.end());
        // Entries have moved, so each item's index is written again; RemoveUsed depends on it to
        // find the entry without a search.
        for (size_t i = 0; i < tables.used.size(); ++i) tables.used[i].item->_usedIndex = static_cast<int>(i);
        tables.holes = 0;
        // Twice the survivors, at least 64: 20 live items give 64, 50 give 100. This keeps
        // compactions rare as the list grows.
        tables.compactAt = std::max<size_t>(64, tables.used.size() * 2);
    }

    static void AddUsed(IPoolable& item) {
        Tables& tables = State();
        if (item._usedIndex >= 0) return;
        if (tables.used.size() >= tables.compactAt) CompactUsed();
        // Room up to the next compaction at once: hand-outs between compactions never grow the list.
        if (tables.used.capacity() < tables.compactAt) tables.used.reserve(tables.compactAt);
        item._usedIndex = static_cast<int>(tables.used.size());
        tables.used.push_back({&item, item.PoolLifeToken()});
    }

    static void RemoveUsed(IPoolable& item) {
        Tables& tables = State();
        const int index = item._usedIndex;
        item._usedIndex = -1;
        if (index < 0 || index >= static_cast<int>(tables.used.size())) return;
        PooledEntry& entry = tables.used[static_cast<size_t>(index)];
        // Blanks the slot only if it still belongs to this item, so a stale index cannot remove
        // another one.
        if (entry.item != &item) return;
        entry = {};
        // Compacts once holes exceed both half the list and 32: a list of 40 at the 33rd hole, a
        // list of 100 at the 51st.
        if (++tables.holes > tables.used.size() / 2 && tables.holes > 32) CompactUsed();
    }

    static void Park(TemplateRecord& record, IPoolable& item) {
        if (item._parked) return;
        item._parked = true;
        // Its loan ends as it enters the queue, never while it waits there.
        EndLoan(item);
        record.queue.Push({&item, item.PoolLifeToken()});
    }

    // Handles taken so far read as gone from now on, also once the item is lent out again.
    static void EndLoan(IPoolable& item) {
        if (auto* object = dynamic_cast<Engine::Object*>(&item)) object->BumpGeneration();
    }

    static void Unpark(IPoolable& item) { item._parked = false; }
    static bool IsHandedOut(const IPoolable& item) { return item._usedIndex >= 0; }

    // Forgets the pool's marks on every item still alive, as the tables are emptied.
    static void ForgetAll() {
        // Items may outlive the pool. With an old index left on them AddUsed would ignore them,
        // and with an old parked flag Park would, so the next pool could not track them.
        Tables& tables = State();
        for (const PooledEntry& entry : tables.used) {
            if (entry.IsAlive()) entry.item->_usedIndex = -1;
        }
        for (const auto& record : tables.records) {
            if (!record) continue;
            for (size_t i = 0; i < record->queue.Count(); ++i) {
                if (record->queue.At(i).IsAlive()) record->queue.At(i).item->_parked = false;
            }
        }
        tables.used.clear();
        tables.records.clear();
        tables.holes = 0;
    }
};

Pool::Pool(Settings settings)
    : _prewarm(settings.prewarm),
      _prewarmElements(std::move(settings.prewarmElements)),
      _smartSpawn(settings.smartSpawn),
      _targetDeltaTime(settings.targetDeltaTime),
      _smartStep(settings.smartStep),
      _spawnPerFrame(std::max(1, settings.spawnPerFrame)) {}

Pool* Pool::Instance() {
    Tables& tables = State();
    // A pool made further down gets default settings and so does not prewarm.
    if (Pool* pool = tables.instance.Get()) return pool;
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Pool& pool = world->CreateObject(kMainPoolName).AddComponent<Pool>();
    // Inside a template's construction its creation call waits; the pool is the instance already.
    if (!tables.instance) tables.instance = &pool;
    return &pool;
}

int Pool::IdOf(std::string_view templateName) {
    Identities& identities = TemplateIdentities();
    if (auto found = identities.byName.find(templateName); found != identities.byName.end()) return found->second;
    // Identities are handed out densely from 0: a first name gets 0, a second gets 1, and asking
    // for the first again returns 0.
    const int id = static_cast<int>(identities.names.size());
    identities.names.emplace_back(templateName);
    identities.byName.emplace(std::string(templateName), id);
    return id;
}

const std::string& Pool::TemplateName(int id) {
    static const std::string none;
    return IsKnownId(id) ? TemplateIdentities().names[static_cast<size_t>(id)] : none;
}

IPoolable* Pool::Take(int id, Engine::Vector3 position, Engine::Transform* parent) {
    if (!IsKnownId(id)) {
        Engine::Log::Error(Engine::Format("[Pool] No template has the identity {0}.", id));
        return nullptr;
    }
    // Also makes the pool and container if needed; null here means there is no world to create
    // anything in.
    Engine::Transform* container = GetContainer(id);
    if (!container) return nullptr;
    TemplateRecord& record = RecordOf(id);
    while (!record.queue.Empty()) {
        const PooledEntry entry = record.queue.Pop();
        if (!entry.IsAlive()) continue;   // destroyed while parked
        IPoolable& item = *entry.item;
        PoolAccess::Unpark(item);
        if (parent) item.SetParent(parent);
        item.MyTransform().SetPosition(position);
        // Counted as handed out before its own handlers run, so one that releases it at once is obeyed.
        PoolAccess::AddUsed(item);
        item.SetActive(true);
        item.Restart();
        return &item;
    }
    return Create(id, position, parent ? parent : container, true);
}

IPoolable* Pool::Create(int id, Engine::Vector3 position, Engine::Transform* parent, bool active) {
    const std::string& name = TemplateName(id);
    const Engine::TemplateBuilder* builder = Engine::Templates::Find(name);
    if (!builder) {
        Engine::Log::Error(Engine::Format("[Pool] No template named '{0}'.", name));
        return nullptr;
    }
    // Relies on a pool being there: Take has already got a container from it, and Prewarm runs on
    // the pool itself.
    Engine::World& world = Instance()->GetWorld();
    // Placed inside the construction, so the copy's creation calls already see where it stands.
    Engine::SceneObject& root = world.Construct([&](Engine::World& building) -> Engine::SceneObject& {
        Engine::SceneObject& built = (*builder)(building);
        Engine::Transform& transform = built.GetTransform();
        // Read before parenting and set again afterwards with the position, so the template's own
        // rotation is what the copy ends up with.
        const Engine::Quaternion ownRotation = transform.GetLocalRotation();
        built.SetName(name);
        transform.SetParent(parent, false);
        transform.SetPositionAndRotation(position, ownRotation);
        return built;
    });
    IPoolable* item = root.GetComponent<IPoolable>();
    if (!item) {
        Engine::Log::Error(Engine::Format("[Pool] Template '{0}' has no pooled item on its root.", name));
        world.DestroyImmediate(root);
        return nullptr;
    }
    item->Retain(id, name);
    // Prewarmed items are listed too; Prewarm releases them straight away.
    PoolAccess::AddUsed(*item);
    item->SetActive(active);
    return item;
}

void Pool::ReportWrongType(IPoolable& item, const char* typeName) {
    Engine::Log::Error(Engine::Format("[Pool] Template '{0}' does not make a {1}.", item.ContainerName(), typeName));
    // Take has already counted the item as handed out; without this release it would stay so with
    // nobody holding it.
    item.Release(true);
}

void Pool::Release(int id, IPoolable& item, bool disableObject) {
    Engine::Transform* container = IsKnownId(id) ? GetContainer(id) : nullptr;
    if (container) {
        PoolAccess::Park(RecordOf(id), item);
        PoolAccess::RemoveUsed(item);
        item.SetParent(container);
    } else {
        PoolAccess::EndLoan(item);   // released all the same: its holders let go of it
    }
    if (disableObject) item.SetActive(false);
}

void Pool::ReleaseAllMatching(int id, bool anyTemplate) {
    // Releasing blanks entries and may compact the list, so the walk runs over a copy. The copied
    // tokens also let a destroyed item be recognised later.
    std::vector<PooledEntry> snapshot;
    for (const PooledEntry& entry : State().used) {
        if (entry.IsAlive() && (anyTemplate || entry.item->ID() == id)) snapshot.push_back(entry);
    }
    for (const PooledEntry& entry : snapshot) {
        // An earlier release's handlers may have released or destroyed this one already.
        if (entry.IsAlive() && PoolAccess::IsHandedOut(*entry.item)) entry.item->Release(true);
    }
}

void Pool::ReleaseAll() { ReleaseAllMatching(-1, true); }

void Pool::ReleaseAll(int id) { ReleaseAllMatching(id, false); }

void Pool::ReleaseAll(std::string_view templateName) { ReleaseAll(IdOf(templateName)); }

const PoolQueue<PooledEntry>& Pool::GetQueue(int id) {
    static const PoolQueue<PooledEntry> none;
    return IsKnownId(id) ? RecordOf(id).queue : none;
}

Engine::Transform* Pool::GetContainer(int id) {
    if (!IsKnownId(id)) return nullptr;
    Pool* pool = Instance();
    if (!pool) return nullptr;
    TemplateRecord& record = RecordOf(id);
    if (!record.container) {
        record.container = &pool->GetWorld().CreateObject(TemplateName(id), &pool->GetTransform());
    }
    return &record.container->GetTransform();
}

int Pool::UsedCount() {
    const auto& used = State().used;
    // The list's size would be too high, as it includes holes and destroyed items.
    return static_cast<int>(std::count_if(used.begin(), used.end(), [](const PooledEntry& e) { return e.IsAlive(); }));
}

void Pool::Awake() {
    Tables& tables = State();
    // A second pool destroys itself and starts no prewarm. One that Instance registered early
    // finds itself here and carries on.
    if (tables.instance && tables.instance.Get() != this) {
        GetWorld().Destroy(*this);
        return;
    }
    tables.instance = this;
    tables.ownObject = &GetSceneObject();
    StartRoutine(Prewarm());
}

void Pool::OnDestroy() {
    Tables& tables = State();
    // An instance reference that already reads as empty still leads to the clean-up; only another
    // live pool stops it.
    if (tables.instance.Get() != this && tables.instance) return;   // a refused second pool
    PoolAccess::ForgetAll();
    tables.instance.Reset();
    tables.ownObject.Reset();
}

Engine::Routine Pool::Prewarm() {
    if (!_prewarm) co_return;
    co_await Engine::NextFrame{};
    for (const PrewarmElement& element : _prewarmElements) {
        if (element.Prefab().empty() || element.Count() <= 0) continue;
        if (!Engine::Templates::Has(element.Prefab())) {
            Engine::Log::Error(Engine::Format("[Pool] Cannot prewarm: no template named '{0}'.", element.Prefab()));
            continue;
        }
        const int id = IdOf(element.Prefab());
        int batch = _spawnPerFrame;
        // With 25 objects and a fixed batch of 10, successive frames create 10, 10 and 5.
        for (int i = 0; i < element.Count(); ++i) {
            if (IPoolable* item = Create(id, Engine::Vectors::Zero, GetContainer(id), false)) item->Release(true);
            if (--batch > 0) continue;
            if (SmartSpawn()) AdjustBatch();
            batch = _spawnPerFrame;
            co_await Engine::NextFrame{};
        }
        co_await Engine::NextFrame{};
    }
}

void Pool::AdjustBatch() {
    // The frame's real duration: a slow-motion time scale must not read as a fast frame.
    const bool fast = GetWorld().GetTime().unscaledDeltaTime < _targetDeltaTime;
    // With a target of 0.016, a step of 1 and a batch of 10, a 0.012 s frame gives 11 and a 0.020
    // s frame gives 9. A frame exactly on target counts as slow, and the batch never drops below
    // 1.
    _spawnPerFrame = std::max(1, _spawnPerFrame + (fast ? _smartStep : -_smartStep));
}

} // namespace Common::ObjectPool
