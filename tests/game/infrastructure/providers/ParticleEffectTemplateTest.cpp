/*
 * Checks how the JSON text of a particle effect becomes its settings, and how a wrong text is
 * refused. ReadEffect parses a literal in strict mode under the file name Hit.json, and Fault
 * turns the AuthoringError of a failed read into its message. One test covers the values that are
 * derived or taken over, the other pairs wrong texts with the start of the message each must give.
 * No world, pool or template is involved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/AuthoringError.h"
#include "engine/storage/JsonReader.h"
#include "game/infrastructure/providers/ParticleEffectTemplate.h"

namespace {

using Engine::Json;
using Engine::JsonReader;
using Settings = Gameplay::Providers::ParticleEffectTemplate::Settings;

// The file name is just a label here, no file is opened; it comes back at the head of the fault
// messages.
Settings ReadEffect(const char* text) {
    return Settings::Read(JsonReader(Json::parse(text), "Hit.json", JsonReader::Mode::Strict));
}

// Gives an empty string when the text is accepted, which matches none of the expected faults.
// Other kinds of exception are not caught and fail the test on their own.
std::string Fault(const char* text) {
    try {
        ReadEffect(text);
    } catch (const Engine::AuthoringError& error) {
        return error.what();
    }
    return "";
}

TEST(ParticleEffectSettings, AOneShotReturnsOnceItsLastParticleCanHaveDiedUnlessItSaysWhen) {
    const Settings derived = ReadEffect(R"({"duration": 0.2, "loop": false, "startLifetime": [0.3, 0.7]})");
    // The last particle can be emitted at the end of the 0.2 s duration and live for the longest
    // lifetime, 0.7 s, so the effect is over after 0.9 s. The lower bound of 0.3 plays no part.
    EXPECT_FLOAT_EQ(derived.releaseDelay, 0.9f);
    const Settings authored = ReadEffect(R"({"duration": 0.2, "loop": false, "releaseDelay": 0.5})");
    // A delay given in the text wins over the derived one, even if particles could still be alive
    // by then.
    EXPECT_FLOAT_EQ(authored.releaseDelay, 0.5f);
    const Settings looping = ReadEffect(R"({"loop": true, "releaseDelay": 4, "startColor": "#ff000080"})");
    EXPECT_FLOAT_EQ(looping.releaseDelay, 4.0f);
    EXPECT_EQ(looping.particle.startColor.min, looping.particle.startColor.max) << "one colour is a constant";

    const Settings manual = ReadEffect(R"({"playOnAwake": false, "loop": false})");
    EXPECT_FALSE(manual.particle.playOnAwake) << "the system never starts behind its pooled item's back";
}

TEST(ParticleEffectSettings, AWrongEffectStopsTheLoadNamingTheField) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The expected texts are beginnings of messages, so some leave out the "found" part. An index
    // in the path names the element at fault: /startLifetime/1 is the second number of the pair. A
    // looping effect has no last particle to derive a delay from, so it must state one. The limit
    // of 10 with a burst of 30 is refused only when the two fields are compared, as 10 is within
    // the range of maxParticles.
    constexpr Case kCases[] = {
        {R"({"loop": true})", "Hit.json: /releaseDelay: missing required field"},
        {R"({"lifetime": 1})", "Hit.json: /lifetime: unknown field"},
        {R"({"startLifetime": 0})", "Hit.json: /startLifetime: expected a number from 0.001 to 60, found 0"},
        {R"({"startLifetime": [0.1, 1e9]})", "Hit.json: /startLifetime/1: expected a number from 0.001 to 60"},
        {R"({"startSpeed": [3, 1]})", "Hit.json: /startSpeed: expected [min, max] with min no more than max"},
        {R"({"startSize": [1, 2, 3]})", "Hit.json: /startSize: expected an array of 2 elements"},
        {R"({"startColor": "red"})", "Hit.json: /startColor: expected a colour"},
        {R"({"startColor": ["#ffffff"]})", "Hit.json: /startColor: expected an array of 2 elements, found 1"},
        {R"({"startColor": ["#ffffff", 3]})", "Hit.json: /startColor/1: expected a colour"},
        {R"({"shape": "Box"})", "Hit.json: /shape: expected one of Point, Sphere, Cone"},
        {R"({"simulationSpace": "Screen"})", "Hit.json: /simulationSpace: expected one of Local, World"},
        {R"({"shapeAngle": 120})", "Hit.json: /shapeAngle: expected a number from 0 to 90, found 120"},
        {R"({"duration": 0})", "Hit.json: /duration: expected a number from 0.001 to 3600, found 0"},
        {R"({"maxParticles": 0})", "Hit.json: /maxParticles: expected an integer from 1 to 1000, found 0"},
        // A count a phone cannot draw is refused here, not by an allocation failure later.
        {R"({"maxParticles": 2000000000})", "Hit.json: /maxParticles: expected an integer from 1 to 1000"},
        {R"({"bursts": [{"time": 0}]})", "Hit.json: /bursts/0/count: missing required field"},
        {R"({"bursts": [{"count": 5, "every": 1}]})", "Hit.json: /bursts/0/every: unknown field"},
        {R"({"maxParticles": 10, "bursts": [{"count": 30}]})",
         "Hit.json: /maxParticles: expected room for the largest burst of 30"},
        {R"({"loop": false, "releaseDelay": 0})", "Hit.json: /releaseDelay: expected a number from 0.001 to 3600"},
    };
    // The JSON text is printed with a failure, because the loop gives the cases no names of their
    // own.
    for (const auto [text, fault] : kCases) EXPECT_THAT(Fault(text), ::testing::StartsWith(fault)) << text;
}

} // namespace
