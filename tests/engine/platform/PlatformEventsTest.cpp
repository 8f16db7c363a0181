/*
 * Feeds hand-made SDL events through SDL's own queue and checks the engine events that
 * PlatformEvents turns them into. Small builders fill in the event structs, Deliver pushes them
 * and polls once, and ExpectPointer compares the result. The window must be open first, because
 * positions are expected in drawable pixels from the bottom left, while SDL reports mouse
 * positions in window units from the top left. Press and pause state in _events carries over
 * between Deliver calls within one test.
 */
#include "engine/platform/PlatformEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/platform/Window.h"
#include "tests/engine/platform/OffscreenVideo.h"

namespace Engine {
namespace {

// The default which of 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID makes the event look
// like one SDL derived from a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, measured from the top left, unlike the
// whole window units of the mouse builders.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

class PlatformEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::UseOffscreenVideo();
        ASSERT_TRUE(_window.Open());
        // Opening a window queues its own show and focus events; start from an empty queue.
        _events.Poll(_received);
        _received.clear();
        _pixels = _window.DrawableSize();
        // Drawable pixels per window unit, which is above 1 on a high-density display. It can only
        // be worked out once the window is open.
        _scale = Vector2(_pixels) / Vector2(_window.Size());
    }

    // Returns a reference to _received, which the next call clears and refills, so finish checking
    // one result before delivering again.
    const std::vector<InputEvent>& Deliver(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        _received.clear();
        _events.Poll(_received);
        return _received;
    }

    // Where the window system's top-left point (x, y) lands in the engine's bottom-left pixels.
    Vector2 Flipped(int x, int y) const {
        // The highest row is height - 1, so with 320 rows and a scale of 1, y = 20 becomes 320 - 1
        // - 20 = 299 and y = 0 becomes 319.
        return {static_cast<float>(x) * _scale.x, static_cast<float>(_pixels.y) - 1.0f - static_cast<float>(y) * _scale.y};
    }

    Window _window;
    // Constructed from _window, so it has to stay declared after it.
    PlatformEvents _events{_window};
    std::vector<InputEvent> _received;
    Vector2Int _pixels{0, 0};
    Vector2 _scale{1.0f, 1.0f};
};

void ExpectPointer(const InputEvent& event, InputEventType type, int pointerId, Vector2 position) {
    EXPECT_EQ(event.type, type);
    EXPECT_EQ(event.pointerId, pointerId);
    EXPECT_NEAR(event.position.x, position.x, 0.01f);
    EXPECT_NEAR(event.position.y, position.y, 0.01f);
}

TEST_F(PlatformEventsTest, MouseDragBecomesPointerZeroWithTheOriginAtTheBottomLeft) {
    const auto& received = Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(30, 40),
                                    MouseButton(SDL_MOUSEBUTTONUP, 50, 0)});
    ASSERT_EQ(received.size(), 3u);
    ExpectPointer(received[0], InputEventType::PointerDown, 0, Flipped(10, 20));
    ExpectPointer(received[1], InputEventType::PointerMove, 0, Flipped(30, 40));
    ExpectPointer(received[2], InputEventType::PointerUp, 0, {50.0f * _scale.x, _pixels.y - 1.0f});
}

TEST_F(PlatformEventsTest, HoverMovesArriveUnlessTurnedOff) {
    const auto& received = Deliver({MouseMotion(5, 5)});
    ASSERT_EQ(received.size(), 1u);
    ExpectPointer(received[0], InputEventType::PointerMove, 0, Flipped(5, 5));
    _events.SetHoverMoves(false);
    EXPECT_TRUE(Deliver({MouseMotion(6, 6)}).empty());
    // With hover turned off, a move still arrives while a button is down, so drags keep working:
    // the press and the move make two.
    EXPECT_EQ(Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, 6, 6), MouseMotion(7, 7)}).size(), 2u);
}

TEST_F(PlatformEventsTest, SecondMouseButtonDoesNotStartASecondPress) {
    // The right button goes down while the left one is held, so it is dropped along with its
    // release, leaving one down and one up.
    const auto& received = Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT),
                                    MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                                    MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT),
                                    MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT)});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].type, InputEventType::PointerDown);
    EXPECT_EQ(received[1].type, InputEventType::PointerUp);
}

TEST_F(PlatformEventsTest, MouseEventsMadeFromTouchesAreIgnored) {
    // Touches already arrive as finger events, so letting these through would report one touch
    // twice.
    EXPECT_TRUE(Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                         MouseMotion(11, 21, SDL_TOUCH_MOUSEID),
                         MouseButton(SDL_MOUSEBUTTONUP, 12, 22, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)})
                    .empty());
}

TEST_F(PlatformEventsTest, FingersGetSmallStableIdsThatAreReusedAfterLifting) {
    const Vector2 far(_pixels.x - 1.0f, _pixels.y - 1.0f);
    // Finger 7001 takes id 1 and 9002 takes id 2, as 0 belongs to the mouse. Lifting 7001 frees id
    // 1, which 4003 then gets. Finger 555 moves without ever going down, so its event is dropped
    // and six inputs give five outputs.
    const auto& received = Deliver({Finger(SDL_FINGERDOWN, 7001, 0.0f, 1.0f), Finger(SDL_FINGERDOWN, 9002, 1.0f, 0.0f),
                                    Finger(SDL_FINGERMOTION, 7001, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f),
                                    Finger(SDL_FINGERDOWN, 4003, 0.0f, 1.0f), Finger(SDL_FINGERMOTION, 555, 0.0f, 0.0f)});
    ASSERT_EQ(received.size(), 5u);
    ExpectPointer(received[0], InputEventType::PointerDown, 1, {0.0f, 0.0f});
    ExpectPointer(received[1], InputEventType::PointerDown, 2, far);
    // Fractions are scaled by size - 1, so 0.5 gives the midpoint between the first and last
    // pixel.
    ExpectPointer(received[2], InputEventType::PointerMove, 1, far * 0.5f);
    ExpectPointer(received[3], InputEventType::PointerUp, 1, far * 0.5f);
    ExpectPointer(received[4], InputEventType::PointerDown, 1, {0.0f, 0.0f});
}

TEST_F(PlatformEventsTest, LosingFocusOrGoingToTheBackgroundPausesOnceAndReleasesHeldPointers) {
    // Losing focus yields a release for each held pointer at its last position, then Pause. The
    // background event finds the game already paused, and the real releases that follow find
    // nothing held, so six inputs give five outputs.
    const auto& received = Deliver({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f),
                                    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_WILLENTERBACKGROUND),
                                    Finger(SDL_FINGERUP, 42, 0.0f, 1.0f), MouseButton(SDL_MOUSEBUTTONUP, 10, 20)});
    ASSERT_EQ(received.size(), 5u);
    ExpectPointer(received[2], InputEventType::PointerUp, 0, Flipped(10, 20));
    ExpectPointer(received[3], InputEventType::PointerUp, 1, {0.0f, 0.0f});
    EXPECT_EQ(received[4].type, InputEventType::Pause);
    EXPECT_TRUE(_events.IsPaused());

    // The first event resumes and the second finds nothing paused. From here on, received refers
    // to this new result as well.
    const auto& resumed = Deliver({Plain(SDL_APP_DIDENTERFOREGROUND), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].type, InputEventType::Resume);
}

TEST_F(PlatformEventsTest, KeysQuitAndOtherEvents) {
    struct Case {
        SDL_Event event;
        std::vector<InputEventType> expected;
        std::int32_t key;
    };
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDLK_a), {InputEventType::KeyDown}, SDLK_a},
        {Key(SDL_KEYDOWN, SDLK_a, 1), {}, 0},   // held key repeating
        {Key(SDL_KEYUP, SDLK_ESCAPE), {InputEventType::KeyUp}, SDLK_ESCAPE},
        {Key(SDL_KEYDOWN, SDLK_AC_BACK), {InputEventType::KeyDown}, SDLK_AC_BACK},
        {Plain(SDL_QUIT), {InputEventType::Quit}, 0},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {}, 0},   // not paused: nothing to resume
        {WindowEvent(SDL_WINDOWEVENT_RESIZED), {}, 0},
    };
    for (const Case& testCase : cases) {
        const auto& received = Deliver({testCase.event});
        ASSERT_EQ(received.size(), testCase.expected.size()) << testCase.event.type;
        for (std::size_t i = 0; i < received.size(); ++i) {
            EXPECT_EQ(received[i].type, testCase.expected[i]);
            EXPECT_EQ(received[i].key, testCase.key);
        }
    }
}

} // namespace
} // namespace Engine
