#pragma once
// The services of the game scene, beside the level flow: build settings and device start-up,
// analytics (written to the save folder) with the level timer and the attribution start-up, the ads
// manager with the local ad adapter and its placeholder and countdown alert, the rating prompt and
// the policies pop-up. Their tuning is assets/config/services.json:
//   { "ads": { "enableAds": true, "interstitialFirstTimer": 60, ... }, "alertView": "continuous",
//     "rateUs": { "numberOfSessionsToShow": 3, "storeLink": "...", "applicationId": "..." },
//     "policies": { "iOS": true, "android": true, "privacyPolicyURL": "...", "termsOfServiceURL": "..." },
//     "quality": { "neverSleep": true }, "attribution": { "developerKey": "" },
//     "analytics": { "fileSizeLimit": 1048576 } }
// The sound service beside them reads its own file, assets/config/sounds.json (Scripts::Sound::SoundConfig).
// The services are one object kept for the whole run; building them again adds nothing.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/services/ads/AdsData.h"
#include "game/services/policies/PrivacyPolicyData.h"
#include "game/services/rateus/RateUsData.h"
#include "game/services/settings/QualitySettingsData.h"

namespace Engine {
class JsonReader;
class SceneObject;
class World;
} // namespace Engine

namespace Zorvane::Scripts::Sound {
struct SoundConfig;
}

namespace Game {

enum class AlertViewKind { Continuous, Discontinuous };

struct GameServicesConfig {
    static constexpr std::string_view kConfigPath = "config/services.json";

    Zorvane::GameData::AdsData ads;
    AlertViewKind alertView = AlertViewKind::Continuous;
    Zorvane::GameData::RateUsData rateUs;
    Zorvane::GameData::PrivacyPolicyData policies;
    Zorvane::GameData::QualitySettingsData quality;
    std::string attributionDeveloperKey;
    std::uintmax_t analyticsFileSizeLimit = 1024 * 1024;   // bytes before the event file is moved aside
    // The game's sounds; none leaves the services silent (scenes built in tests).
    std::shared_ptr<const Zorvane::Scripts::Sound::SoundConfig> sounds;

    // Strict: a missing file or a wrong or unknown field throws AuthoringError naming the file and the field.
    static GameServicesConfig Load(std::string_view relativePath = kConfigPath);
    static GameServicesConfig Read(const Engine::JsonReader& reader);
};

class GameServices {
public:
    static constexpr std::string_view kTemplateName = "Services";

    // Loads the config and the sounds now (wrong data throws) and registers the services' template and the
    // pop-up templates they create.
    static void RegisterTemplate();
    // The services' object, or the one already kept when there is one.
    static Engine::SceneObject& Build(Engine::World& world, const GameServicesConfig& config);
};

} // namespace Game
