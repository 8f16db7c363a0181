#pragma once
// The components an engine system steps, kept in creation order so that a run is repeatable.
// Components may be added or removed while the list is being walked: removals leave a hole that
// is skipped, additions wait until the walk ends, and both settle then.
#include <algorithm>
#include <vector>

namespace Engine {

template <typename T>
class CreationOrderList {
public:
    void Add(T& item) {
        if (_walking > 0) {
            _pending.push_back(&item);
            return;
        }
        Insert(&item);
    }

    void Remove(const T& item) {
        std::erase(_pending, &item);
        const auto found = std::find(_items.begin(), _items.end(), &item);
        if (found == _items.end()) return;
        if (_walking > 0) {
            *found = nullptr;
            _holes = true;
            return;
        }
        _items.erase(found);
    }

    template <typename Visit>
    void ForEach(Visit&& visit) {
        ++_walking;
        for (size_t i = 0; i < _items.size(); ++i) {
            if (_items[i]) visit(*_items[i]);
        }
        if (--_walking == 0) Settle();
    }

    size_t Count() const { return _items.size() + _pending.size(); }

private:
    // Instance identifiers grow with every object made, so they order items by creation.
    void Insert(T* item) {
        const auto at = std::upper_bound(_items.begin(), _items.end(), item, [](const T* a, const T* b) {
            return a->GetInstanceID() < b->GetInstanceID();
        });
        _items.insert(at, item);
    }

    void Settle() {
        if (_holes) std::erase(_items, nullptr);
        _holes = false;
        for (T* item : _pending) Insert(item);
        _pending.clear();
    }

    std::vector<T*> _items;
    std::vector<T*> _pending;
    int _walking = 0;
    bool _holes = false;
};

} // namespace Engine
