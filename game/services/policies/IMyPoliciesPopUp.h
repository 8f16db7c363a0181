#pragma once
// What the policies manager needs of the pop-up its template builds (the interface's
// MyPoliciesPopUp): the two documents its buttons open, and who hears the acceptance.
#include <functional>
#include <string>

namespace Zorvane::Scripts::PolicesPopUp {

class IMyPoliciesPopUp {
public:
    virtual ~IMyPoliciesPopUp() = default;
    // Shows the pop-up's panel; `accepted` runs when the player accepts.
    virtual void Init(std::string privacyPolicyURL, std::string termsOfServiceURL, std::function<void()> accepted) = 0;
};

} // namespace Zorvane::Scripts::PolicesPopUp
