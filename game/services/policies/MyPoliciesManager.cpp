/*
 * Decides at the first frame whether the player must be asked, and ends in one of three ways:
 * acceptance, silent removal, or an open pop-up. Accept is the shared end of the paths that need
 * no question and of the pop-up's callback. It stores both flags, raises the event and destroys
 * the manager's object.
 */
#include "game/services/policies/MyPoliciesManager.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/policies/IMyPoliciesPopUp.h"
#include "game/services/policies/MyPoliciesHandler.h"
#include "game/services/settings/MyBuildSettings.h"

namespace Zorvane::Scripts::PolicesPopUp {

bool MyPoliciesManager::IsPoliciesAccepted() {
    return MyPoliciesHandler::PrivacyPolicyAccepted() && MyPoliciesHandler::TermsOfServiceAccepted();
}

bool MyPoliciesManager::AppliesHere() const {
    // With no current device the platform counts as not iOS, so the Android flag decides.
    const Engine::Device* device = Engine::Device::Current();
    const bool iOS = device && device->PlatformName() == "iOS";
    return iOS ? _privacyPolicyData.IOS : _privacyPolicyData.Android;
}

void MyPoliciesManager::Start() {
    // Checked before the build flag: where the pop-up does not apply, acceptance is stored and
    // raised even in a build with policies off.
    if (!AppliesHere()) {
        Accept();
        return;
    }
    if (!Settings::MyBuildSettings::Policies()) {
        GetWorld().Destroy(GetSceneObject());
        return;
    }
    if (IsPoliciesAccepted()) {
        Accept();
        return;
    }
    Engine::SceneObject* object = GetWorld().Instantiate(_privacyPolicyData.PopUpTemplate, &GetTransform());
    IMyPoliciesPopUp* popUp = object ? object->GetComponent<IMyPoliciesPopUp>() : nullptr;
    if (!popUp) {
        Engine::Log::Error(Engine::Format("[Policies] The pop-up template \"{0}\" does not build a policies pop-up",
                                          _privacyPolicyData.PopUpTemplate));
        // A template that builds an object without the interface would otherwise stay in the scene
        // as a stray child.
        if (object) GetWorld().Destroy(*object);
        return;
    }
    _currentPopUp = object;
    // The callback holds a reference it checks, not a bare pointer, so accepting after the manager
    // is gone does nothing.
    Engine::Ref<MyPoliciesManager> self(this);
    popUp->Init(_privacyPolicyData.PrivacyPolicyURL, _privacyPolicyData.TermsOfServiceURL, [self] {
        if (MyPoliciesManager* manager = self.Get()) manager->Accept();
    });
}

void MyPoliciesManager::Accept() {
    // A second tap on accept before the pop-up is gone changes nothing.
    if (_accepted) return;
    // Set before the event is raised, so a listener that leads back here cannot run the acceptance
    // twice. The flags are stored before it too, so listeners already see IsPoliciesAccepted() as
    // true.
    _accepted = true;
    MyPoliciesHandler::SetPrivacyPolicyAccepted(true);
    MyPoliciesHandler::SetTermsOfServiceAccepted(true);
    // The answer is worth keeping: a player who accepted is never asked again, even after a crash.
    Engine::PlayerPrefs::RequestSave();
    OnPoliciesAccepted.Raise();
    if (Engine::SceneObject* popUp = _currentPopUp.Get()) GetWorld().Destroy(*popUp);
    _currentPopUp.Reset();
    GetWorld().Destroy(GetSceneObject());
}

} // namespace Zorvane::Scripts::PolicesPopUp
