/*
 * Checks that records are dumped as compact JSON text and that parsing the text gives the same
 * record back. Floats get the most attention: their text must be as short as possible, read back
 * to the same bits and still look like a float. A brute-force search with printf supplies the
 * length to beat. The parsing tests cover text that is broken or nested too deeply, which must
 * give an empty result and a log line instead of an exception.
 */
#include "engine/storage/JsonRecord.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using Engine::DumpRecord;
using Engine::Json;
using Engine::ParseRecord;

// A float and the exact text it must be dumped as.
struct FloatCase {
    float value;
    const char* text;
};

// 1.083e9f is one that nlohmann's own dump prints long (1.0830001e+09).
constexpr FloatCase kFloatCases[] = {
    {0.1f, "0.1"},          {0.3f, "0.3"},
    {1.0f, "1.0"},          {100.0f, "100.0"},
    {-0.0f, "-0.0"},        {1.5f, "1.5"},
    {16777216.0f, "16777216.0"}, {9.637e7f, "9.637e+07"},
    {1.083e9f, "1.083e+09"}, {3.4028235e38f, "3.4028235e+38"},
    {1e-45f, "1e-45"},      {1.17549435e-38f, "1.1754944e-38"},
    {INFINITY, "null"},     {std::numeric_limits<float>::quiet_NaN(), "null"},
};

// The shorter of the plain and exponent forms is expected: 9.637e+07 takes 9 characters against 10
// for 96370000.0, while 16777216.0 beats 1.6777216e+07. Infinity and NaN have no JSON form and
// become null.
TEST(DumpRecord, WritesFloatsShortestAndKeepsThemFloats) {
    for (auto [value, text] : kFloatCases) EXPECT_EQ(DumpRecord(Json(value)), text) << text;
}

// The length of the shortest printf text (plus ".0" where a float needs it) that reads back unchanged.
size_t BruteForceLength(float value) {
    size_t shortest = std::numeric_limits<size_t>::max();
    char text[64];
    // Nine significant digits are enough to tell any two floats apart, so for a finite value at
    // least one round succeeds and the maximum set above is replaced.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) != value) continue;
        const std::string_view written(text);
        // Text without a point or exponent would read back as an integer, so it is charged two
        // characters for ".0". For 100 the text "100" counts as 5, the same as "1e+02".
        const size_t length = written.size() + (written.find_first_of(".e") == std::string_view::npos ? 2 : 0);
        shortest = std::min(shortest, length);
    }
    return shortest;
}

TEST(DumpRecord, EveryFloatReadsBackExactlyFromItsShortestText) {
    // A stride prime to 2^32 visits every exponent and a spread of mantissas; the same loop over all 2^32
    // patterns passes too but takes minutes.
    constexpr uint32_t kStride = 30011;
    int checked = 0;
    // The counter has 64 bits because a 32-bit one would wrap around before reaching the limit,
    // and the loop would not end.
    for (uint64_t bits = 1; bits < 0x100000000ull; bits += kStride) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits));
        // Infinities and NaNs are written as null and cannot be read back as numbers.
        if (!std::isfinite(value)) continue;
        const std::string text = DumpRecord(Json(value));
        const Json back = Json::parse(text);
        ASSERT_TRUE(back.is_number_float()) << text;
        // Compares bits because == would take -0.0 and 0.0 for the same value.
        ASSERT_EQ(std::bit_cast<uint32_t>(back.get<float>()), static_cast<uint32_t>(bits)) << text;
        ASSERT_LE(text.size(), BruteForceLength(value)) << text;
        ++checked;
    }
    // The stride gives about 143,000 patterns, of which roughly 1 in 256 is not finite. This
    // guards against a loop that skips nearly everything.
    EXPECT_GT(checked, 100000);
}

TEST(DumpRecord, KeepsMemberOrderIntegersAndNoWhitespace) {
    // "Zeta" is added before "Alpha" to show that members are not sorted, and 4000000000 is too
    // large for a signed 32-bit integer.
    Json record;
    record["TeamPets"] = Json::array({Json{{"PetType", 2}, {"PetStage", 0}, {"PetState", Json{{"Level", 12}}}}});
    record["CollectionPets"] = Json::array();
    record["Zeta"] = 0.5f;
    record["Alpha"] = -3;
    record["Big"] = 4000000000ull;
    EXPECT_EQ(DumpRecord(record),
              R"({"TeamPets":[{"PetType":2,"PetStage":0,"PetState":{"Level":12}}],"CollectionPets":[],)"
              R"("Zeta":0.5,"Alpha":-3,"Big":4000000000})");
}

TEST(DumpRecord, ParsedRecordsDumpBackToTheSameText) {
    for (const char* text : {R"({"TeamPets":[{"PetType":0,"PetStage":0,"PetState":{"Level":2}}],"CollectionPets":[]})",
                             R"({"Position":{"x":1.5,"y":0.0,"z":-20.25},"Rotation":{"x":0.0,"y":0.7071068,"z":0.0,"w":0.7071068}})",
                             R"(["text with \"quotes\", a \\ and a\nline","é"])", R"({"empty":{},"t":true,"n":null})"}) {
        const std::optional<Json> record = ParseRecord(text, "test record");
        // Fatal, as the next line dereferences the result.
        ASSERT_TRUE(record) << text;
        EXPECT_EQ(DumpRecord(*record), text);
    }
}

TEST(DumpRecord, ReplacesInvalidUtf8InsteadOfFailing) {
    // The byte 0xff cannot occur in UTF-8. The space after it also ends the hex escape, which
    // would otherwise take in further hex digits.
    const std::string text = DumpRecord(Json(std::string("bad \xff byte")));
    EXPECT_TRUE(ParseRecord(text, "replaced text").has_value()) << text;
}

TEST(ParseRecord, TextThatDoesNotParseIsAbsentWithOneLogLine) {
    // Nothing at all, text cut short, a missing value, half a literal, an invalid byte and extra
    // text after a complete object.
    for (const char* text : {"", "{", R"({"a":})", "nul", "\xff", "{} trailing", R"({"Position":{"x":1,)"}) {
        // Created anew in each round, so the counts below belong to one text.
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(ParseRecord(text, "saved position").has_value()) << text;
        EXPECT_EQ(log.Count("saved position"), 1) << text;
        // Both counts being 1 shows that the label and the tag are each logged once for a failure.
        EXPECT_EQ(log.Count("[JsonRecord]"), 1) << text;
    }
}

// Dumping such a document (as a skipped saved pet's log line does) recursed once per level off the stack.
TEST(ParseRecord, TextNestedDeeperThanAnyRecordIsAbsent) {
    constexpr int kDepth = 200000;
    // The brackets balance, so the text is valid JSON and its depth is the sole reason to refuse
    // it.
    const std::string deep = R"({"TeamPets":[)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "]}";
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(ParseRecord(deep, "saved pets").has_value());
    EXPECT_EQ(log.Count("nests deeper than 64 levels"), 1);

    // Exactly 64 levels, the deepest that is accepted. The brackets inside the string would push
    // it over if they were counted, and the escaped quote must not be taken for the string's end.
    const std::string shallow = std::string(64, '[') + R"("[[{\"[")" + std::string(64, ']');
    ASSERT_TRUE(ParseRecord(shallow, "brackets in a string").has_value());
    EXPECT_EQ(DumpRecord(*ParseRecord(shallow, "again")), shallow);
}

} // namespace
