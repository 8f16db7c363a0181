/*
 * Keeps one lazily loaded record per resource kind in a static array indexed by the enum value.
 * Get fills an empty slot and returns a reference into it; TryGet wraps Get for callers that
 * cannot handle an exception, and Read goes from an authored field to the same slots.
 */
#include "game/economy/ResourceCatalogue.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/storage/AuthoringError.h"
#include "game/economy/ResourceCost.h"

namespace Gameplay::Resources {

namespace {

constexpr size_t kKinds = Infrastructure::EnumMembers<ResourceCatalogue::ResourceType>().size();

// Kept whole for the run: resource objects keep references to their kind.
std::array<std::unique_ptr<const ResourceData>, kKinds>& Loaded() {
    static std::array<std::unique_ptr<const ResourceData>, kKinds> loaded;
    return loaded;
}

// A negative enum value becomes a huge size_t in the cast, so the one comparison rejects both ends
// of the range.
std::unique_ptr<const ResourceData>* SlotOf(ResourceCatalogue::ResourceType type) {
    const auto index = static_cast<size_t>(type);
    if (index >= kKinds) return nullptr;
    return &Loaded()[index];
}

} // namespace

const ResourceData& ResourceCatalogue::Get(ResourceType type) {
    std::unique_ptr<const ResourceData>* slot = SlotOf(type);
    if (!slot) throw Engine::AuthoringError("expected a resource kind, found " + std::to_string(static_cast<int>(type)));
    // The slot is assigned after Load returns, so a load that throws leaves it empty and the next
    // call tries again.
    if (!*slot) *slot = std::make_unique<const ResourceData>(ResourceData::Load(type));
    return **slot;
}

const ResourceData* ResourceCatalogue::TryGet(ResourceType type) {
    try {
        return &Get(type);
    } catch (const std::exception& fault) {
        Engine::Log::Error(std::string("[ResourceCatalogue] ") + fault.what());
    }
    return nullptr;
}

void ResourceCatalogue::Read(const Engine::JsonReader& node, std::string_view name, const ResourceData*& data) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    ResourceType type = ResourceType::Money;
    ReadResourceType(field, type);
    if (node.Ok()) data = &Get(type);
}

// Destroys the records, so references and pointers handed out earlier must not be used afterwards.
void ResourceCatalogue::Reset() {
    for (auto& slot : Loaded()) slot.reset();
}

} // namespace Gameplay::Resources
