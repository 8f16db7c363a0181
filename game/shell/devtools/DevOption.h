#pragma once
// The base of the developer panel's options. At its first frame an option sets itself up (Init) and
// fills its fields (UpdateFields); ChangeProperty tells the panel it changed something, and an
// option marked NeedToHideDevPanel then closes the panel (a level load, hiding the interface).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Infrastructure::DevTools {

class DevOption : public Engine::Component {
public:
    Engine::Event<DevOption&> OnPropertyChanged;

    bool NeedToHideDevPanel() const { return _needToHideDevPanel; }
    // Before the first frame.
    void SetNeedToHideDevPanel(bool hide) { _needToHideDevPanel = hide; }

    virtual void Init() {}
    virtual void UpdateFields() {}
    void ChangeProperty() { OnPropertyChanged.Raise(*this); }

    void Start() override {
        Init();
        UpdateFields();
    }

private:
    bool _needToHideDevPanel = false;
};

} // namespace Infrastructure::DevTools
