#pragma once
// The authored settings of the policies pop-up: its template, on which platforms it applies, and
// the two documents its buttons open.
#include <string>

namespace Zorvane::GameData {

struct PrivacyPolicyData {
    std::string PopUpTemplate = "PoliciesPopUp";
    bool IOS = true;       // the pop-up applies on iOS
    bool Android = true;   // the pop-up applies on Android, and on every other platform the game runs on
    std::string PrivacyPolicyURL = "https://leashbound.example/privacy-policy.html";
    std::string TermsOfServiceURL = "https://leashbound.example/terms-of-use.html";
};

} // namespace Zorvane::GameData
