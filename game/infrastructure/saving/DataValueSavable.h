#pragma once
// A typed value bound to one preference-store key, for scene objects that persist their state (cages, heaps,
// areas, the balance). It loads on the first read, raises OnChangeValue on every assignment (the load's too),
// and writes back only when Save() is called. The typed savables' Save() also asks for a flush (the frame loop
// commits it off the frame), since what they hold is progress worth keeping.
#include "engine/core/Event.h"

#include <string>
#include <utility>

namespace Infrastructure {

template <typename T>
class DataValueSavable {
public:
    Engine::Event<T> OnChangeValue;

    // Reads nothing yet.
    explicit DataValueSavable(std::string saveKey) : _saveKey(std::move(saveKey)) {}
    virtual ~DataValueSavable() = default;
    DataValueSavable(const DataValueSavable&) = delete;
    DataValueSavable& operator=(const DataValueSavable&) = delete;

    // Loads first when nothing was loaded or saved yet, so a value assigned before the first read is replaced
    // by the stored one.
    const T& Value() {
        if (!_isLoaded) Load();
        return _value;
    }

    // Raises OnChangeValue even when the value is the same; neither loads nor writes.
    void SetValue(T value) {
        _value = std::move(value);
        if (OnChangeValue.HasSubscribers()) OnChangeValue.Raise(_value);
    }

    virtual void Load() { _isLoaded = true; }
    virtual void Save() { _isLoaded = true; }
    virtual bool HasSaving() const { return false; }

    bool IsLoaded() const { return _isLoaded; }
    const std::string& SaveKey() const { return _saveKey; }   // the caller's key, without the type prefix

private:
    const std::string _saveKey;
    T _value{};
    bool _isLoaded = false;
};

} // namespace Infrastructure
