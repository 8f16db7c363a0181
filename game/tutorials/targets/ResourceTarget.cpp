/*
 * Watches the balance of one resource until it meets the configured count. OnStart resets the
 * tally, decides whether there is anything to wait for and connects to the balance events. All
 * three events are connected together, and each handler ignores those that do not fit the change
 * type. Reached ends the wait, and _waiting tells OnEnable whether to reconnect.
 */
#include "game/tutorials/targets/ResourceTarget.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "game/economy/ResourceHandler.h"

namespace Gameplay::Tutorials {

using Resources::ResourceHandler;

void ResourceTarget::OnStart() {
    TargetBase::OnStart();
    _changedAmount = 0;
    // Cleared before the switch, so the out-of-range return leaves a target that enabling does not
    // connect.
    _waiting = false;
    SetListening(false);
    switch (_settings.changeType) {
        case ChangeType::Equal:
            // Equal means at least: with a count of 50, a balance of 49 waits, while 50 or 80
            // completes at once.
            _waiting = ResourceHandler::GetResourceCount(_settings.type) < _settings.count;
            break;
        case ChangeType::Added:
        case ChangeType::Subtracted:
            _waiting = _settings.count != 0;
            break;
        default:
            // The level data's reader admits only the three kinds; a value from elsewhere is a programming fault.
            Engine::Log::Error("[Tutorial] ResourceTarget " + GetName() + ": change type " +
                               std::to_string(static_cast<int>(_settings.changeType)) + " is out of range");
            return;
    }
    if (!_waiting) {
        Complete();
        return;
    }
    SetListening(IsActiveAndEnabled());
}

void ResourceTarget::OnEnable() { SetListening(_waiting); }

void ResourceTarget::OnDisable() { SetListening(false); }

void ResourceTarget::SetListening(bool on) {
    // A repeated request must not connect the three handlers again, or each change would be
    // counted twice.
    if (on == IsListening()) return;
    if (on) {
        _balanceConnections += ResourceHandler::OnValueChanged.Connect(this, &ResourceTarget::ValueChanged);
        _balanceConnections += ResourceHandler::OnValueAdded.Connect(this, &ResourceTarget::ValueAdded);
        _balanceConnections += ResourceHandler::OnValueSubtracted.Connect(this, &ResourceTarget::ValueSubtracted);
    } else {
        _balanceConnections.DisconnectAll();
    }
}

void ResourceTarget::ValueChanged(ResourceType type, int balance) {
    if (_settings.changeType == ChangeType::Equal && type == _settings.type && balance >= _settings.count) Reached();
}

void ResourceTarget::ValueAdded(ResourceType type, int amount, Engine::Vector3, bool) {
    if (_settings.changeType == ChangeType::Added) Count(type, amount);
}

void ResourceTarget::ValueSubtracted(ResourceType type, int amount) {
    if (_settings.changeType == ChangeType::Subtracted) Count(type, amount);
}

// Summed without wrapping: a huge payout still reads as reaching the count.
void ResourceTarget::Count(ResourceType type, int amount) {
    if (type != _settings.type) return;
    const long long sum = static_cast<long long>(_changedAmount) + amount;
    // A tally of 2147483000 plus 1000 is held at 2147483647 instead of turning negative.
    _changedAmount = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
    if (_changedAmount >= _settings.count) Reached();
}

void ResourceTarget::Reached() {
    // Cleared before completing, so enabling the target again does not resume a finished wait.
    _waiting = false;
    SetListening(false);
    Complete();
}

} // namespace Gameplay::Tutorials
