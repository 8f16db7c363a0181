#pragma once
// Whether this run is a developer's (the executable's --dev): the developer panel and keys are
// there, and the analytics events are echoed to the log. A player's run never has it.
namespace Infrastructure {

class DeveloperMode {
public:
    static bool IsOn() { return _on; }
    static void Set(bool on) { _on = on; }

private:
    static inline bool _on = false;
};

} // namespace Infrastructure
