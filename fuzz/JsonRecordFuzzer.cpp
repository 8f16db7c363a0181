// The JSON layer under every stored record and authored file: ParseRecord, DumpRecord and the typed reads
// of JsonReader. What is written must read back as written, and a typed read succeeds exactly when the
// node holds a value of that type, and then gives that value.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonGlmFields.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonRecord.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::Json;
using Engine::JsonReader;

// Typed reads throw on a fault (the reader is strict, so one fault stops no later read). Each costs an
// exception at worst, so only the first nodes of a large document are read; their kinds rotate.
constexpr int kTypedReads = 48;

template <typename T>
bool TryGet(const JsonReader& node, T& value) {
    try {
        node.Get(value);
        return true;
    } catch (const Engine::AuthoringError&) {
        return false;
    }
}

// The exact number a numeric node holds; long double keeps every 64-bit integer.
long double NumberOf(const Json& json) {
    if (json.is_number_unsigned()) return static_cast<long double>(json.get<std::uint64_t>());
    if (json.is_number_integer()) return static_cast<long double>(json.get<std::int64_t>());
    return static_cast<long double>(json.get<float>());
}

template <typename Integer>
void CheckInteger(const JsonReader& node) {
    Integer value{};
    const bool read = TryGet(node, value);
    const Json& json = *node.Node();
    bool expected = false;
    if (json.is_number()) {
        const long double number = NumberOf(json);
        expected = std::isfinite(number) && number == std::trunc(number) &&
                   number >= static_cast<long double>(std::numeric_limits<Integer>::min()) &&
                   number <= static_cast<long double>(std::numeric_limits<Integer>::max());
        if (read) FUZZ_CHECK(static_cast<long double>(value) == number);
    }
    FUZZ_CHECK(read == expected);
}

template <typename Number>
void CheckNumber(const JsonReader& node) {
    Number value{};
    const bool read = TryGet(node, value);
    const Json& json = *node.Node();
    FUZZ_CHECK(read == json.is_number());
    if (read && json.is_number_float()) FUZZ_CHECK(value == static_cast<Number>(json.get<float>()));
}

void CheckBool(const JsonReader& node) {
    bool value = false;
    const bool read = TryGet(node, value);
    FUZZ_CHECK(read == node.Node()->is_boolean());
    if (read) FUZZ_CHECK(value == node.Node()->get<bool>());
}

void CheckString(const JsonReader& node) {
    std::string value;
    const bool read = TryGet(node, value);
    FUZZ_CHECK(read == node.Node()->is_string());
    if (read) FUZZ_CHECK(value == node.Node()->get_ref<const std::string&>());
}

// A container is read whole or not at all: a fault leaves the caller's value as it was.
template <typename T>
void CheckKeepsValueOnFault(const JsonReader& node, const T& start) {
    T value = start;
    if (!TryGet(node, value)) FUZZ_CHECK(value == start);
}

// A vector or quaternion written as an object is read member by member, so a fault in "z" comes after "x"
// was taken; its readers check Ok() and drop the whole record. No crash is all there is to check.
template <typename T>
void Read(const JsonReader& node, T value) {
    TryGet(node, value);
}

void ReadAs(int kind, const JsonReader& node) {
    switch (kind) {
        case 0: CheckInteger<int>(node); return;
        case 1: CheckNumber<float>(node); return;
        case 2: CheckString(node); return;
        case 3: CheckInteger<std::int64_t>(node); return;
        case 4: CheckBool(node); return;
        case 5: CheckInteger<std::uint8_t>(node); return;
        case 6: CheckNumber<double>(node); return;
        case 7: Read(node, glm::vec3(1.0f, 2.0f, 3.0f)); return;
        case 8: Read(node, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); return;
        case 9: CheckKeepsValueOnFault(node, std::vector<int>{7}); return;
        default: CheckKeepsValueOnFault(node, std::array<float, 2>{1.0f, 2.0f}); return;
    }
}
constexpr int kKinds = 11;

// Every node's pointer names that node in the document; the first nodes are read as a rotating kind.
void WalkDocument(const JsonReader& root) {
    std::vector<JsonReader> pending{root};
    int visited = 0;
    while (!pending.empty()) {
        const JsonReader node = std::move(pending.back());
        pending.pop_back();
        FUZZ_CHECK(&root.Node()->at(Json::json_pointer(node.Pointer())) == node.Node());
        if (visited < kTypedReads) ReadAs(visited % kKinds, node);
        ++visited;
        if (node.Node()->is_object()) {
            for (auto& [name, child] : node.Members()) {
                FUZZ_CHECK(node.Has(name) && node.Field(name).Node() == child.Node());
                pending.push_back(std::move(child));
            }
        } else if (node.Node()->is_array()) {
            for (JsonReader& element : node.Elements()) pending.push_back(std::move(element));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Json> record = Engine::ParseRecord(Fuzz::AsText(data, size), "The fuzzed record");
    if (!record) return 0;

    // Written once, a record reads back and writes again as the same text.
    const std::string written = Engine::DumpRecord(*record);
    const std::optional<Json> readBack = Engine::ParseRecord(written, "The written record");
    FUZZ_CHECK(readBack.has_value());
    FUZZ_CHECK(Engine::DumpRecord(*readBack) == written);

    WalkDocument(JsonReader(std::move(*record), "The fuzzed record", JsonReader::Mode::Strict));
    return 0;
}
