#pragma once
// A savable 32-bit integer under "IntDataValue " + key; 0 when nothing is stored. A stored value below the
// lowest the owner ever writes (a negative balance) reads as that lowest, with a log line.
#include "game/infrastructure/saving/DataValueSavable.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Infrastructure {

class IntDataValueSavable final : public DataValueSavable<int32_t> {
public:
    explicit IntDataValueSavable(std::string saveKey, int32_t lowest = std::numeric_limits<int32_t>::min());

    void Load() override;
    void Save() override;
    bool HasSaving() const override;

    const std::string& FullKey() const { return _fullKey; }   // "IntDataValue " + SaveKey()

private:
    std::string _fullKey;
    int32_t _lowest;
};

} // namespace Infrastructure
