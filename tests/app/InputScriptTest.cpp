/*
 * Gives scripts and recordings to the parser as text and checks what it makes of good ones and
 * what it says about bad ones. A refused text gives an empty result and a filled error string, so
 * the tests assert the result before they read entries from it. Two tests also play a script into
 * a World, calling InjectDue before each Step so that an event takes effect in the frame it is
 * meant for. The refusals are kept in tables of text and expected message, each walked by its own
 * loop.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/InputScript.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"
#include "tests/support/TempFolder.h"

using App::InputScript;

// Mixes both ways of placing an entry: 0.05 seconds is three steps of 1/60, which falls between
// the entries at frames 2 and 5.
TEST(InputScript, ReplaysEventsOnTheirFramesAndTimes) {
    std::string error;
    auto script = InputScript::Parse(R"([
        {"frame": 2, "type": "down", "x": 100, "y": 50},
        {"time": 0.05, "type": "move", "x": 120, "y": 80},
        {"frame": 5, "type": "key", "key": "h"}
    ])", error);
    ASSERT_TRUE(script) << error;
    Engine::World world;
    std::vector<int> downFrames;
    std::vector<int> keyFrames;
    // The first Step makes frame 1, so six steps go one past the key entry at frame 5 and leave
    // room for its release to be seen.
    for (int i = 0; i < 6; ++i) {
        // Has to come before Step, which is where the world takes up the input; the other way
        // round, each event would show a frame late.
        script->InjectDue(world);
        world.Step(1.0f / 60.0f);
        if (world.GetInput().GetPointerDown(0)) downFrames.push_back(world.GetTime().frameCount);
        if (world.GetInput().GetKeyDown('h')) keyFrames.push_back(world.GetTime().frameCount);
    }
    EXPECT_EQ(downFrames, (std::vector<int>{2}));
    EXPECT_EQ(keyFrames, (std::vector<int>{5}));
    EXPECT_FALSE(world.GetInput().GetKey('h')) << "a key entry is a press and a release";
    // The position is that of the move, not of the press at 100, 50, and the later key entry
    // leaves it alone.
    EXPECT_EQ(world.GetInput().GetPointerPosition(0), Engine::Vector2(120, 80));
    EXPECT_TRUE(script->Finished());
}

// The accepted side of the limits whose far side kBadScripts refuses: pointer 9 against 10, time
// and frame 0 against negative ones, and 2147483647, the largest 32-bit signed number, for frames
// and keys.
TEST(InputScript, TakesEveryFieldUpToTheEndOfItsRange) {
    std::string error;
    std::istringstream stream(R"([
        {"time": 0, "type": "down", "pointer": 9, "x": -5.5, "y": 1e6},
        {"time": 0, "type": "up", "pointer": 9},
        {"frame": 0, "type": "keydown", "key": 2147483647},
        {"frame": 2147483647, "type": "quit"}
    ])");
    // Uses the overload that reads from a stream; the other tests pass the text itself.
    const auto script = InputScript::Parse(stream, error);
    ASSERT_TRUE(script) << error;
    const auto& entries = script->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].event.pointerId, 9);
    // Positions are not held to the screen: a negative x and a y of a million both come through
    // unchanged.
    EXPECT_EQ(entries[0].event.position, Engine::Vector2(-5.5f, 1e6f));
    EXPECT_EQ(entries[2].event.key, 2147483647);
    EXPECT_EQ(entries[3].frame, 2147483647);
}

// The loops below unpack the two fields by position, so their order matters. The message is a
// fragment searched for inside the error, which may say more around it.
struct BadScript {
    const char* text;
    const char* message;   // names the entry and the field at fault
};

// Wrong types, numbers past their range (never wrapped: 4294967297 would read as frame 1, 4294967400
// as the key 'h'), events out of order, and text that is not a list of events.
constexpr BadScript kBadScripts[] = {
    {R"([{"time": 0.1, "type": "down", "x": "left"}])", R"(entry 0: "x" must be a number)"},
    {R"([{"time": 0.1, "type": "down", "x": null}])", R"(entry 0: "x" must be a number)"},
    {R"([{"time": 0.1, "type": "down", "y": 1e39}])", R"(entry 0: "y" must be a number)"},
    {R"([{"time": 0.1, "type": "down", "pointer": "a"}])", R"(entry 0: "pointer" must be a finger number, 0 to 9)"},
    {R"([{"time": 0.1, "type": "down", "pointer": 10}])", R"(entry 0: "pointer")"},
    {R"([{"time": 0.1, "type": "down", "pointer": -1}])", R"(entry 0: "pointer")"},
    {R"([{"time": 0.1, "type": "down", "pointer": 1.5}])", R"(entry 0: "pointer")"},
    {R"([{"time": "soon", "type": "down"}])", R"(entry 0: "time" must be a number)"},
    {R"([{"time": -0.5, "type": "down"}])", R"(entry 0: "time" must be a number of seconds, 0 or more)"},
    {R"([{"frame": 4294967297, "type": "down"}])", R"(entry 0: "frame" must be a whole frame number, 0 to 2147483647)"},
    {R"([{"frame": 18446744073709551615, "type": "down"}])", R"(entry 0: "frame")"},
    {R"([{"frame": -1, "type": "down"}])", R"(entry 0: "frame")"},
    {R"([{"frame": 2.5, "type": "down"}])", R"(entry 0: "frame")"},
    {R"([{"frame": 1, "type": "key", "key": 4294967400}])", R"(entry 0: "key" must be one character or a key code)"},
    {R"([{"frame": 1, "type": "key", "key": -3}])", R"(entry 0: "key")"},
    {R"([{"frame": 1, "type": "key", "key": "ctrl"}])", R"(entry 0: "key")"},
    {R"([{"frame": 1, "type": "keydown"}])", R"(entry 0: needs a "key")"},
    {R"([{"time": 0.5, "type": "down"}, {"time": 0.2, "type": "up"}])", R"(entry 1: "time" 0.2 is before the 0.5)"},
    {R"([{"frame": 9, "type": "down"}, {"time": 1, "type": "move"}, {"frame": 3, "type": "up"}])",
     R"(entry 2: "frame" 3 is before the frame 9)"},
    {R"([{"time": 1, "frame": 2, "type": "down"}])", R"(entry 0: give "time" or "frame", not both)"},
    {R"([{"type": "down"}])", R"(entry 0: needs "time" or "frame")"},
    {R"([{"time": 1}])", R"(entry 0: needs a "type")"},
    {R"([{"time": 1, "type": "jump"}])", R"(entry 0: unknown type "jump")"},
    {R"([{"time": 1, "type": "down", "X": 3}])", R"(entry 0: unknown field "X")"},
    {R"([{"time": 1, "type": "down"}, 7])", "entry 1: expected an object"},
    {R"([{"time": 1, "type": "down"}, {"time": 1e400, "type": "up"}])", "entry 1: not valid JSON: number overflow"},
    {R"([{"time": 1, "type": "down"})", "entry 1: not valid JSON: parse error at line 1"},
    {"not json", "not valid JSON: parse error at line 1, column 2"},
    {"", "not valid JSON"},
    {"7", "expected a JSON list of events, or a recording"},
    {R"({"type": "down"})", R"(unknown member "type": a recording holds "header", "events" and "end")"},
    {R"({"events": [{"time": 1, "type": "down"}]})", R"(a recording needs a "header")"},
    {R"([{"frame": 1, "type": "screen", "x": 540}])", R"(entry 0: a screen needs "y", its height in whole pixels)"},
    {R"([{"frame": 1, "type": "screen", "x": 0, "y": 960}])", R"(entry 0: a screen needs "x", its width)"},
    {R"([{"frame": 1, "type": "screen", "x": 540.5, "y": 960}])", R"(entry 0: a screen needs "x")"},
};

// Recordings: the header and the end are checked as strictly as the entries.
constexpr BadScript kBadRecordings[] = {
    {R"({"header": {"seed": 1}, "events": []})", R"(header: needs a "format")"},
    {R"({"header": {"format": 0}, "events": []})", R"(header: "format" must be a whole number, 1 or more)"},
    {R"({"header": {"format": 1, "seed": -4}, "events": []})", R"(header: "seed" must be a whole number)"},
    {R"({"header": {"format": 1, "seed": "7"}, "events": []})", R"(header: "seed")"},
    {R"({"header": {"format": 1, "level": 1.5}, "events": []})", R"(header: "level" must be a level index)"},
    {R"({"header": {"format": 1, "build": 3}, "events": []})", R"(header: "build" must be a text)"},
    {R"({"header": {"format": 1, "autoplay": "yes"}, "events": []})", R"(header: "autoplay" must be true or false)"},
    {R"({"header": [], "events": []})", R"("header" must be an object)"},
    {R"({"header": {"format": 1}, "events": {"frame": 1}})", R"("events" must be a list of entries)"},
    {R"({"header": {"format": 1}, "events": [{"frame": 2, "type": "down"}, {"frame": 1, "type": "up"}]})",
     R"(entry 1: "frame" 1 is before the frame 2)"},
    {R"({"header": {"format": 1}, "events": [], "end": {"frames": -1}})", R"(end: "frames" must be the number of frames)"},
    {R"({"header": {"format": 1}, "events": [], "end": {}})", R"(end: "frames")"},
    {R"({"header": {"format": 1}, "evnts": []})", R"(unknown member "evnts")"},
    {R"({"header": {"format": 1}, "events": [{"frame": 1, "type": "down"}], "end": {"fra)", "not valid JSON"},
    {R"({"header": {"format": 1)", "not valid JSON"},
};

TEST(InputScript, RefusesABadScriptNamingTheEntryAndTheField) {
    for (const auto& [text, message] : kBadScripts) {
        // A new string for each text, so that a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << "\n  got: " << error;
    }
}

// Being cut short is forgiven only inside the events list of a recording. The rows that break off
// within the header or within the end must be refused, just as the unfinished plain list in
// kBadScripts is.
TEST(InputScript, RefusesABadRecordingNamingThePartAtFault) {
    for (const auto& [text, message] : kBadRecordings) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << "\n  got: " << error;
    }
}

TEST(InputScript, ReadsARecordingsHeaderEventsAndLength) {
    std::string error;
    // The header's "device" is a member the parser does not know and lets through, so recordings
    // with extra notes stay readable. Outside the header it is strict: a stray "evnts" beside it
    // is refused in kBadRecordings.
    const auto script = InputScript::Parse(R"({
        "header": {"format": 1, "build": "0.1+abc", "dataDigest": "fnv1a64:00", "seed": 18446744073709551615,
                   "level": 1, "autoplay": true, "device": "a newer build's note"},
        "events": [{"frame": 1, "type": "screen", "x": 1080, "y": 1920},
                   {"frame": 3, "type": "down", "x": 270.5, "y": 288, "pointer": 1}],
        "end": {"frames": 600}})", error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(script->Header());
    EXPECT_EQ(script->Header()->build, "0.1+abc");
    EXPECT_EQ(script->Header()->dataDigest, "fnv1a64:00");
    // This is 2^64 - 1, the largest seed; reading it as a signed number or a double would not give
    // it back exactly.
    EXPECT_EQ(script->Header()->seed, 18446744073709551615u);
    EXPECT_EQ(script->Header()->level, 1);
    EXPECT_TRUE(script->Header()->autoplay);
    // The length comes from "end", not from the entries, the last of which is at frame 3.
    EXPECT_EQ(script->RecordedFrames(), 600);
    EXPECT_FALSE(script->CutOff());
    ASSERT_EQ(script->Entries().size(), 2u);
    // A screen entry uses the same "x" and "y" as a pointer entry, but they land in screenSize as
    // whole pixels. The pointer entry below keeps its fraction, 270.5, in the event's position.
    EXPECT_EQ(script->Entries()[0].screenSize, Engine::Vector2Int(1080, 1920));
    EXPECT_EQ(script->Entries()[1].event.position, Engine::Vector2(270.5f, 288.0f));

    const auto plain = InputScript::Parse(R"([{"frame": 1, "type": "down"}])", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->Header()) << "a plain list is no recording";
    // With no "end" to state it, the length stays empty and is not given as 0.
    EXPECT_FALSE(plain->RecordedFrames());
}

TEST(InputScript, ARecordingCutOffInsideItsEventsKeepsEveryWholeEntry) {
    // What a killed session leaves: the last entry half written, no end.
    std::string error;
    // The text stops in the middle of the third entry's type. That entry is dropped whole, and the
    // two before it are kept.
    const auto script = InputScript::Parse(R"({"header": {"format": 1, "seed": 3},
        "events": [{"frame": 2, "type": "down", "x": 1, "y": 2},
                   {"frame": 9, "type": "up", "x": 1, "y": 2},
                   {"frame": 12, "type": "do)", error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->CutOff());
    // The length is reported as unknown and not guessed from the last whole entry, at frame 9.
    EXPECT_FALSE(script->RecordedFrames());
    ASSERT_EQ(script->Entries().size(), 2u);
    // Checks that the entry kept last is the one at frame 9 and that nothing of the half-written
    // frame 12 got in.
    EXPECT_EQ(script->Entries().back().frame, 9);
}

// A screen size has to be put back on each frame, unlike a press, which is injected once: the
// window sets its own size again every time round.
TEST(InputScript, AScreenEntryHoldsTheScreenSizeOnEveryLaterFrame) {
    std::string error;
    auto script = InputScript::Parse(R"([{"frame": 2, "type": "screen", "x": 1080, "y": 1920}])", error);
    ASSERT_TRUE(script) << error;
    Engine::World world;
    // The world's size before any entry is due, kept so that the first frame can be shown to leave
    // it untouched.
    const Engine::Vector2Int before = Engine::UI::Screen::Size(world);
    script->InjectDue(world);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Engine::UI::Screen::Size(world), before) << "not before its frame";
    // The single entry is due at frame 2; frames 3 and 4 have none of their own and must still
    // show its size.
    for (int frame = 2; frame <= 4; ++frame) {
        Engine::UI::Screen::SetSize(world, {540, 960});   // what a window does before each frame
        // Runs after the window's SetSize, so the recorded 1080 by 1920 is what the step sees, not
        // 540 by 960.
        script->InjectDue(world);
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(Engine::UI::Screen::Size(world), Engine::Vector2Int(1080, 1920)) << "frame " << frame;
    }
}

// Goes from type to name and back through the parser, so that a name written into a script is read
// as the same event. The list is kept by hand: a new event type is covered only once it is added
// here.
TEST(InputScript, EveryEventTypeHasTheNameItIsReadBy) {
    using Engine::InputEventType;
    for (const InputEventType type : {InputEventType::PointerDown, InputEventType::PointerMove, InputEventType::PointerUp,
                                      InputEventType::KeyDown, InputEventType::KeyUp, InputEventType::Pause,
                                      InputEventType::Resume, InputEventType::Quit}) {
        const std::string name(InputScript::TypeName(type));
        std::string error;
        // One text serves all the types: the key events need a "key", and the others accept one
        // without complaint.
        const auto script = InputScript::Parse(R"([{"frame": 1, "type": ")" + name + R"(", "key": "a"}])", error);
        ASSERT_TRUE(script) << name << ": " << error;
        // The script word "key" stands for a press and a release. A single entry shows that
        // KeyDown has a name of its own, such as "keydown", and is not written as the pair.
        ASSERT_EQ(script->Entries().size(), 1u) << name << " is one event, not a key press";
        EXPECT_EQ(script->Entries()[0].event.type, type) << name;
    }
}

// Covers the two ways a file can fail: it cannot be read at all, or it is read and its content is
// refused.
TEST(InputScript, LoadNamesTheFileItCannotUse) {
    Testing::TempFolder folder;
    std::string error;
    EXPECT_FALSE(InputScript::Load(folder.File("missing.json"), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    const auto bad = folder.Write("bad.json", R"([{"time": 0.1, "type": "down", "x": "left"}])");
    EXPECT_FALSE(InputScript::Load(bad, error));
    // Compares the whole message, unlike the fragments above: the file's path, a colon, then the
    // parser's own words. A change to that wording has to be made here too.
    EXPECT_EQ(error, bad.string() + R"(: entry 0: "x" must be a number of screen pixels)");
}
