/*
 * Supplies what the economy tests share: a log that listens to the static ResourceHandler events
 * while it lives, and a base fixture that clears the handler's static entries. A log hears only
 * what is raised after its construction, so a test arranges its starting balance first and creates
 * the log afterwards.
 */
#pragma once
// A fresh store for one test with the global balance forgotten before and after, so no test sees another's
// money, and a log of every balance event in the order raised ("added Meat 5", "changed Meat 5", ...).
#include "game/economy/ResourceHandler.h"

#include "tests/support/TestStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {

class BalanceEvents {
public:
    using ResourceType = Gameplay::Resources::ResourceHandler::ResourceType;
    using Handler = Gameplay::Resources::ResourceHandler;

    BalanceEvents() {
        _set = Handler::OnValueSet.Subscribe(
            [this](ResourceType type, int value) { Lines.push_back("set " + Name(type) + " " + std::to_string(value)); });
        _added = Handler::OnValueAdded.Subscribe([this](ResourceType type, int value, Engine::Vector3 position, bool fly) {
            Lines.push_back("added " + Name(type) + " " + std::to_string(value));
            Positions.push_back(position);
            Flies.push_back(fly);
        });
        _subtracted = Handler::OnValueSubtracted.Subscribe([this](ResourceType type, int value) {
            Lines.push_back("subtracted " + Name(type) + " " + std::to_string(value));
        });
        _changed = Handler::OnValueChanged.Subscribe([this](ResourceType type, int value) {
            Lines.push_back("changed " + Name(type) + " " + std::to_string(value));
        });
    }
    // The events are static and outlive this object; a handler left behind would write into
    // destroyed vectors.
    ~BalanceEvents() {
        Handler::OnValueSet.Unsubscribe(_set);
        Handler::OnValueAdded.Unsubscribe(_added);
        Handler::OnValueSubtracted.Unsubscribe(_subtracted);
        Handler::OnValueChanged.Unsubscribe(_changed);
    }
    // The handlers hold this object's address, so a copy would record nothing itself and would
    // unsubscribe the same tokens a second time.
    BalanceEvents(const BalanceEvents&) = delete;
    BalanceEvents& operator=(const BalanceEvents&) = delete;

    std::vector<std::string> Lines;
    std::vector<Engine::Vector3> Positions;   // of each OnValueAdded
    // Entry i belongs to the same event as Positions[i]. Lines also holds the other events, so its
    // indexes do not match.
    std::vector<bool> Flies;

private:
    static std::string Name(ResourceType type) { return Infrastructure::ToString(type); }

    Engine::EventToken _set = 0;
    Engine::EventToken _added = 0;
    Engine::EventToken _subtracted = 0;
    Engine::EventToken _changed = 0;
};

class BalanceTest : public ::testing::Test {
protected:
    void SetUp() override { Gameplay::Resources::ResourceHandler::ResetEntries(); }
    void TearDown() override { Gameplay::Resources::ResourceHandler::ResetEntries(); }

    TestStore store;
};

} // namespace Testing
