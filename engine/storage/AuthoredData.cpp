#include "engine/storage/AuthoredData.h"

#include "engine/base/Format.h"
#include "engine/storage/AuthoringError.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {

namespace {

std::filesystem::path& RootFolder() {
    static std::filesystem::path root = "assets";
    return root;
}

// nlohmann's messages start with an identifier in brackets that means nothing to an author.
std::string_view WithoutIdentifier(std::string_view message) {
    if (!message.starts_with('[')) return message;
    const size_t end = message.find("] ");
    return end == std::string_view::npos ? message : message.substr(end + 2);
}

} // namespace

void AuthoredData::SetRoot(std::filesystem::path root) { RootFolder() = std::move(root); }

const std::filesystem::path& AuthoredData::Root() { return RootFolder(); }

std::filesystem::path AuthoredData::PathOf(std::string_view relativePath) { return RootFolder() / relativePath; }

bool AuthoredData::Exists(std::string_view relativePath) {
    std::error_code error;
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
    } catch (const Json::exception& error) {   // a syntax fault, or a number beyond a float ("1e39")
        throw AuthoringError(Format("{0}: malformed JSON: {1}", file.string(), WithoutIdentifier(error.what())));
    }
}

JsonReader AuthoredData::Open(std::string_view relativePath) {
    return JsonReader(Load(relativePath), PathOf(relativePath).string(), JsonReader::Mode::Strict);
}

} // namespace Engine
