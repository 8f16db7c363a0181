/*
 * Keeps the team in a slot vector where a removed entry stays as a gap with a null record, so no
 * other entry moves. Set fills the last gap before growing the vector, and Records and RecordAt
 * walk the iterator, which passes over gaps. _count follows the occupied slots, not the vector's
 * size.
 */
#include "game/pets/collection/TeamPetMap.h"

#include "game/pets/Pet.h"

namespace Gameplay::Characters {

const TeamPetMap::Entry* TeamPetMap::Find(const PetRecord& record) const {
    // Gaps hold a null record, so a null argument would otherwise match the first of them.
    if (!record) return nullptr;
    for (const Entry& entry : _slots) {
        if (entry.Record == record) return &entry;
    }
    return nullptr;
}

Pet* TeamPetMap::PetOf(const PetRecord& record) const {
    const Entry* entry = Find(record);
    return entry ? entry->SpawnedPet.Get() : nullptr;
}

void TeamPetMap::Set(const PetRecord& record, Pet* pet) {
    if (!record) return;
    if (const Entry* found = Find(record)) {
        const_cast<Entry*>(found)->SpawnedPet = pet;
        return;
    }
    ++_count;
    if (!_freeSlots.empty()) {
        // From A, B, C, removing B frees slot 1, and adding D then gives A, D, C.
        Entry& slot = _slots[_freeSlots.back()];
        _freeSlots.pop_back();
        slot.Record = record;
        slot.SpawnedPet = pet;
        return;
    }
    _slots.push_back(Entry{record, pet});
}

bool TeamPetMap::Remove(const PetRecord& record) {
    // A null would match a gap, queue its index twice and lower _count again.
    if (!record) return false;
    for (size_t index = 0; index < _slots.size(); ++index) {
        Entry& slot = _slots[index];
        if (slot.Record != record) continue;
        slot.Record.reset();
        slot.SpawnedPet.Reset();
        _freeSlots.push_back(index);
        --_count;
        return true;
    }
    return false;
}

void TeamPetMap::Clear() {
    _slots.clear();
    _freeSlots.clear();
    _count = 0;
}

std::vector<PetRecord> TeamPetMap::Records() const {
    std::vector<PetRecord> records;
    records.reserve(static_cast<size_t>(_count));
    for (const Entry& entry : *this) records.push_back(entry.Record);
    return records;
}

PetRecord TeamPetMap::RecordAt(int index) const {
    if (index < 0) return nullptr;
    for (const Entry& entry : *this) {
        if (index-- == 0) return entry.Record;
    }
    return nullptr;
}

} // namespace Gameplay::Characters
