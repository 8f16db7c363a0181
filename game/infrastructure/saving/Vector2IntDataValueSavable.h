#pragma once
// A savable pair of integers: x under "Vector2IntXDataValue " + key and y under "Vector2IntYDataValue " + key.
// Unlike DataValueSavable it raises no change event; it loads on the first read and writes only on Save(), which
// also asks for a flush.
#include "engine/math/Vector.h"

#include <string>

namespace Infrastructure {

class Vector2IntDataValueSavable {
public:
    explicit Vector2IntDataValueSavable(std::string saveKey);

    Engine::Vector2Int Value();
    void SetValue(Engine::Vector2Int value) { _value = value; }

    void Load();
    void Save();
    bool HasSaving() const;   // only when both keys are stored

    bool IsLoaded() const { return _isLoaded; }
    const std::string& SaveKey() const { return _saveKey; }

private:
    Engine::Vector2Int _value{0, 0};
    bool _isLoaded = false;
    std::string _saveKey;
    std::string _xKey;
    std::string _yKey;
};

} // namespace Infrastructure
