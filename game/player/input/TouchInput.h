#pragma once
// The game-wide access point to the player's steering: the joystick's direction as Axis(), the
// switch that camera shows and tutorials clear to take control away from the player, and the
// moments a touch starts and ends. The scene's joystick installs itself as the axis source.
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/infrastructure/Singleton.h"
#include "game/player/input/IAxisSource.h"

namespace Infrastructure {

class Joystick;

class TouchInput : public Singleton<TouchInput> {
public:
    // Raised whatever Active says.
    static inline Engine::Event<> OnTap;
    static inline Engine::Event<> OnRelease;

    // True at start-up and again whenever a level is loaded, so a show destroyed before its end
    // cannot leave the next level with a dead joystick.
    static bool Active() { return _active; }
    static void SetActive(bool active) { _active = active; }

    // The source's direction while Active, else (0, 0); also (0, 0) without an instance or source.
    static Engine::Vector2 Axis();

    // The scene's joystick: its direction becomes the axis, and while this is enabled its
    // touches are relayed as OnTap and OnRelease.
    void SetJoystick(Joystick* joystick);

    // Not owned. A source that is a component reads as gone once it is destroyed; any other
    // source must outlive its use or be cleared with nullptr.
    void SetAxisSource(IAxisSource* source);
    IAxisSource* AxisSource() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The joystick's touches are relayed while this is enabled.
    void RelayJoystick(bool relay);

    static inline bool _active = true;

    Engine::Ref<Joystick> _joystick;
    Engine::ConnectionSet _joystickConnections;
    Engine::Connection _levelLoaded;
    bool _relaying = false;
    IAxisSource* _axisSource = nullptr;
    Engine::Ref<Engine::Component> _axisSourceComponent;   // set when the source is a component
};

} // namespace Infrastructure
