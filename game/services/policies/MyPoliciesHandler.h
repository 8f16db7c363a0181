/*
 * Keeps two independent answers in the player preferences, with no cached copy, so every read
 * reflects the last value set.
 */
#pragma once
// The stored answers to the policies pop-up: "PrivacyPolicyAccepted" and "TermOfServiceAccepted",
// 1 or 0, true only for 1.
#include "engine/storage/PlayerPrefs.h"

namespace Zorvane::Scripts::PolicesPopUp {

class MyPoliciesHandler {
public:
    static constexpr char kPrivacyPolicyAcceptedKey[] = "PrivacyPolicyAccepted";
    static constexpr char kTermsOfServiceAcceptedKey[] = "TermOfServiceAccepted";

    // A key never written reads as 0, so a new player counts as not having accepted.
    static bool PrivacyPolicyAccepted() { return Engine::PlayerPrefs::GetInt(kPrivacyPolicyAcceptedKey, 0) == 1; }
    static bool TermsOfServiceAccepted() { return Engine::PlayerPrefs::GetInt(kTermsOfServiceAcceptedKey, 0) == 1; }
    // Writes without requesting a save; the policies manager requests one after setting both
    // flags.
    static void SetPrivacyPolicyAccepted(bool value) { Engine::PlayerPrefs::SetInt(kPrivacyPolicyAcceptedKey, value ? 1 : 0); }
    static void SetTermsOfServiceAccepted(bool value) {
        Engine::PlayerPrefs::SetInt(kTermsOfServiceAcceptedKey, value ? 1 : 0);
    }
};

} // namespace Zorvane::Scripts::PolicesPopUp
