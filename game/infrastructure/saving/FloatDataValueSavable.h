#pragma once
// A savable 32-bit float under "FloatDataValue " + key; 0 when nothing is stored.
#include "game/infrastructure/saving/DataValueSavable.h"

#include <string>

namespace Infrastructure {

class FloatDataValueSavable final : public DataValueSavable<float> {
public:
    explicit FloatDataValueSavable(std::string saveKey);

    void Load() override;
    void Save() override;
    bool HasSaving() const override;

    const std::string& FullKey() const { return _fullKey; }   // "FloatDataValue " + SaveKey()

private:
    std::string _fullKey;
};

} // namespace Infrastructure
