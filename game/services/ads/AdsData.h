#pragma once
// The authored settings of the advertisements: the master switch, the banner's auto-show, the
// interstitial timer's three delays, whether an interstitial shows by itself when the timer ends,
// and the length of the countdown alert before such an interstitial. A fresh asset holds the
// defaults below.
namespace Engine {
class JsonReader;
}

namespace Zorvane::GameData {

struct AdsData {
    bool EnableAds = true;
    bool BannerAutoShow = true;                  // show the banner once it is initialised
    float InterstitialFirstTimer = 60.0f;        // seconds after start before the first interstitial may show
    float InterstitialLoopTimer = 40.0f;         // seconds after an interstitial closes
    float InterstitialAfterRewardTimer = 30.0f;  // seconds after a rewarded video closes
    bool InterstitialAutoShow = false;           // show one by itself whenever the timer ends
    float AlertDelay = 5.0f;                     // seconds of the countdown alert before it

    // Strict: an unknown field, a wrong type or a negative delay throws AuthoringError naming the field.
    static AdsData Read(const Engine::JsonReader& reader);
};

} // namespace Zorvane::GameData
