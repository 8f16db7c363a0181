#pragma once
// The built-in player's hand on the windows over play, tapping as a person taps and reading only what
// the screen shows (open windows, live buttons, signs and badges):
// - a freed pet's window, an opened gate's or an evolution's result is answered with its button;
// - when it may shop: UPGRADES while its sign shows, buying every row it can pay; PETS while its sign
//   shows, moving a collection pet into a free cell or buying the next cell; and each team pet whose
//   badge shows, levelling it up or evolving it in its information window. Every window it opened it
//   closes again.
// A window waits for its fade before a tap, and an errand gives up after a few taps that change nothing.
// While the balance is kept for something in the world (a build area), the purchases paid in that kind
// wait: the upgrades are sold for Meat, the pets' levels and the team's cells for Money.
#include "engine/core/Ref.h"

namespace Engine {
class Component;
class World;
} // namespace Engine

namespace UI::Windows {
class GameWindowsManager;
class InGameWindow;
} // namespace UI::Windows

namespace App {

class JoystickHand;

class WindowShopper {
public:
    static constexpr int kTapEveryFrames = 20;   // a person does not tap every frame
    static constexpr int kTapsPerWindow = 12;    // then the window is closed, whatever is left
    static constexpr int kRestFrames = 120;      // after an errand, before the next one

    struct Thrift {
        bool keepMoney = false;
        bool keepMeat = false;
    };

    // True while a window is on screen or an errand goes on: the character stands still meanwhile.
    bool Play(Engine::World& world, JoystickHand& hand, bool mayShop, Thrift thrift);

private:
    // The tap a window asks for now, or null to close it.
    const Engine::Component* AnswerFor(UI::Windows::InGameWindow& window);
    const Engine::Component* NextErrand(Thrift thrift);
    bool TapDue(Engine::World& world);
    void Tap(Engine::World& world, JoystickHand& hand, const Engine::Component& target);

    Engine::Ref<UI::Windows::GameWindowsManager> _manager;
    Engine::Ref<UI::Windows::InGameWindow> _window;   // the window the taps so far went to
    int _tapsInWindow = 0;
    int _nextTapFrame = 0;
    int _restUntilFrame = 0;
};

} // namespace App
