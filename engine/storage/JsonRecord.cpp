/*
 * Turns JSON documents into compact text and back. DumpRecord has Write walk the tree recursively,
 * appending to a single string and choosing the number format by node type. ParseRecord scans the
 * raw text for nesting depth before it parses, and answers with one warning and no value when
 * either step rejects the text.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// Leaves quoting and escaping to the library. The replace handler matters: the default one throws
// on invalid UTF-8, which would make a damaged string impossible to write.
void WriteString(const std::string& text, std::string& out) {
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Integer>
void WriteInteger(Integer value, std::string& out) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters. std::to_chars adds no
    // terminating zero, so result.ptr marks the end.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// std::to_chars gives the shortest text that reads back as the same float. A whole number also needs to read
// back as a float, so it becomes "100.0", or scientific ("9.637e+07") where that is shorter.
void WriteFloat(float value, std::string& out) {
    // JSON has no spelling for infinity or NaN; such a float reads back as null, not as a number.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char general[32];
    const char* generalEnd = std::to_chars(general, general + sizeof general, value).ptr;
    const std::string_view text(general, static_cast<size_t>(generalEnd - general));
    if (text.find_first_of(".e") != std::string_view::npos) {
        out += text;
        return;
    }
    char scientific[32];
    const char* scientificEnd =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
    const std::string_view shortScientific(scientific, static_cast<size_t>(scientificEnd - scientific));
    // The 2 counts the ".0" that plain text would still need. For 96370000, "9.637e+07" has 9
    // characters against 8 + 2, so scientific wins; for 100, "1e+02" has 5 against 3 + 2, so the
    // result is "100.0".
    if (shortScientific.size() < text.size() + 2) {
        out += shortScientific;
    } else {
        out += text;
        out += ".0";
    }
}

void Write(const Json& value, std::string& out) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (!first) out += ',';
                first = false;
                WriteString(member.key(), out);
                out += ':';
                Write(member.value(), out);
            }
            out += '}';
            return;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                Write(element, out);
            }
            out += ']';
            return;
        }
        case Json::value_t::string: WriteString(value.get_ref<const std::string&>(), out); return;
        case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
        case Json::value_t::number_integer: WriteInteger(value.get<std::int64_t>(), out); return;
        case Json::value_t::number_unsigned: WriteInteger(value.get<std::uint64_t>(), out); return;
        case Json::value_t::number_float: WriteFloat(value.get<float>(), out); return;
        case Json::value_t::binary: out += value.dump(); return;
        case Json::value_t::null:
        case Json::value_t::discarded: out += "null"; return;
    }
}

// The game's records nest a few levels. A damaged text nested thousands deep would overflow the stack of every
// recursive walk over its document (Write above among them), so it reads as invalid before it is parsed.
constexpr int kMaxRecordDepth = 64;

// Brackets inside strings do not count, and an escaped quote does not end a string: ["\"["] has
// depth 1. Unmatched closing brackets can take the depth below zero, which is harmless because the
// parser rejects such text anyway.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char character : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (character == '\\') {
                escaped = true;
            } else if (character == '"') {
                inString = false;
            }
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            // Exactly `limit` open levels still pass: with 64, the 65th opening bracket is
            // refused.
            if (++depth > limit) return true;
        } else if (character == ']' || character == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::string DumpRecord(const Json& record) {
    std::string out;
    Write(record, out);
    return out;
}

std::optional<Json> ParseRecord(std::string_view text, std::string_view what) {
    if (NestsDeeperThan(text, kMaxRecordDepth)) {
        Log::Warning(Format("[JsonRecord] {0} nests deeper than {1} levels ({2} characters); treated as absent", what,
                            kMaxRecordDepth, text.size()));
        return std::nullopt;
    }
    // The final false turns exceptions off, so malformed text comes back as a discarded value,
    // tested next.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        Log::Warning(Format("[JsonRecord] {0} is not valid JSON ({1} characters); treated as absent", what,
                            text.size()));
        return std::nullopt;
    }
    return parsed;
}

} // namespace Engine
