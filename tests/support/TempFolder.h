#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the object dies.
// Tests that write files (save stores, authored documents) work inside one so runs never see each other.
#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File(std::string_view relativePath) const { return _path / relativePath; }

    // Writes the file (creating its folders) and returns its path.
    std::filesystem::path Write(std::string_view relativePath, std::string_view contents) const;
    // The whole file as bytes; empty when it does not exist.
    static std::string Read(const std::filesystem::path& file);

private:
    std::filesystem::path _path;
};

} // namespace Testing
