#pragma once
// The player's spendable balance: one saved integer per resource kind, changed only through these static
// operations. Counters, windows and tutorials listen to its events; every purchase compares a price with
// GetResourceCount and takes it with TrySubtractResource. Each kind is read from the store on first use and
// saved under "IntDataValue " + its name ("IntDataValue Meat"); saving writes the store and asks for a flush. A
// stored balance below 0 reads as 0, with a log line.
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Enums.h"

namespace Gameplay::Resources {

class ResourceHandler {
public:
    using ResourceType = Infrastructure::Enums::ResourceType;

    static inline Engine::Event<ResourceType, int> OnValueSet;   // a value read from the store by LoadData
    // Raised before the balance grows, so counters can fly icons in from screenPosition and count up to it.
    static inline Engine::Event<ResourceType, int, Engine::Vector3, bool> OnValueAdded;
    static inline Engine::Event<ResourceType, int> OnValueSubtracted;   // raised before the balance drops
    static inline Engine::Event<ResourceType, int> OnValueChanged;      // the new balance

    // A negative amount is a subtraction of its magnitude, with its result. Otherwise always true; the balance
    // stops at the largest int rather than wrapping. screenPosition: where the counters' icons start (zero: around
    // the counter panel); fly: whether the counters may fly icons at all.
    static bool AddResource(ResourceType type, int addedValue, bool autoSave, Engine::Vector3 screenPosition = {},
                            bool fly = false);
    // False, with nothing changed and nothing raised, when the balance is smaller than subtractValue. A negative
    // subtractValue is a programming fault: it is logged and refused.
    static bool TrySubtractResource(ResourceType type, int subtractValue, bool autoSave);
    static int GetResourceCount(ResourceType type);

    static void SaveData();                    // every kind used so far
    static void SaveData(ResourceType type);   // that kind, if it was used
    // Reads the stored value into memory (dropping an unsaved change), then raises OnValueSet.
    static void LoadData(ResourceType type);
    static void LoadAllData();   // LoadData for every kind, in enumeration order

    // Forgets the in-memory balance, so each kind reads the store again on its next use: for a store that was
    // replaced or erased underneath (developer tools, tests).
    static void ResetEntries();
};

} // namespace Gameplay::Resources
