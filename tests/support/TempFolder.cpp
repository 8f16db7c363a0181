/*
 * Ties one uniquely named directory to an object's lifetime, with file contents passed through
 * binary streams so bytes stay unchanged.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace Testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "leashbound-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern must be writable and afterwards holds
    // the real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload keeps filesystem errors from throwing out of the destructor, which
    // would terminate the test run.
    std::filesystem::remove_all(_path, error);
}

std::filesystem::path TempFolder::Write(std::string_view relativePath, std::string_view contents) const {
    const std::filesystem::path file = File(relativePath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return file;
}

std::string TempFolder::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A stream that failed to open is at its end immediately, giving an empty string.
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

} // namespace Testing
