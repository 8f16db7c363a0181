#include "game/infrastructure/saving/FloatDataValueSavable.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

namespace Infrastructure {

FloatDataValueSavable::FloatDataValueSavable(std::string saveKey)
    : DataValueSavable(std::move(saveKey)), _fullKey(Constants::SavableValuePrefix::FLOAT_DATA_VALUE + SaveKey()) {}

void FloatDataValueSavable::Load() {
    DataValueSavable::Load();
    SetValue(Engine::PlayerPrefs::GetFloat(_fullKey, 0.0f));
}

// Value() does not load here: the base Save marked the value loaded, so what is written is what is in memory.
void FloatDataValueSavable::Save() {
    DataValueSavable::Save();
    Engine::PlayerPrefs::SetFloat(_fullKey, Value());
    Engine::PlayerPrefs::RequestSave();
}

bool FloatDataValueSavable::HasSaving() const { return Engine::PlayerPrefs::HasKey(_fullKey); }

} // namespace Infrastructure
