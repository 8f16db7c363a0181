#pragma once
// Typed reading of a JSON document that knows the path of every field. Authored data is read strictly: a
// field of the wrong type throws AuthoringError naming the source, the field's JSON pointer and what was
// expected. Saved records are read leniently: the first fault is logged once, later reads do nothing, and
// the caller checks Ok(). A missing field keeps the caller's value (code defaults are those of a freshly
// created asset); unknown fields are ignored unless the caller rejects them.
//
//   auto reader = AuthoredData::Open("config/pets.json");
//   reader.RejectUnknownFields({"speed", "name", "kind", "pets"});
//   reader.Read("speed", _speed, {0.0, 50.0}).Read("name", _name).Required("kind", _kind);
//   for (const JsonReader& pet : reader.Array("pets")) pet.Read("health", health, {1, 100000});
//
// Read and Get take bool, integers (range-checked), float, double, std::string, enumerations (by number),
// and std::vector / std::array of those; other types specialise JsonField<T>. A number read into a float
// must fit a float. With a NumberRange, a number (or each number of an array, or of a type whose
// JsonField takes a range) must lie within it, so a value a level cannot use stops the load here
// instead of a physics step or an allocation later.
#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class JsonReader;

// Specialise to read a type of your own from the node a reader stands on:
//   template <> struct JsonField<Range> {
//       static void Read(const JsonReader& node, Range& range) { node.Read("min", range.min).Read("max", range.max); }
//   };
template <typename T>
struct JsonField;

// The values a numeric field may take, both ends included.
struct NumberRange {
    double minimum;
    double maximum;
};

class JsonReader {
public:
    enum class Mode { Strict, Lenient };

    // `source` names the document in messages: the file for authored data, what the record is for otherwise.
    JsonReader(Json document, std::string source, Mode mode);

    // Reads an optional field of this object: absent keeps `value`, present with the wrong type is a fault.
    template <typename T>
    const JsonReader& Read(std::string_view name, T& value) const {
        Field(name).Get(value);
        return *this;
    }

    // Reads a field that must be present.
    template <typename T>
    const JsonReader& Required(std::string_view name, T& value) const {
        const JsonReader field = Field(name);
        if (!field.Exists()) {
            field.MissingFault();
            return *this;
        }
        field.Get(value);
        return *this;
    }

    // The same, the number (or every number the field holds) within `range`.
    template <typename T>
    const JsonReader& Read(std::string_view name, T& value, NumberRange range) const {
        Field(name).Get(value, range);
        return *this;
    }
    template <typename T>
    const JsonReader& Required(std::string_view name, T& value, NumberRange range) const {
        const JsonReader field = Field(name);
        if (!field.Exists()) {
            field.MissingFault();
            return *this;
        }
        field.Get(value, range);
        return *this;
    }

    // Reads the node this reader stands on; an absent node keeps `value`.
    template <typename T>
    void Get(T& value) const;
    template <typename T>
    void Get(T& value, NumberRange range) const;

    // A fault at every member of this object that neither `known` nor `alsoKnown` (the fields a reader
    // built on this one takes) names: a misspelt field would silently keep its default. An absent node
    // has no members.
    void RejectUnknownFields(std::initializer_list<std::string_view> known,
                             std::initializer_list<std::string_view> alsoKnown = {}) const;

    // A child object; absent gives an absent reader whose reads keep their defaults.
    JsonReader Object(std::string_view name) const;
    JsonReader RequiredObject(std::string_view name) const;
    // The elements of a child array; absent gives none.
    std::vector<JsonReader> Array(std::string_view name) const;
    std::vector<JsonReader> RequiredArray(std::string_view name) const;
    // The elements of the array this reader stands on.
    std::vector<JsonReader> Elements() const;
    // The members of the object this reader stands on, in document order.
    std::vector<std::pair<std::string, JsonReader>> Members() const;
    // A child of any type; absent gives an absent reader.
    JsonReader Field(std::string_view name) const;

    bool Has(std::string_view name) const;
    bool Exists() const { return _node != nullptr; }
    const Json* Node() const { return _node; }
    const std::string& Pointer() const { return _pointer; }   // JSON pointer of this node, "" at the root
    const std::string& Source() const;
    bool Ok() const;                    // no fault so far (only a lenient reader can see one)
    const std::string& Error() const;   // the first fault's message

    // Reports a fault at this node, for checks of the caller's own ("expected a pet type from 0 to 2").
    void Fail(std::string_view expectation) const;

private:
    struct Context;

    JsonReader(std::shared_ptr<Context> context, const Json* node, std::string pointer);

    bool Readable() const;   // present, and no earlier fault stops reading
    void MissingFault() const;
    bool ExpectObject() const;
    bool ExpectArray(size_t requiredSize = std::numeric_limits<size_t>::max()) const;
    JsonReader Element(size_t index) const;
    bool ReadBool(bool& value) const;
    bool ReadInteger(std::int64_t& value, std::int64_t minimum, std::int64_t maximum) const;
    bool ReadNumber(double& value, NumberRange range) const;
    bool ReadString(std::string& value) const;

    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename Allocator>
    struct IsVector<std::vector<T, Allocator>> : std::true_type {};
    template <typename T>
    struct IsArray : std::false_type {};
    template <typename T, size_t N>
    struct IsArray<std::array<T, N>> : std::true_type {};

    std::shared_ptr<Context> _context;
    const Json* _node = nullptr;
    std::string _pointer;
};

template <typename T>
void JsonReader::Get(T& value) const {
    if (!Readable()) return;
    if constexpr (std::is_same_v<T, bool>) {
        ReadBool(value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        static_assert(sizeof(Integer) < sizeof(std::int64_t) || std::is_signed_v<Integer>,
                      "64-bit unsigned fields are not read");
        std::int64_t number = 0;
        if (ReadInteger(number, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max())) {
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr double kLargest = static_cast<double>(std::numeric_limits<T>::max());
        double number = 0.0;
        if (ReadNumber(number, {-kLargest, kLargest})) value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(value);
    } else if constexpr (IsVector<T>::value) {
        if (!ExpectArray()) return;
        T result;
        result.reserve(_node->size());
        for (size_t index = 0; index < _node->size(); ++index) {
            typename T::value_type element{};
            Element(index).Get(element);
            if (!Ok()) return;
            result.push_back(std::move(element));
        }
        value = std::move(result);
    } else if constexpr (IsArray<T>::value) {
        if (!ExpectArray(std::tuple_size_v<T>)) return;
        T result = value;
        for (size_t index = 0; index < result.size(); ++index) {
            Element(index).Get(result[index]);
            if (!Ok()) return;
        }
        value = result;
    } else {
        JsonField<T>::Read(*this, value);
    }
}

template <typename T>
void JsonReader::Get(T& value, NumberRange range) const {
    if (!Readable()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        static_assert(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>, "64-bit unsigned fields are not read");
        const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
        const auto highest = static_cast<double>(std::numeric_limits<T>::max());
        std::int64_t number = 0;
        if (ReadInteger(number, static_cast<std::int64_t>(std::clamp(range.minimum, lowest, highest)),
                        static_cast<std::int64_t>(std::clamp(range.maximum, lowest, highest)))) {
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0.0;
        if (ReadNumber(number, range)) value = static_cast<T>(number);
    } else if constexpr (IsVector<T>::value) {
        if (!ExpectArray()) return;
        T result;
        result.reserve(_node->size());
        for (size_t index = 0; index < _node->size(); ++index) {
            typename T::value_type element{};
            Element(index).Get(element, range);
            if (!Ok()) return;
            result.push_back(std::move(element));
        }
        value = std::move(result);
    } else if constexpr (IsArray<T>::value) {
        if (!ExpectArray(std::tuple_size_v<T>)) return;
        T result = value;
        for (size_t index = 0; index < result.size(); ++index) {
            Element(index).Get(result[index], range);
            if (!Ok()) return;
        }
        value = result;
    } else {
        static_assert(requires(const JsonReader& node, T& field) { JsonField<T>::Read(node, field, range); },
                      "a range applies to numbers, their arrays and types whose JsonField reads with one");
        JsonField<T>::Read(*this, value, range);
    }
}

} // namespace Engine
