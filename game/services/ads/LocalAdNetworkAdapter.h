#pragma once
// The advertisement network of this build, which has none: a local adapter that plays the part a
// mediation network's adapter plays, through the same show hooks and feedback entry points. Told
// to be fine (Ok) it reports an interstitial and a rewarded video loaded, "shows" each as a
// placeholder for a few seconds of real time (none without a window: it closes on the next frame),
// grants the reward, and loads the next one shortly after. Told to Fail it loads but fails every
// show; told None nothing is ever available. The placeholder's look is the interface's: it listens
// to OnPlaceholderShown and OnPlaceholderHidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Zorvane::Scripts::MyAds {

enum class LocalAdBehaviour { Ok, Fail, None };

struct LocalAdSettings {
    LocalAdBehaviour behaviour = LocalAdBehaviour::Ok;
    float placeholderSeconds = 3.0f;   // real seconds an advertisement stays on screen; 0 closes on the next frame
    float reloadSeconds = 1.0f;        // real seconds before the next one is loaded
};

class LocalAdNetworkAdapter : public Engine::Component {
public:
    static constexpr char kMediatorName[] = "LocalAds";
    static constexpr char kFailureCode[] = "LocalAds: told to fail (--ads fail)";

    using Behaviour = LocalAdBehaviour;
    using Settings = LocalAdSettings;
    enum class AdKind { Interstitial, Rewarded };

    // What the command line asked for; adapters created later start with it.
    static void SetLaunchSettings(const Settings& settings) { _launchSettings = settings; }
    static const Settings& LaunchSettings() { return _launchSettings; }

    Engine::Event<AdKind, const std::string&> OnPlaceholderShown;   // the kind and the place
    Engine::Event<> OnPlaceholderHidden;

    // Before the first frame; without it the launch settings at creation hold.
    void Setup(const Settings& settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }
    bool IsShowingPlaceholder() const { return _showing; }
    int InterstitialsShown() const { return _interstitialsShown; }
    int RewardedVideosShown() const { return _rewardedShown; }

    void OnEnable() override;
    // An advertisement cut off (the adapter going away) is reported as failed, so its continuation runs.
    void OnDisable() override;
    // Reports what is loaded and initialises the banner.
    void Start() override;

private:
    void ShowInterstitial(const std::string& place);
    void ShowRewarded(const std::string& place);
    Engine::Routine PlayInterstitial(std::string place);
    Engine::Routine PlayRewarded(std::string place);
    Engine::Routine LoadAfter(AdKind kind, float seconds);
    void Load(AdKind kind);
    void ShowPlaceholder(AdKind kind, const std::string& place);
    void HidePlaceholder();

    static inline Settings _launchSettings;

    Settings _settings = _launchSettings;
    Engine::Connection _interstitialConnection;
    Engine::Connection _rewardedConnection;
    Engine::RoutineHandle _playing;
    bool _showing = false;
    bool _playInProgress = false;
    int _interstitialsShown = 0;
    int _rewardedShown = 0;
};

} // namespace Zorvane::Scripts::MyAds
