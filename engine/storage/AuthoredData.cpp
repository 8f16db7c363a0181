#include "engine/storage/AuthoredData.h"

#include "engine/base/Format.h"
#include "engine/storage/AuthoringError.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

std::filesystem::path& RootFolder() {
    // A function-local static is built on first use, so the root is ready even for calls made
    // during static initialisation.
    static std::filesystem::path root = "assets";
    return root;
}

// nlohmann's messages start with an identifier in brackets that means nothing to an author.
std::string_view WithoutIdentifier(std::string_view message) {
    if (!message.starts_with('[')) return message;
    // "[json.exception.parse_error.101] parse error" becomes "parse error"; a message without the
    // closing bracket stays whole.
    const size_t end = message.find("] ");
    return end == std::string_view::npos ? message : message.substr(end + 2);
}

// The document with every number as a float, as Json holds them; a number beyond a float's range
// becomes an infinity of its sign, which every numeric read refuses naming the field.
Json ToFloatNumbers(const nlohmann::ordered_json& node) {
    switch (node.type()) {
        case nlohmann::ordered_json::value_t::object: {
            Json object = Json::object();
            for (auto member = node.begin(); member != node.end(); ++member) {
                object[member.key()] = ToFloatNumbers(member.value());
            }
            return object;
        }
        case nlohmann::ordered_json::value_t::array: {
            Json array = Json::array();
            for (const auto& element : node) array.push_back(ToFloatNumbers(element));
            return array;
        }
        case nlohmann::ordered_json::value_t::number_float: {
            const double number = node.get<double>();
            constexpr double kLargest = std::numeric_limits<float>::max();
            if (std::abs(number) <= kLargest) return Json(static_cast<float>(number));
            return Json(number > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity());
        }
        case nlohmann::ordered_json::value_t::string: return Json(node.get<std::string>());
        case nlohmann::ordered_json::value_t::boolean: return Json(node.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer: return Json(node.get<std::int64_t>());
        case nlohmann::ordered_json::value_t::number_unsigned: return Json(node.get<std::uint64_t>());
        default: return Json();
    }
}

} // namespace

void AuthoredData::SetRoot(std::filesystem::path root) { RootFolder() = std::move(root); }

const std::filesystem::path& AuthoredData::Root() { return RootFolder(); }

std::filesystem::path AuthoredData::PathOf(std::string_view relativePath) { return RootFolder() / relativePath; }

bool AuthoredData::Exists(std::string_view relativePath) {
    std::error_code error;
    // The error_code overload makes a failed lookup count as absent instead of throwing.
    return std::filesystem::is_regular_file(PathOf(relativePath), error);
}

Json AuthoredData::Load(std::string_view relativePath) {
    const std::filesystem::path file = PathOf(relativePath);
    if (!Exists(relativePath)) throw AuthoringError(Format("{0}: file not found", file.string()));
    std::ifstream stream(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stream.bad()) throw AuthoringError(Format("{0}: cannot be read", file.string()));
    try {
        return Json::parse(text);
    } catch (const Json::out_of_range&) {
        // A valid number too large for a float (1e308): read again at double precision, so the field
        // that holds it is named when it is read.
    } catch (const Json::exception& error) {   // a syntax fault
        throw AuthoringError(Format("{0}: malformed JSON: {1}", file.string(), WithoutIdentifier(error.what())));
    }
    try {
        return ToFloatNumbers(nlohmann::ordered_json::parse(text));
    } catch (const nlohmann::ordered_json::exception&) {
        throw AuthoringError(Format("{0}: malformed JSON: a number too large to hold", file.string()));
    }
}

JsonReader AuthoredData::Open(std::string_view relativePath) {
    // The resolved path becomes the reader's source name, which prefixes its fault messages.
    return JsonReader(Load(relativePath), PathOf(relativePath).string(), JsonReader::Mode::Strict);
}

} // namespace Engine
