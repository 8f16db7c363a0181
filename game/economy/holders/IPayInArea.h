#pragma once
// What a heap holder's area routine asks of a patch of ground the player pays into by standing in it: the
// heap that receives the payment packets, the units still to send, the kind it is paid in and its waits.
// Areas implement it on the component beside their trigger; the holder finds it when the character enters.
#include <limits>

namespace Gameplay::Resources {
class ResourceData;
}

namespace Gameplay::Heaps {

class Heap;

class IPayInArea {
public:
    virtual ~IPayInArea() = default;

    virtual Heap* PayInHeap() const = 0;   // null: nothing can be paid
    // Units still to send; packets in flight already count.
    virtual int Residual() const = 0;
    virtual bool IsCleared() const = 0;
    virtual const Resources::ResourceData* BuildResource() const = 0;   // the kind it is paid in
    virtual float ActionDelay() const = 0;          // seconds standing before the first packet
    virtual float ActionDelayRestart() const = 0;   // seconds before paying again after a pause
    // Open for payment: the routine ends when this turns false (or the area is destroyed) while it waits.
    virtual bool IsAreaActive() const = 0;
    // The most units one packet may carry and still be counted in full: an area that counts arriving
    // objects one each says 1, so the payer never charges more than the area counts.
    virtual int MaxPacketUnits() const { return std::numeric_limits<int>::max(); }
};

} // namespace Gameplay::Heaps
