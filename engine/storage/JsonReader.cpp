/*
 * Walks a parsed JSON document through light reader handles, each holding a pointer to one node
 * and that node's path text. The handles of one document share a context with the document itself,
 * its source name and the first fault. Field, Object, Element and Members hand out child handles,
 * and the header's typed Get checks Readable before it calls ReadBool, ReadInteger, ReadNumber or
 * ReadString. Mismatches go to Fail, which throws in Strict mode; in Lenient mode it latches the
 * fault, so later reads through handles of that document leave their values alone.
 */
#include "engine/storage/JsonReader.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/AuthoringError.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Held by shared_ptr from every handle, so a child reader keeps the document alive after the root
// reader is gone. The handles keep raw pointers into `document`, so it must not be changed once
// reading has begun.
struct JsonReader::Context {
    Json document;
    std::string source;
    Mode mode = Mode::Strict;
    bool failed = false;
    std::string error;
};

namespace {

std::string_view Describe(const Json& node) {
    switch (node.type()) {
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "an array";
        case Json::value_t::string: return "a string";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::binary: return "binary data";
        case Json::value_t::null:
        case Json::value_t::discarded: return "null";
    }
    return "null";
}

// JSON pointer escaping: "~" becomes "~0" and "/" becomes "~1".
std::string ChildPointer(const std::string& parent, std::string_view name) {
    std::string pointer = parent;
    pointer += '/';
    // Parent "/pets/0" with name "a/b" gives "/pets/0/a~1b", so the slash inside the name cannot
    // be taken for another level.
    for (char character : name) {
        if (character == '~') {
            pointer += "~0";
        } else if (character == '/') {
            pointer += "~1";
        } else {
            pointer += character;
        }
    }
    return pointer;
}

// A bound as an author writes it: 1000 rather than 1e+03.
std::string BoundText(double bound) {
    // The 1e15 limit keeps the cast within 64 bits and sends infinity to Format: 50.0 prints as
    // "50", while 0.5 takes the second path.
    if (bound == std::trunc(bound) && std::abs(bound) < 1e15) return std::to_string(static_cast<std::int64_t>(bound));
    return Format("{0}", bound);
}

// What the author wrote, as far as the document kept it: numbers are held as 32-bit floats, so a
// written 1e308 is only known to be too large.
std::string FoundText(const Json& node) {
    if (node.is_number_float() && !std::isfinite(node.get<double>())) return "a number too large to hold";
    return DumpRecord(node);
}

} // namespace

JsonReader::JsonReader(Json document, std::string source, Mode mode)
    : _context(std::make_shared<Context>()) {
    _context->document = std::move(document);
    _context->source = std::move(source);
    _context->mode = mode;
    // Must follow the move above: it points at the document in its final place inside the shared
    // context.
    _node = &_context->document;
}

JsonReader::JsonReader(std::shared_ptr<Context> context, const Json* node, std::string pointer)
    : _context(std::move(context)), _node(node), _pointer(std::move(pointer)) {}

const std::string& JsonReader::Source() const { return _context->source; }
bool JsonReader::Ok() const { return !_context->failed; }
const std::string& JsonReader::Error() const { return _context->error; }
bool JsonReader::Readable() const { return _node != nullptr && !_context->failed; }

void JsonReader::Fail(std::string_view expectation) const {
    // Only the first fault counts: later ones return here, so the log gets one line and Error()
    // keeps the original message.
    if (_context->failed) return;
    const std::string message = _pointer.empty() ? Format("{0}: {1}", _context->source, expectation)
                                                 : Format("{0}: {1}: {2}", _context->source, _pointer, expectation);
    // The throw comes before the flag is set, so Ok() stays true on a Strict reader even after its
    // exception is caught.
    if (_context->mode == Mode::Strict) throw AuthoringError(message);
    _context->failed = true;
    _context->error = message;
    Log::Warning("[JsonReader] " + message);
}

void JsonReader::MissingFault() const { Fail("missing required field"); }

// An absent node gives false without a fault. That is what lets reads beneath a missing optional
// object keep their defaults.
bool JsonReader::ExpectObject() const {
    if (!Readable()) return false;
    if (_node->is_object()) return true;
    Fail(Format("expected an object, found {0}", Describe(*_node)));
    return false;
}

// The largest size_t, the default argument, stands for any length. Otherwise the length must match
// exactly: 3 required and 2 found is a fault.
bool JsonReader::ExpectArray(size_t requiredSize) const {
    if (!Readable()) return false;
    if (!_node->is_array()) {
        Fail(requiredSize == std::numeric_limits<size_t>::max()
                 ? Format("expected an array, found {0}", Describe(*_node))
                 : Format("expected an array of {0} elements, found {1}", requiredSize, Describe(*_node)));
        return false;
    }
    if (requiredSize != std::numeric_limits<size_t>::max() && _node->size() != requiredSize) {
        Fail(Format("expected an array of {0} elements, found {1}", requiredSize, _node->size()));
        return false;
    }
    return true;
}

JsonReader JsonReader::Field(std::string_view name) const {
    // Built before the lookup so that even an absent child knows its path, which MissingFault
    // needs for its message.
    std::string pointer = ChildPointer(_pointer, name);
    if (!ExpectObject()) return JsonReader(_context, nullptr, std::move(pointer));
    const auto found = _node->find(name);
    const Json* child = found != _node->end() ? &*found : nullptr;
    return JsonReader(_context, child, std::move(pointer));
}

bool JsonReader::Has(std::string_view name) const {
    return Readable() && _node->is_object() && _node->contains(name);
}

JsonReader JsonReader::Object(std::string_view name) const {
    JsonReader child = Field(name);
    // In Lenient mode a child of the wrong type has just recorded its fault; dropping the node
    // makes it look absent, so callers that test Exists() do not go on with a non-object.
    if (child.Exists() && !child.ExpectObject()) child._node = nullptr;
    return child;
}

JsonReader JsonReader::RequiredObject(std::string_view name) const {
    JsonReader child = Object(name);
    // If Object dropped a child of the wrong type, this call changes nothing, because the earlier
    // fault is already latched.
    if (!child.Exists()) child.MissingFault();
    return child;
}

// Neither the node nor the index is checked here; the caller must have passed ExpectArray and keep
// `index` below the array's size.
JsonReader JsonReader::Element(size_t index) const {
    return JsonReader(_context, &(*_node)[index], Format("{0}/{1}", _pointer, index));
}

std::vector<JsonReader> JsonReader::Elements() const {
    std::vector<JsonReader> elements;
    if (!ExpectArray()) return elements;
    elements.reserve(_node->size());
    for (size_t index = 0; index < _node->size(); ++index) elements.push_back(Element(index));
    return elements;
}

std::vector<JsonReader> JsonReader::Array(std::string_view name) const {
    const JsonReader child = Field(name);
    if (!child.Exists()) return {};
    return child.Elements();
}

std::vector<JsonReader> JsonReader::RequiredArray(std::string_view name) const {
    const JsonReader child = Field(name);
    // Only absence is a fault here: an empty array is present and gives an empty list.
    if (!child.Exists()) {
        child.MissingFault();
        return {};
    }
    return child.Elements();
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    std::vector<std::pair<std::string, JsonReader>> members;
    if (!ExpectObject()) return members;
    members.reserve(_node->size());
    for (auto member = _node->begin(); member != _node->end(); ++member) {
        // The returned name is the raw key; only the path text is escaped.
        members.emplace_back(member.key(), JsonReader(_context, &member.value(), ChildPointer(_pointer, member.key())));
    }
    return members;
}

// Like the other typed reads below, this dereferences the node unchecked, so Readable() must hold
// first. On a mismatch `value` is left as it was.
bool JsonReader::ReadBool(bool& value) const {
    if (!_node->is_boolean()) {
        Fail(Format("expected a boolean, found {0}", Describe(*_node)));
        return false;
    }
    value = _node->get<bool>();
    return true;
}

// A whole number written with a point (3.0) is accepted; 3.5 is not.
bool JsonReader::ReadInteger(std::int64_t& value, std::int64_t minimum, std::int64_t maximum) const {
    bool inRange = false;
    // Tested before is_number_integer, which is also true for unsigned numbers. Comparing as
    // unsigned keeps 18446744073709551615 from wrapping to -1 and passing a range that includes
    // it; the sign tests on the bounds guard their casts in the same way.
    if (_node->is_number_unsigned()) {
        const std::uint64_t number = _node->get<std::uint64_t>();
        inRange = maximum >= 0 && number <= static_cast<std::uint64_t>(maximum) &&
                  (minimum <= 0 || number >= static_cast<std::uint64_t>(minimum));
        // Assigned even when out of range, so `value` has meaning only when the method returns
        // true.
        value = static_cast<std::int64_t>(number);
    } else if (_node->is_number_integer()) {
        value = _node->get<std::int64_t>();
        inRange = value >= minimum && value <= maximum;
    } else if (_node->is_number_float()) {
        const double number = _node->get<double>();
        // NaN never equals itself and would pass for a fraction, so non-finite numbers skip this
        // message and fail the range test below.
        if (std::isfinite(number) && number != std::trunc(number)) {
            Fail(Format("expected an integer, found {0}", DumpRecord(*_node)));
            return false;
        }
        // A 64-bit maximum rounds up to 2^63 as a double, one past the range: compare against the next whole number.
        inRange = number >= static_cast<double>(minimum) && number < static_cast<double>(maximum) + 1.0;
        // Converting a double that does not fit into a 64-bit integer is undefined, so the cast
        // happens only after the range test.
        value = inRange ? static_cast<std::int64_t>(number) : 0;
    } else {
        Fail(Format("expected an integer, found {0}", Describe(*_node)));
        return false;
    }
    if (!inRange) {
        Fail(Format("expected an integer from {0} to {1}, found {2}", minimum, maximum, FoundText(*_node)));
        return false;
    }
    return true;
}

bool JsonReader::ReadNumber(double& value, NumberRange range) const {
    if (!_node->is_number()) {
        Fail(Format("expected a number, found {0}", Describe(*_node)));
        return false;
    }
    const double number = _node->get<double>();
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // rejected too. With a range of 0 to 50, 50.0 passes and 50.5 is a fault.
    if (!(number >= range.minimum && number <= range.maximum)) {
        Fail(Format("expected a number from {0} to {1}, found {2}", BoundText(range.minimum), BoundText(range.maximum),
                    FoundText(*_node)));
        return false;
    }
    value = number;
    return true;
}

void JsonReader::RejectUnknownFields(std::initializer_list<std::string_view> known,
                                     std::initializer_list<std::string_view> alsoKnown) const {
    if (!Readable()) return;
    const auto names = [](std::initializer_list<std::string_view> list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (const auto& [name, field] : Members()) {
        // Failing on the member's own reader puts the unknown name into the reported path. Strict
        // mode throws at the first such field in document order; Lenient mode records that one and
        // ignores the rest.
        if (!names(known, name) && !names(alsoKnown, name)) field.Fail("unknown field");
    }
}

bool JsonReader::ReadString(std::string& value) const {
    if (!_node->is_string()) {
        Fail(Format("expected a string, found {0}", Describe(*_node)));
        return false;
    }
    value = _node->get<std::string>();
    return true;
}

} // namespace Engine
