#pragma once
// The authored identity of a savable scene object: its ID is the variable part of the object's
// store keys ("Heap_" + ID, "Area_" + ID, ...). It carries no logic.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Infrastructure {

class UniqueID : public Engine::Component {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string_view id) { _id = id; }

private:
    std::string _id;
};

} // namespace Infrastructure
