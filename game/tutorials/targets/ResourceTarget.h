#pragma once
// Completes on the balance: Equal once the balance of its resource reaches the count (at once when it
// already has), Added or Subtracted once that much has been added to (taken from) it since the start (at
// once for a count of 0). It listens to the balance's static events only while started and enabled, so a
// target of a level left behind is never called.
#include "engine/core/Connection.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"
#include "game/tutorials/targets/TargetBase.h"

namespace Gameplay::Tutorials {

class ResourceTarget : public TargetBase {
public:
    enum class ChangeType { Equal = 0, Added = 1, Subtracted = 2 };
    using ResourceType = Infrastructure::Enums::ResourceType;

    struct Settings {
        ResourceType type = ResourceType::Money;
        ChangeType changeType = ChangeType::Equal;
        int count = 0;
    };

    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    // What was added or taken since the start (Added, Subtracted).
    int ChangedAmount() const { return _changedAmount; }
    bool IsListening() const { return !_balanceConnections.Empty(); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string_view Kind() const override { return "Resource"; }

private:
    void SetListening(bool on);
    void ValueChanged(ResourceType type, int balance);
    void ValueAdded(ResourceType type, int amount, Engine::Vector3 screenPosition, bool fly);
    void ValueSubtracted(ResourceType type, int amount);
    void Count(ResourceType type, int amount);
    void Reached();

    Settings _settings;
    int _changedAmount = 0;
    Engine::ConnectionSet _balanceConnections;   // while started, waiting and enabled
    bool _waiting = false;
};

} // namespace Gameplay::Tutorials
