#pragma once
// A savable text under "StringDataValue " + key; empty when nothing is stored.
#include "game/infrastructure/saving/DataValueSavable.h"

#include <string>

namespace Infrastructure {

class StringDataValueSavable final : public DataValueSavable<std::string> {
public:
    explicit StringDataValueSavable(std::string saveKey);

    void Load() override;
    void Save() override;
    bool HasSaving() const override;

    const std::string& FullKey() const { return _fullKey; }   // "StringDataValue " + SaveKey()

private:
    std::string _fullKey;
};

} // namespace Infrastructure
