#pragma once
// Reads colours with JsonReader, for modules that link the engine's math (storage itself does not):
// a colour is authored as "#rrggbb" or "#rrggbbaa" text.
//   node.Read("bodyColor", _bodyColor);
#include "engine/base/Format.h"
#include "engine/math/Color.h"
#include "engine/storage/JsonReader.h"

#include <optional>
#include <string>

template <>
struct Engine::JsonField<Engine::Color> {
    static void Read(const JsonReader& node, Color& value) {
        const Json* json = node.Node();
        if (json == nullptr || !node.Ok()) return;
        const std::optional<Color> parsed =
            json->is_string() ? Color::FromHex(json->get<std::string>()) : std::nullopt;
        if (!parsed) {
            node.Fail(Format("expected a colour as \"#rrggbb\" or \"#rrggbbaa\", found {0}", DumpRecord(*json)));
            return;
        }
        value = *parsed;
    }
};
