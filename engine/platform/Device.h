#pragma once
// What the game asks of the device it runs on: names, a stable identifier for analytics, the
// save folder, opening links, keeping the screen awake and whether the internet is reachable.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class Reachability { Unknown, NotReachable, Reachable };

class Device {
public:
    // An empty folder means the user's data folder for the game; another one is created if missing.
    explicit Device(std::filesystem::path saveFolder = {});

    // The device the game runs on, installed by the application for game code (links, the save
    // folder, the identifier); null until then and in tests that install none.
    static Device* Current();
    static void SetCurrent(Device* device);

    const std::filesystem::path& SaveFolder() const { return _saveFolder; }
    std::string Model() const;          // "Desktop" where the hardware does not say
    std::string PlatformName() const;   // "Linux", "Android", "iOS", ...
    // Generated on the first call ever and kept in the save folder, so every later run reads the
    // same text; a missing or damaged file yields a new one.
    const std::string& Identifier();

    // Hands the link to the system browser and logs it; only logs when opening is off.
    bool OpenUrl(std::string_view url);
    void SetOpensUrls(bool enabled) { _opensUrls = enabled; }
    void SetKeepScreenOn(bool on);

    // A desktop cannot tell, so it says Unknown until a command-line option or a test sets it.
    Reachability InternetReachability() const { return _reachability; }
    void SetInternetReachability(Reachability reachability) { _reachability = reachability; }

private:
    std::filesystem::path IdentifierFile() const { return _saveFolder / "device_id"; }

    std::filesystem::path _saveFolder;
    std::string _identifier;
    bool _opensUrls = true;
    Reachability _reachability = Reachability::Unknown;
};

} // namespace Engine
