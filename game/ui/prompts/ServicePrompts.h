#pragma once
// Builds the windows of the services over play, each on its own overlay canvas for the 1080 × 1920
// portrait screen: the rating pop-up and the policies card (templates the services create by name),
// the two countdown alerts before an announced interstitial, the local ad adapter's placeholder, and the
// notice that progress cannot be saved.
#include <string_view>

namespace Engine {
class SceneObject;
class Transform;
class World;
} // namespace Engine

namespace Zorvane::Scripts::MyAds {
class LocalAdNetworkAdapter;
}

namespace UI::Prompts {

class ServicePrompts {
public:
    static constexpr std::string_view kRateUsPopUpTemplate = "RateUsPopUp";
    static constexpr std::string_view kPoliciesPopUpTemplate = "PoliciesPopUp";

    // Drawn in this order. The policies card stands over the play window (10) and the HUD (13) but under
    // the windows over play (15) and the result windows (20), so their buttons stay reachable above it;
    // the others stand above everything.
    static constexpr int kPoliciesOrder = 14;
    static constexpr int kRateUsOrder = 40;
    static constexpr int kAlertOrder = 50;
    static constexpr int kAdPlaceholderOrder = 60;
    static constexpr int kSaveProblemOrder = 70;

    static void RegisterTemplates();
    static Engine::SceneObject& BuildRateUsPopUp(Engine::World& world);
    static Engine::SceneObject& BuildPoliciesPopUp(Engine::World& world);
    static Engine::SceneObject& BuildContinuousAlert(Engine::World& world, Engine::Transform* parent);
    static Engine::SceneObject& BuildDiscontinuousAlert(Engine::World& world, Engine::Transform* parent);
    static Engine::SceneObject& BuildAdPlaceholder(Engine::World& world, Engine::Transform* parent,
                                                   Zorvane::Scripts::MyAds::LocalAdNetworkAdapter& adapter);
    // The card that says progress cannot be saved (SaveProblemNotice).
    static Engine::SceneObject& BuildSaveProblemNotice(Engine::World& world, Engine::Transform* parent);
};

} // namespace UI::Prompts
