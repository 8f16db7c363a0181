/*
 * Keeps the weight and the pending payout of the caught bodies, and pays everything out in one
 * release. Bodies that fit raise the count and add their cost to the balance; the release credits
 * that balance entry by entry and then clears it. Listeners hear of fill and payout through two
 * separate events.
 */
#include "game/economy/PetOwnerBackpack.h"

#include "game/economy/PetOwnerBackpackHost.h"
#include "game/economy/ResourceHandler.h"
#include "game/infrastructure/GameSounds.h"

#include <utility>

namespace Gameplay::Resources {

PetOwnerBackpack::PetOwnerBackpack(int capacity, PetOwnerBackpackData data, PetOwnerBackpackHost* host)
    : _data(std::move(data)), _host(host), _capacity(capacity) {
    OnStateChanged.Raise(0, _capacity);
}

void PetOwnerBackpack::UpgradeCapacity(int value) {
    _capacity = value;
    OnStateChanged.Raise(_currentCount, _capacity);
}

bool PetOwnerBackpack::IsAvailable(int weight) const {
    // Summed in 64 bits so a large weight cannot overflow. With capacity 10 and 7 inside, a weight
    // of 3 fits and 4 does not.
    return static_cast<long long>(_capacity) >= static_cast<long long>(_currentCount) + weight;
}

void PetOwnerBackpack::GetAlienResource(AlienResource& body) {
    // Comes before the capacity check, so the host is told even of a body that is not counted.
    if (_host) _host->PlayPutIn(body);
    if (!IsAvailable(body.Weight())) return;
    _currentCount += body.Weight();
    Infrastructure::GameSounds::Play(Infrastructure::SoundCue::BackpackFill);
    // Raised before the payout grows, so a handler here sees the new fill with the old balance.
    OnStateChanged.Raise(_currentCount, _capacity);
    _alienResources.emplace_back(body);
    AddBalance(body.Cost());
}

void PetOwnerBackpack::AddBalance(std::span<const ResourceCost> cost) {
    for (const ResourceCost& entry : cost) _balance.Add(entry.ResourceType(), entry.ResourceCount());
    OnBalanceChanged.Raise(_balance);
}

void PetOwnerBackpack::ReleaseBackpack() {
    // Must read the count before it is zeroed below; 8 inside a capacity lowered to 5 still
    // reports a full load.
    if (_currentCount > 0 && _host) _host->ReportDump(_currentCount >= _capacity);
    if (_currentCount > 0) Infrastructure::GameSounds::Play(Infrastructure::SoundCue::BackpackEmpty);
    _currentCount = 0;
    const Engine::Vector3 screenPosition = _host ? _host->BackpackScreenPosition() : Engine::Vectors::Zero;
    // By index and by value: a balance handler may add to the payout while it is being credited.
    for (size_t index = 0; index < _balance.Size(); ++index) {
        const ResourceAmounts::Entry entry = _balance[index];
        ResourceHandler::AddResource(entry.type, entry.amount, true, screenPosition, true);
    }
    _balance.Clear();
    _alienResources.clear();
    OnStateChanged.Raise(0, _capacity);
    OnBalanceChanged.Raise(_balance);
}

} // namespace Gameplay::Resources
