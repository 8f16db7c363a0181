#pragma once
// A dictionary that an authored asset can store: on disk it is two parallel lists, keys and
// values. Catalogues keyed by an enumeration (particle templates by ParticleType, data by
// ResourceType) use it. In authored JSON it reads as {"keys": [...], "values": [...]}.
#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "engine/storage/JsonReader.h"

namespace Utils {

template <typename TKey, typename TValue>
class SerializedDictionary {
public:
    using Map = std::map<TKey, TValue>;

    // ---- the dictionary
    Map& Dictionary() { return _dictionary; }
    const Map& Dictionary() const { return _dictionary; }
    TValue& operator[](const TKey& key) { return _dictionary[key]; }
    // Null when the key is absent.
    const TValue* Find(const TKey& key) const {
        auto found = _dictionary.find(key);
        return found == _dictionary.end() ? nullptr : &found->second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
    size_t Count() const { return _dictionary.size(); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    // ---- the stored form
    const std::vector<TKey>& Keys() const { return _keys; }
    const std::vector<TValue>& Values() const { return _values; }
    void SetLists(std::vector<TKey> keys, std::vector<TValue> values) {
        _keys = std::move(keys);
        _values = std::move(values);
    }

    // Refills both lists from the dictionary, in its (key) order.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _dictionary) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    // Rebuilds the dictionary from the pairs both lists have: extra keys or values are ignored and
    // a repeated key keeps its last value.
    void OnAfterDeserialize() {
        _dictionary.clear();
        const size_t count = std::min(_keys.size(), _values.size());
        for (size_t i = 0; i < count; ++i) _dictionary.insert_or_assign(_keys[i], _values[i]);
    }

private:
    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    Map _dictionary;
};

} // namespace Utils

template <typename TKey, typename TValue>
struct Engine::JsonField<Utils::SerializedDictionary<TKey, TValue>> {
    static void Read(const JsonReader& node, Utils::SerializedDictionary<TKey, TValue>& dictionary) {
        // The authored object is the whole dictionary: a missing list is an empty one.
        std::vector<TKey> keys;
        std::vector<TValue> values;
        node.Read("keys", keys).Read("values", values);
        if (!node.Ok()) return;
        dictionary.SetLists(std::move(keys), std::move(values));
        dictionary.OnAfterDeserialize();
    }
};
