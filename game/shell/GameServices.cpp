/*
 * Reads the services' tuning from JSON and builds the object tree that holds the game's services.
 * RegisterTemplate loads both config files up front and stores them, shared and constant, in the
 * template's builder. When the template is instantiated, Build returns the kept services object if
 * there is one; otherwise it creates the root and its children and hands each service its part of
 * the config through Setup. Optional sections that are absent leave the defaults of
 * GameServicesConfig in place.
 */
#include "game/shell/GameServices.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/storage/AuthoredData.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/AuthoredFields.h"
#include "game/services/ads/LocalAdNetworkAdapter.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/analytics/AnalyticsEventFile.h"
#include "game/services/analytics/AttributionStarter.h"
#include "game/services/analytics/LevelLengthTimer.h"
#include "game/services/analytics/MyAnalyticsManager.h"
#include "game/services/policies/MyPoliciesManager.h"
#include "game/services/rateus/RateUsManager.h"
#include "game/services/settings/MyBuildSettings.h"
#include "game/services/settings/MyProjectQuality.h"
#include "game/services/settings/PersistentRoot.h"
#include "game/services/sound/SoundConfig.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/prompts/ServicePrompts.h"

namespace Game {

namespace {

using namespace Zorvane;

GameData::RateUsData ReadRateUs(const Engine::JsonReader& reader) {
    GameData::RateUsData data;
    reader.RejectUnknownFields({"numberOfSessionsToShow", "storeLink", "applicationId"});
    reader.Read("numberOfSessionsToShow", data.NumberOfSessionsToShow)
        .Read("storeLink", data.StoreLink)
        .Read("applicationId", data.ApplicationId);
    // Checked after the chained reads, and reported through the field's own reader so that the
    // error names numberOfSessionsToShow. A value of 0 fails, 1 passes.
    if (data.NumberOfSessionsToShow < 1) reader.Field("numberOfSessionsToShow").Fail("expected 1 or more");
    return data;
}

GameData::PrivacyPolicyData ReadPolicies(const Engine::JsonReader& reader) {
    GameData::PrivacyPolicyData data;
    reader.RejectUnknownFields({"iOS", "android", "privacyPolicyURL", "termsOfServiceURL"});
    reader.Read("iOS", data.IOS)
        .Read("android", data.Android)
        .Read("privacyPolicyURL", data.PrivacyPolicyURL)
        .Read("termsOfServiceURL", data.TermsOfServiceURL);
    return data;
}

// Returns null when there is no current device, since the event file needs a save folder. The
// caller passes the result on to the analytics manager as it is, null included.
std::unique_ptr<Scripts::MyAnalytics::IAnalyticsClient> AnalyticsClient(const GameServicesConfig& config) {
    const Engine::Device* device = Engine::Device::Current();
    if (!device) {
        Engine::Log::Info("[MyAnalytics] No save folder in this run: analytics events are not written");
        return nullptr;
    }
    return std::make_unique<Scripts::MyAnalytics::AnalyticsEventFile>(
        device->SaveFolder() / Scripts::MyAnalytics::AnalyticsEventFile::kFileName, config.analyticsFileSizeLimit);
}

void BuildAds(Engine::World& world, Engine::SceneObject& root, const GameServicesConfig& config) {
    Engine::SceneObject& ads = world.CreateObject("Ads", &root.GetTransform());
    ads.AddComponent<Scripts::MyAds::MyAdsManager>().Setup(config.ads);
    // Created before the placeholder, which is built around this adapter.
    auto& adapter = ads.AddComponent<Scripts::MyAds::LocalAdNetworkAdapter>();
    // Exactly one of the two alert views is built. A new AlertViewKind would fall into the else
    // branch and get the discontinuous one.
    if (config.alertView == AlertViewKind::Continuous) {
        UI::Prompts::ServicePrompts::BuildContinuousAlert(world, &ads.GetTransform());
    } else {
        UI::Prompts::ServicePrompts::BuildDiscontinuousAlert(world, &ads.GetTransform());
    }
    UI::Prompts::ServicePrompts::BuildAdPlaceholder(world, &ads.GetTransform(), adapter);
}

} // namespace

GameServicesConfig GameServicesConfig::Load(std::string_view relativePath) {
    return Read(Engine::AuthoredData::Open(relativePath));
}

GameServicesConfig GameServicesConfig::Read(const Engine::JsonReader& reader) {
    GameServicesConfig config;
    // The sounds field is not among these names: it is filled in by RegisterTemplate from its own
    // file, so a config that comes only from here has none.
    reader.RejectUnknownFields({"ads", "alertView", "rateUs", "policies", "quality", "attribution", "analytics"});
    if (const Engine::JsonReader ads = reader.Object("ads"); ads.Exists()) config.ads = GameData::AdsData::Read(ads);
    if (const Engine::JsonReader view = reader.Field("alertView"); view.Exists()) {
        std::string name;
        // The name must match exactly, including case: "Continuous" fails just as an unknown word
        // does.
        view.Get(name);
        if (name == "continuous") {
            config.alertView = AlertViewKind::Continuous;
        } else if (name == "discontinuous") {
            config.alertView = AlertViewKind::Discontinuous;
        } else {
            view.Fail("expected \"continuous\" or \"discontinuous\"");
        }
    }
    if (const Engine::JsonReader rateUs = reader.Object("rateUs"); rateUs.Exists()) config.rateUs = ReadRateUs(rateUs);
    if (const Engine::JsonReader policies = reader.Object("policies"); policies.Exists()) {
        config.policies = ReadPolicies(policies);
    }
    if (const Engine::JsonReader quality = reader.Object("quality"); quality.Exists()) {
        quality.RejectUnknownFields({"neverSleep"});
        quality.Read("neverSleep", config.quality.NeverSleep);
    }
    if (const Engine::JsonReader attribution = reader.Object("attribution"); attribution.Exists()) {
        attribution.RejectUnknownFields({"developerKey"});
        attribution.Read("developerKey", config.attributionDeveloperKey);
    }
    if (const Engine::JsonReader analytics = reader.Object("analytics"); analytics.Exists()) {
        analytics.RejectUnknownFields({"fileSizeLimit"});
        // The limit is read as a signed int and checked before the cast. A negative size such as
        // -1 is therefore rejected, where a direct cast to the unsigned type would turn it into an
        // enormous limit. The starting value is the default of 1048576, which passes the check.
        int limit = static_cast<int>(config.analyticsFileSizeLimit);
        analytics.Read("fileSizeLimit", limit);
        if (limit < 1024) analytics.Field("fileSizeLimit").Fail("expected a size in bytes, 1024 or more");
        config.analyticsFileSizeLimit = static_cast<std::uintmax_t>(limit);
    }
    return config;
}

void GameServices::RegisterTemplate() {
    // Both files are loaded before anything is registered, so wrong data throws here, at
    // registration, and leaves no template behind.
    GameServicesConfig loaded = GameServicesConfig::Load();
    // Set while the config can still be changed; from the next line on it is shared as const.
    loaded.sounds = std::make_shared<const Scripts::Sound::SoundConfig>(Scripts::Sound::SoundConfig::Load());
    auto config = std::make_shared<const GameServicesConfig>(std::move(loaded));
    UI::Prompts::ServicePrompts::RegisterTemplates();
    // The lambda holds its own shared pointer, so the config outlives this call and each
    // instantiation reads the same data.
    Engine::Templates::Register(std::string(kTemplateName), [config](Engine::World& world) -> Engine::SceneObject& {
        return Build(world, *config);
    });
}

Engine::SceneObject& GameServices::Build(Engine::World& world, const GameServicesConfig& config) {
    // With a kept object, the world and the config passed in are ignored: a different config has
    // no effect once the services exist.
    if (Scripts::Settings::PersistentRoot* kept = Scripts::Settings::PersistentRoot::Registered()) {
        return kept->GetSceneObject();
    }
    // Capturing the config by reference relies on Construct running the lambda before Build
    // returns. Anything a service needs for longer must be handed over in its Setup.
    return world.Construct([&config](Engine::World& w) -> Engine::SceneObject& {
        Engine::SceneObject& root = w.CreateObject(std::string(kTemplateName));
        // This component marks the root as the one that the check above looks for in later calls.
        root.AddComponent<Scripts::Settings::PersistentRoot>();
        // First: every service's first frame reads the flags it loads at its creation.
        root.AddComponent<Scripts::Settings::MyBuildSettings>();
        root.AddComponent<Scripts::Settings::MyProjectQuality>().Setup(config.quality);

        Engine::SceneObject& analytics = w.CreateObject("Analytics", &root.GetTransform());
        // The client is moved into the manager, which becomes its only owner.
        analytics.AddComponent<Scripts::MyAnalytics::MyAnalyticsManager>().Setup(AnalyticsClient(config));
        analytics.AddComponent<Scripts::MyAnalytics::LevelLengthTimer>();
        root.AddComponent<Scripts::MyAnalytics::AttributionStarter>().SetDeveloperKey(config.attributionDeveloperKey);
        root.AddComponent<Scripts::MyAnalytics::AttributionUserIdSetter>();
        root.AddComponent<Scripts::MyAnalytics::SocialSdkStarter>();

        BuildAds(w, root, config);
        Engine::SceneObject& rateUs = w.CreateObject("RateUs", &root.GetTransform());
        rateUs.AddComponent<Scripts::RateUsPopUp::RateUsManager>().Setup(config.rateUs);
        Engine::SceneObject& policies = w.CreateObject("Policies", &root.GetTransform());
        policies.AddComponent<Scripts::PolicesPopUp::MyPoliciesManager>().Setup(config.policies);
        UI::Prompts::ServicePrompts::BuildSaveProblemNotice(w, &root.GetTransform());
        // Without sounds no SoundManager is created at all, so its fallback to a default
        // SoundConfig is not used here.
        if (config.sounds) {
            w.CreateObject("Sound", &root.GetTransform()).AddComponent<Scripts::Sound::SoundManager>().Setup(config.sounds);
        }
        return root;
    });
}

} // namespace Game
