/*
 * Checks authored JSON fields before they reach a configuration. The bounded readers keep the
 * caller's value when the field is absent, and otherwise work on a local copy and assign it after
 * the check, so a refused number or colour does not replace the default. RejectUnknown looks at
 * names alone, one object deep.
 */
#include "game/pets/config/PetConfigReading.h"

#include <algorithm>

namespace Gameplay::Characters::PetConfigReading {

void RejectUnknown(const Engine::JsonReader& node, std::initializer_list<std::string_view> known) {
    // An absent object passes, so callers can hand in optional sections unguarded.
    if (!node.Exists()) return;
    if (!node.Node()->is_object()) {
        node.Fail("expected an object");
        return;
    }
    for (const auto& [name, field] : node.Members()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) field.Fail("unknown field");
    }
}

void ReadAtLeast(const Engine::JsonReader& node, std::string_view name, float& value, float minimum) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    float read = value;
    field.Get(read);
    // The negated test also refuses NaN, for which every ordered comparison is false; read <
    // minimum would let it through.
    if (!(read >= minimum)) {
        field.Fail(Engine::Format("expected a number of at least {0}", minimum));
        return;
    }
    value = read;
}

void ReadAtLeast(const Engine::JsonReader& node, std::string_view name, int& value, int minimum) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    int read = value;
    field.Get(read);
    if (read < minimum) {
        field.Fail(Engine::Format("expected a whole number of at least {0}", minimum));
        return;
    }
    value = read;
}

void ReadPositive(const Engine::JsonReader& node, std::string_view name, float& value) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    float read = value;
    field.Get(read);
    if (!(read > 0.0f)) {
        field.Fail("expected a number above 0");
        return;
    }
    value = read;
}

void ReadColor(const Engine::JsonReader& node, std::string_view name, Engine::Color& value) {
    const Engine::JsonReader field = node.Field(name);
    if (!field.Exists()) return;
    // Testing the type first sends a number or an object down the same failure path as a malformed
    // string.
    const auto color = field.Node()->is_string() ? Engine::Color::FromHex(field.Node()->get<std::string>()) : std::nullopt;
    if (!color) {
        field.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
        return;
    }
    value = *color;
}

} // namespace Gameplay::Characters::PetConfigReading
