#pragma once
// A savable 32-bit integer under "IntDataValue " + key; 0 when nothing is stored.
#include "game/infrastructure/saving/DataValueSavable.h"

#include <cstdint>
#include <string>

namespace Infrastructure {

class IntDataValueSavable final : public DataValueSavable<int32_t> {
public:
    explicit IntDataValueSavable(std::string saveKey);

    void Load() override;
    void Save() override;
    bool HasSaving() const override;

    const std::string& FullKey() const { return _fullKey; }   // "IntDataValue " + SaveKey()

private:
    std::string _fullKey;
};

} // namespace Infrastructure
