/*
 * Holds a pair of integers in memory and moves it to and from two store keys, which share the
 * caller's key text and differ by a prefix per axis.
 */
#include "game/infrastructure/saving/Vector2IntDataValueSavable.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

namespace Infrastructure {

using Engine::PlayerPrefs;

// The axis keys are built from the member, since the parameter has been moved from by then. This
// relies on _saveKey being declared before them in the class.
Vector2IntDataValueSavable::Vector2IntDataValueSavable(std::string saveKey)
    : _saveKey(std::move(saveKey)),
      _xKey(Constants::SavableValuePrefix::VECTOR2_INT_X_DATA_VALUE + _saveKey),
      _yKey(Constants::SavableValuePrefix::VECTOR2_INT_Y_DATA_VALUE + _saveKey) {}

Engine::Vector2Int Vector2IntDataValueSavable::Value() {
    if (!_isLoaded) Load();
    return _value;
}

void Vector2IntDataValueSavable::Load() {
    _isLoaded = true;
    _value = {PlayerPrefs::GetInt(_xKey, 0), PlayerPrefs::GetInt(_yKey, 0)};
}

void Vector2IntDataValueSavable::Save() {
    PlayerPrefs::SetInt(_xKey, _value.x);
    PlayerPrefs::SetInt(_yKey, _value.y);
    PlayerPrefs::RequestSave();
}

bool Vector2IntDataValueSavable::HasSaving() const { return PlayerPrefs::HasKey(_xKey) && PlayerPrefs::HasKey(_yKey); }

} // namespace Infrastructure
