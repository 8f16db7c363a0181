#pragma once
// JSON for stored records and authored data: members keep their insertion order, numbers are integers or
// 32-bit floats, and DumpRecord writes compact text with each float in its shortest round-trip form.
// Stored text that does not parse is treated as absent, never as a crash.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Compact (no whitespace), floats shortest ("0.1", "1.0"), integers as integers, invalid UTF-8 replaced.
// Use this rather than Json::dump, whose float printing is not always shortest.
std::string DumpRecord(const Json& record);

// The parsed record, or nothing (with one log line naming `what`) when the text is not valid JSON.
std::optional<Json> ParseRecord(std::string_view text, std::string_view what);

} // namespace Engine
