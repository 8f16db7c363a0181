#pragma once
// The pet team: each record with the pet spawned for it. Walked in insertion order, except that a record
// added after a removal takes the most recently freed place, and so the removed record's position in the
// team strip and in the saved record.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "game/pets/collection/PetRecord.h"

namespace Gameplay::Characters {

class Pet;

class TeamPetMap {
public:
    struct Entry {
        PetRecord Record;
        Engine::Ref<Pet> SpawnedPet;   // empty once the pet is gone
    };

    int Count() const { return _count; }
    bool Contains(const PetRecord& record) const { return Find(record) != nullptr; }
    // Null when the record is not in the team.
    const Entry* Find(const PetRecord& record) const;
    Pet* PetOf(const PetRecord& record) const;

    // Adds the record, or points its entry at a new pet when it is already there.
    void Set(const PetRecord& record, Pet* pet);
    bool Remove(const PetRecord& record);
    void Clear();

    // The records in team order, and the i-th one (null when out of range).
    std::vector<PetRecord> Records() const;
    PetRecord RecordAt(int index) const;

    // Visits entries in team order: for (const auto& entry : team) ...
    class Iterator {
    public:
        Iterator(const std::vector<Entry>* slots, size_t index) : _slots(slots), _index(index) { SkipFree(); }
        const Entry& operator*() const { return (*_slots)[_index]; }
        const Entry* operator->() const { return &(*_slots)[_index]; }
        Iterator& operator++() {
            ++_index;
            SkipFree();
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._index == b._index; }

    private:
        void SkipFree() {
            while (_index < _slots->size() && !(*_slots)[_index].Record) ++_index;
        }
        const std::vector<Entry>* _slots;
        size_t _index;
    };
    Iterator begin() const { return Iterator(&_slots, 0); }
    Iterator end() const { return Iterator(&_slots, _slots.size()); }

private:
    std::vector<Entry> _slots;        // a freed slot holds no record
    std::vector<size_t> _freeSlots;   // most recently freed last
    int _count = 0;
};

} // namespace Gameplay::Characters
