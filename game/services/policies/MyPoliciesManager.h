#pragma once
// The policies pop-up: at its first frame it asks the player, once, to accept the privacy policy
// and the terms of service. A player who accepted (both stored flags set) is not asked again; on a
// platform the pop-up does not apply to, acceptance is stored at once. Either way the manager raises
// OnPoliciesAccepted and removes itself. A build without the policies flag removes it without a word.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/infrastructure/Singleton.h"
#include "game/services/policies/PrivacyPolicyData.h"

namespace Engine {
class SceneObject;
}

namespace Zorvane::Scripts::PolicesPopUp {

class MyPoliciesManager : public Infrastructure::Singleton<MyPoliciesManager> {
public:
    Engine::Event<> OnPoliciesAccepted;

    // Before the first frame.
    void Setup(const GameData::PrivacyPolicyData& data) { _privacyPolicyData = data; }

    static bool IsPoliciesAccepted();
    // The pop-up on screen, or null.
    Engine::SceneObject* CurrentPopUp() const { return _currentPopUp.Get(); }

    void Start() override;

private:
    bool AppliesHere() const;
    void Accept();

    GameData::PrivacyPolicyData _privacyPolicyData;
    Engine::Ref<Engine::SceneObject> _currentPopUp;
    bool _accepted = false;
};

} // namespace Zorvane::Scripts::PolicesPopUp
