#pragma once
// The install-attribution and social-network clients of this build. There is no attribution
// network or social SDK on the desktop, so each keeps what the game told it and logs every call;
// a platform build puts the real clients behind the same calls. One of each per process.
#include <functional>
#include <string>
#include <string_view>

namespace Zorvane::Scripts::MyAnalytics {

class LocalAttributionClient {
public:
    static LocalAttributionClient& Instance();

    void SetDebugMode(bool debug);
    void Initialize(std::string_view developerKey, std::string_view applicationId);
    void Start();
    void SetCustomerUserId(std::string_view userId);

    bool IsInitialized() const { return _initialized; }
    bool IsStarted() const { return _started; }
    const std::string& CustomerUserId() const { return _customerUserId; }
    // Forgets everything, as in a new process.
    void Reset() { *this = LocalAttributionClient(); }

private:
    bool _debug = false;
    bool _initialized = false;
    bool _started = false;
    std::string _customerUserId;
};

class LocalSocialSdk {
public:
    static LocalSocialSdk& Instance();

    bool IsInitialized() const { return _initialized; }
    // Initialises and calls `completed` once it has (here at once).
    void Init(const std::function<void()>& completed);
    void ActivateApp();

    int Activations() const { return _activations; }
    void Reset() { *this = LocalSocialSdk(); }

private:
    bool _initialized = false;
    int _activations = 0;
};

} // namespace Zorvane::Scripts::MyAnalytics
