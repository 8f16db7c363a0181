#pragma once
// What a savable area keeps between runs, under "Area_" + its UniqueID (an integer savable value): the
// units still to pay, or the completed mark once nothing is left. A stored 0 comes from saves that wrote
// a paid-off area's remainder as it stood, so it reads as completed too; nothing stored is no payment yet.
#include <string>
#include <string_view>

#include "game/infrastructure/saving/IntDataValueSavable.h"

namespace Gameplay::Objects {

class AreaSavedPayment {
public:
    static constexpr int kCompletedMark = -1;

    struct Reading {
        bool found = false;    // something usable was stored
        int remainder = 0;     // units still to pay, 0 when completed; within 0..buildCost
        bool Completed() const { return found && remainder == 0; }
    };

    explicit AreaSavedPayment(std::string_view objectID);
    static std::string SaveKey(std::string_view objectID);   // "Area_" + id

    // A remainder above the cost (the price was lowered since) is cut to the cost; a stored value that is
    // neither a remainder nor the mark is logged and read as no payment.
    Reading Load(int buildCost);
    // Writes `remainder` (0 or less: the completed mark) into the store, without flushing it.
    void Save(int remainder);

private:
    Infrastructure::IntDataValueSavable _value;
};

} // namespace Gameplay::Objects
