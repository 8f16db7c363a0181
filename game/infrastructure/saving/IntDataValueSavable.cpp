#include "game/infrastructure/saving/IntDataValueSavable.h"

#include "engine/storage/PlayerPrefs.h"
#include "game/infrastructure/Constants.h"

#include <algorithm>
#include <limits>

namespace Infrastructure {

IntDataValueSavable::IntDataValueSavable(std::string saveKey, int32_t lowest)
    : DataValueSavable(std::move(saveKey)),
      _fullKey(Constants::SavableValuePrefix::INT_DATA_VALUE + SaveKey()),
      _lowest(lowest) {}

void IntDataValueSavable::Load() {
    DataValueSavable::Load();
    SetValue(Engine::PlayerPrefs::GetInt(_fullKey, std::max(0, _lowest), _lowest, std::numeric_limits<int32_t>::max()));
}

// Value() does not load here: the base Save marked the value loaded, so what is written is what is in memory.
void IntDataValueSavable::Save() {
    DataValueSavable::Save();
    Engine::PlayerPrefs::SetInt(_fullKey, Value());
    Engine::PlayerPrefs::RequestSave();
}

bool IntDataValueSavable::HasSaving() const { return Engine::PlayerPrefs::HasKey(_fullKey); }

} // namespace Infrastructure
