/*
 * Holds the balances in a static map of savable integers and changes them through two paths,
 * adding and subtracting. Both raise an event with the amount, store the new value, raise
 * OnValueChanged, and save last if asked, so listeners to the first event still read the old
 * balance and the save gets the new one.
 */
#include "game/economy/ResourceHandler.h"

#include "engine/base/Log.h"
#include "game/infrastructure/GameSounds.h"
#include "game/infrastructure/saving/IntDataValueSavable.h"

#include <limits>
#include <map>

namespace Gameplay::Resources {

namespace {

using Infrastructure::IntDataValueSavable;

// Created on first use of a kind; std::map keeps each savable in place, as it can be neither copied nor moved.
std::map<ResourceHandler::ResourceType, IntDataValueSavable>& Entries() {
    static std::map<ResourceHandler::ResourceType, IntDataValueSavable> entries;
    return entries;
}

// The kind's name is passed as the savable's key, so renaming an enum member would lose touch with
// balances already stored.
IntDataValueSavable& Entry(ResourceHandler::ResourceType type) {
    auto& entries = Entries();
    auto found = entries.find(type);
    if (found != entries.end()) return found->second;
    return entries.try_emplace(type, Infrastructure::ToString(type), 0).first->second;
}

// Adds in long long, where two ints cannot overflow, then clamps: 2147483640 + 10 gives
// 2147483650, which is returned as 2147483647.
int SaturatingAdd(int value, int added) {
    const long long sum = static_cast<long long>(value) + added;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace

bool ResourceHandler::AddResource(ResourceType type, int addedValue, bool autoSave, Engine::Vector3 screenPosition,
                                  bool fly) {
    if (addedValue < 0) {
        // The lowest int has no int magnitude, and no balance could pay it anyway.
        if (addedValue == std::numeric_limits<int>::min()) return false;
        // Adding -5 to a balance of 3 therefore returns false and changes nothing.
        return TrySubtractResource(type, -addedValue, autoSave);
    }
    IntDataValueSavable& entry = Entry(type);
    if (type == ResourceType::Money && addedValue > 0) Infrastructure::GameSounds::Play(Infrastructure::SoundCue::CoinIn);
    // Listeners get the requested amount, even when the balance is about to stop at the largest
    // int and grows by less.
    OnValueAdded.Raise(type, addedValue, screenPosition, fly);
    entry.SetValue(SaturatingAdd(entry.Value(), addedValue));
    OnValueChanged.Raise(type, entry.Value());
    if (autoSave) SaveData(type);
    return true;
}

bool ResourceHandler::TrySubtractResource(ResourceType type, int subtractValue, bool autoSave) {
    if (subtractValue < 0) {
        Engine::Log::Error("[ResourceHandler] Can't subtract negative value");
        return false;
    }
    // This reference into the map is used again after the events, so their listeners must not call
    // ResetEntries. An amount of 0 passes the check and still raises both events.
    IntDataValueSavable& entry = Entry(type);
    if (entry.Value() < subtractValue) return false;
    OnValueSubtracted.Raise(type, subtractValue);
    entry.SetValue(SaturatingAdd(entry.Value(), -subtractValue));
    OnValueChanged.Raise(type, entry.Value());
    if (autoSave) SaveData(type);
    return true;
}

int ResourceHandler::GetResourceCount(ResourceType type) { return Entry(type).Value(); }

void ResourceHandler::SaveData() {
    for (auto& [type, entry] : Entries()) entry.Save();
}

void ResourceHandler::SaveData(ResourceType type) {
    auto found = Entries().find(type);
    if (found != Entries().end()) found->second.Save();
}

void ResourceHandler::LoadData(ResourceType type) {
    IntDataValueSavable& entry = Entry(type);
    entry.Load();
    OnValueSet.Raise(type, entry.Value());
}

void ResourceHandler::LoadAllData() {
    // Creates the entries of kinds not used so far, so a later SaveData() covers them too.
    for (const auto& member : Infrastructure::EnumMembers<ResourceType>()) LoadData(member.value);
}

void ResourceHandler::ResetEntries() { Entries().clear(); }

} // namespace Gameplay::Resources
