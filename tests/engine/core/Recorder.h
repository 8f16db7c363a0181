/*
 * Lets tests compare whole sequences of hook calls. A test owns the log, AddRecorder attaches a
 * component that writes to it, and Only reduces it to one hook. The log has to outlive the
 * components, since OnDestroy writes to it too, so declare it before the World.
 */
#pragma once
// A component that writes every lifecycle call it receives into a shared log as "name:Hook".
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace EngineTests {

using CallLog = std::vector<std::string>;

class Recorder : public Engine::Component {
public:
    CallLog* log = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onUpdate;

    // The entry is written before the callback runs, so whatever the callback logs comes after it,
    // and a callback that throws still leaves its entry.
    void Awake() override { Write("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); if (onStart) onStart(*this); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); if (onUpdate) onUpdate(*this); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) {
        if (log) log->push_back(label + ":" + hook);
    }
};

// Adds a recorder to `object` with its fields set before Awake can run.
inline Recorder& AddRecorder(Engine::SceneObject& object, CallLog& log, std::string label,
                             std::function<void(Recorder&)> onAwake = {}) {
    auto recorder = std::make_unique<Recorder>();
    recorder->log = &log;
    recorder->label = std::move(label);
    recorder->onAwake = std::move(onAwake);
    // Taken before the move empties the pointer. The object owns the component from then on, so
    // the reference lasts as long as the component does.
    Recorder& reference = *recorder;
    object.AttachComponent(std::move(recorder));
    return reference;
}

inline CallLog Only(const CallLog& log, const std::string& hookSuffix) {
    CallLog filtered;
    for (const auto& entry : log) {
        // The size check keeps the subtraction from wrapping on short entries. Pass the colon as
        // well: ":Update" matches "a:Update" but not "a:LateUpdate", which plain "Update" would.
        if (entry.size() >= hookSuffix.size() && entry.compare(entry.size() - hookSuffix.size(), hookSuffix.size(), hookSuffix) == 0)
            filtered.push_back(entry);
    }
    return filtered;
}

} // namespace EngineTests
