#pragma once
// A check the strict readers of authored configuration share: a misspelt field would silently keep
// its default, so every field of an object must be one the reader knows.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/storage/JsonReader.h"

namespace Infrastructure {

inline void RejectUnknownFields(const Engine::JsonReader& node, std::initializer_list<std::string_view> known) {
    for (const auto& [name, field] : node.Members()) {
        if (std::ranges::find(known, name) == known.end()) field.Fail("unknown field");
    }
}

} // namespace Infrastructure
