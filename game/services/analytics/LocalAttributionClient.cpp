/*
 * Stands in for the attribution and social clients with two process-wide objects that record their
 * state in memory. Initialisation comes first in both, and callers can read the resulting flags
 * back.
 */
#include "game/services/analytics/LocalAttributionClient.h"

#include "engine/base/Log.h"

namespace Zorvane::Scripts::MyAnalytics {

LocalAttributionClient& LocalAttributionClient::Instance() {
    static LocalAttributionClient client;
    return client;
}

void LocalAttributionClient::SetDebugMode(bool debug) { _debug = debug; }

void LocalAttributionClient::Initialize(std::string_view developerKey, std::string_view applicationId) {
    _initialized = true;
    // The log tells whether a developer key was given but does not print it.
    Engine::Log::Info(std::string("[Attribution] Local client initialised for application \"") +
                      std::string(applicationId) + "\"" + (developerKey.empty() ? " without a developer key" : ""));
}

// Called before Initialize, this leaves the client not started, and a later Initialize does not
// make up for it.
void LocalAttributionClient::Start() { _started = _initialized; }

void LocalAttributionClient::SetCustomerUserId(std::string_view userId) { _customerUserId = userId; }

LocalSocialSdk& LocalSocialSdk::Instance() {
    static LocalSocialSdk sdk;
    return sdk;
}

void LocalSocialSdk::Init(const std::function<void()>& completed) {
    // Set before the callback runs, because the callback asks IsInitialized to tell success from
    // failure.
    _initialized = true;
    if (completed) completed();
}

void LocalSocialSdk::ActivateApp() { _activations += 1; }

} // namespace Zorvane::Scripts::MyAnalytics
