#pragma once
// A savable flag, stored as the integer 1 or 0 under "BoolDataValue " + key; only a stored 1 reads as true (any
// other stored value is logged).
#include "game/infrastructure/saving/DataValueSavable.h"

#include <string>

namespace Infrastructure {

class BoolDataValueSavable final : public DataValueSavable<bool> {
public:
    explicit BoolDataValueSavable(std::string saveKey);

    void Load() override;
    void Save() override;
    bool HasSaving() const override;

    const std::string& FullKey() const { return _fullKey; }   // "BoolDataValue " + SaveKey()

private:
    std::string _fullKey;
};

} // namespace Infrastructure
