#pragma once
// A pad in front of a machine that turns account units into the machine's inputs: standing on it pays the
// feed kind from the account in packets (the heap holder's area routine), and every unit of a landed packet
// becomes one object that hops into the machine's input heap. It asks only for the room the input heap has
// left, so the balance never pays for more than the machine can take (the input heap's bubble shows it).
// The holder finds it as the IPayInArea beside the trigger.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/holders/IPayInArea.h"

namespace Gameplay::Resources {
class Resource;
class ResourceData;
} // namespace Gameplay::Resources

namespace Gameplay::Objects {

class FeedArea : public Engine::Component, public Heaps::IPayInArea {
public:
    using Resource = Resources::Resource;
    using ResourceData = Resources::ResourceData;

    struct Parts {
        Heaps::Heap* payInHeap = nullptr;   // receives the packets; a heap of its own
        Heaps::Heap* inputHeap = nullptr;   // the machine's input heap it fills
    };
    struct Settings {
        const ResourceData* feedResource = nullptr;   // an authored kind; the input heap's when null
        float actionDelay = 0.5f;
        float actionDelayRestart = 0.5f;
    };
    void Setup(const Parts& parts, const Settings& settings);

    // Units fed in so far (objects handed to the input heap).
    int FedCount() const { return _fedCount; }

    // ---- IPayInArea
    Heaps::Heap* PayInHeap() const override;
    // The input heap's room less the units already flying in.
    int Residual() const override;
    bool IsCleared() const override { return false; }
    const ResourceData* BuildResource() const override;
    float ActionDelay() const override { return _settings.actionDelay; }
    float ActionDelayRestart() const override { return _settings.actionDelayRestart; }
    bool IsAreaActive() const override;

    void Start() override;

private:
    void PacketLanded(Resource& packet);

    Engine::Ref<Heaps::Heap> _payInHeap;
    Engine::Ref<Heaps::Heap> _inputHeap;
    Settings _settings;
    int _fedCount = 0;
};

} // namespace Gameplay::Objects
