/*
 * Checks an event type that calls its handlers in the order they were added, and the two ways of
 * subscribing to it. A plain subscription lasts until it is removed by token or by object and
 * member; a Connection owns its subscription and ends it when it is destroyed. The two also differ
 * during a raise: a removed plain handler still runs in it, while a disconnected one is skipped.
 * Handlers write to a log or a counter, and comparing that after each raise shows who was called
 * and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "tests/support/AllocationCounter.h"

using Engine::Event;

namespace {
// The log must be set before either handler runs, as both write through it unchecked.
struct Listener {
    std::vector<std::string>* log = nullptr;
    void OnValue(int value) { log->push_back("member " + std::to_string(value)); }
    void Other(int value) { log->push_back("other " + std::to_string(value)); }
};
} // namespace

TEST(Event, HandlersRunInSubscriptionOrderAndDuplicatesEachRun) {
    Event<int> event;
    std::vector<std::string> log;
    Listener listener{&log};
    event.Subscribe([&](int v) { log.push_back("lambda " + std::to_string(v)); });
    event.Subscribe(&listener, &Listener::OnValue);
    event.Subscribe(&listener, &Listener::OnValue);
    event.Raise(7);
    // Subscribing the same member twice is no error and is not merged: it runs twice.
    EXPECT_EQ(log, (std::vector<std::string>{"lambda 7", "member 7", "member 7"}));
}

TEST(Event, UnsubscribeRemovesOneOccurrenceOfThatExactMember) {
    Event<int> event;
    std::vector<std::string> log;
    Listener listener{&log};
    event.Subscribe(&listener, &Listener::OnValue);
    event.Subscribe(&listener, &Listener::Other);
    event.Subscribe(&listener, &Listener::OnValue);
    EXPECT_TRUE(event.Unsubscribe(&listener, &Listener::OnValue));
    event.Raise(1);
    // The order tells which one went: without the first occurrence the log would read "other 1",
    // "member 1".
    EXPECT_EQ(log, (std::vector<std::string>{"member 1", "other 1"})) << "the last occurrence goes";
    EXPECT_TRUE(event.Unsubscribe(&listener, &Listener::OnValue));
    EXPECT_FALSE(event.Unsubscribe(&listener, &Listener::OnValue));
}

TEST(Event, RaiseIteratesASnapshot) {
    Event<> event;
    std::vector<std::string> log;
    // Both tokens are declared ahead of the handler, which captures them by reference and reads
    // them only during the raise, after they have been assigned.
    Engine::EventToken second = 0;
    Engine::EventToken self = 0;
    self = event.Subscribe([&] {
        log.push_back("first");
        event.Unsubscribe(self);
        event.Unsubscribe(second);
        event.Subscribe([&] { log.push_back("added"); });
    });
    second = event.Subscribe([&] { log.push_back("second"); });
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"})) << "a removed handler still runs in the current raise";
    log.clear();
    event.Raise();
    // The first raise removed both old handlers and added this one, which had to wait for the next
    // raise.
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(Event, UnknownTokenAndEmptyEventAreHarmless) {
    Event<> event;
    EXPECT_FALSE(event.HasSubscribers());
    // A token that matches no subscription gives false and changes nothing.
    EXPECT_FALSE(event.Unsubscribe(Engine::EventToken{12345}));
    event.Raise();
}

// ---------------------------------------------------------------- connections

namespace {

struct EndCase {
    const char* name;
    // Ends `connection` (or the set holding it) the way a listener would.
    std::function<void(Engine::Connection& connection, Engine::ConnectionSet& set)> end;
    // True when the test must first move the connection into the set, so that the set owns it.
    bool heldBySet;
};

// Where the end is a destructor, the owner is moved into a local that dies as the lambda returns;
// the emptied original lives on in the test and can still be asked.
const EndCase kEndCases[] = {
    {"Disconnect", [](Engine::Connection& c, Engine::ConnectionSet&) { c.Disconnect(); }, false},
    {"destroyed", [](Engine::Connection& c, Engine::ConnectionSet&) { Engine::Connection gone = std::move(c); }, false},
    {"assigned over", [](Engine::Connection& c, Engine::ConnectionSet&) { c = Engine::Connection(); }, false},
    {"set DisconnectAll", [](Engine::Connection&, Engine::ConnectionSet& s) { s.DisconnectAll(); }, true},
    {"set destroyed", [](Engine::Connection&, Engine::ConnectionSet& s) { Engine::ConnectionSet gone = std::move(s); }, true},
};

} // namespace

TEST(EventConnection, EveryWayOfEndingItStopsTheHandlerForGood) {
    for (const EndCase& endCase : kEndCases) {
        Event<int> event;
        std::vector<int> seen;
        Engine::Connection connection = event.Connect([&](int v) { seen.push_back(v); });
        Engine::ConnectionSet set;
        if (endCase.heldBySet) set += std::move(connection);
        event.Raise(1);
        endCase.end(connection, set);
        event.Raise(2);
        EXPECT_EQ(seen, std::vector<int>{1}) << endCase.name;
        // Silence alone would not show this: a dead entry left in the list would be skipped at
        // each raise but would stay there.
        EXPECT_FALSE(event.HasSubscribers()) << endCase.name << ": the event's list lets go too";
        EXPECT_FALSE(connection.IsConnected()) << endCase.name;
    }
}

TEST(EventConnection, AMovedConnectionKeepsTheSubscriptionAndOnlyTheLastOwnerEndsIt) {
    Event<> event;
    int calls = 0;
    Engine::Connection first = event.Connect([&] { ++calls; });
    Engine::Connection second = std::move(first);
    first.Disconnect();   // moved from: owns nothing
    std::vector<Engine::Connection> grown;
    grown.push_back(std::move(second));
    // The vector grows to 65 elements and moves its contents several times. A move that ended the
    // subscription, or left two owners, would show in the call count.
    for (int i = 0; i < 64; ++i) grown.push_back(event.Connect([] {}));   // reallocations move it again
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first.IsConnected());
    EXPECT_TRUE(grown.front().IsConnected());
    // Now the last owner goes, and with it the 64 empty handlers, so the event is left with no
    // subscriber.
    grown.clear();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventConnection, ADestroyedListenerIsNeverCalled) {
    struct Listener {
        std::vector<std::string>* log;
        Engine::Connection connection;
        void OnValue(int value) { log->push_back("listener " + std::to_string(value)); }
    };
    Event<int> event;
    std::vector<std::string> log;
    auto listener = std::make_unique<Listener>(Listener{&log, {}});
    // The event keeps a bare pointer to the listener. Holding the connection inside the listener
    // makes both end together, whichever way the listener is destroyed.
    listener->connection = event.Connect(listener.get(), &Listener::OnValue);
    event.Raise(1);
    listener.reset();
    event.Raise(2);   // the sanitizer build sees a call into the freed listener
    EXPECT_EQ(log, std::vector<std::string>{"listener 1"});
}

TEST(EventConnection, TheEventMayDieFirst) {
    auto event = std::make_unique<Event<>>();
    // The set holds one connection to each event, so it has to get past the dead one and still end
    // the live one.
    Engine::ConnectionSet set;
    Engine::Connection alone = event->Connect([] {});
    set += event->Connect([] {});
    Event<> other;
    int otherCalls = 0;
    set += other.Connect([&] { ++otherCalls; });
    event.reset();
    // The connection learns that its event is gone without being told by the test.
    EXPECT_FALSE(alone.IsConnected());
    alone.Disconnect();   // the sanitizer build sees any touch of the freed event
    set.DisconnectAll();
    other.Raise();
    EXPECT_EQ(otherCalls, 0) << "the set still ended its live connection";
    EXPECT_FALSE(other.HasSubscribers());
}

TEST(EventConnection, DisconnectedDuringARaiseItIsSkippedInThatRaise) {
    // The subscriber of the second handler is freed by the first: calling it would be a use after free.
    struct Owned {
        std::vector<std::string>* log;
        Engine::Connection connection;
    };
    Event<> event;
    std::vector<std::string> log;
    auto owned = std::make_unique<Owned>(Owned{&log, {}});
    Engine::Connection self;
    Engine::Connection added;
    // By the time this handler returns it has ended itself, freed the owner of the next one and
    // added another. The raise must go on to the third, skip the second and leave the new one for
    // later.
    self = event.Connect([&] {
        log.push_back("first");
        self.Disconnect();   // its own handler stays alive until it returns
        // This line and the next still read the lambda's captures after the disconnect, so the
        // lambda must not be destroyed before it has returned.
        owned.reset();
        added = event.Connect([&] { log.push_back("added"); });
    });
    // The handler captures the address itself, as the owning pointer reads null once it is reset.
    Owned* raw = owned.get();
    owned->connection = event.Connect([&log, raw] { log.push_back(raw->log == &log ? "second" : "?"); });
    Engine::Connection third = event.Connect([&] { log.push_back("third"); });
    event.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    log.clear();
    event.Raise();
    // The added handler goes to the end of the order and does not take the place of one that left.
    EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
}

TEST(EventConnection, KeepsOrderAndDuplicatesWithPlainSubscriptions) {
    Event<int> event;
    std::vector<std::string> log;
    Listener listener{&log};
    Engine::Connection a = event.Connect(&listener, &Listener::OnValue);
    event.Subscribe([&](int v) { log.push_back("lambda " + std::to_string(v)); });
    Engine::Connection b = event.Connect(&listener, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"member 3", "lambda 3", "member 3"}));
    log.clear();
    // The list goes from member, lambda, member to lambda, member, so the only member left for
    // Unsubscribe to find is the one b owns.
    a.Disconnect();
    EXPECT_TRUE(event.Unsubscribe(&listener, &Listener::OnValue)) << "a connected member is removable by (object, function) too";
    EXPECT_FALSE(b.IsConnected());
    b.Disconnect();
    event.Raise(4);
    EXPECT_EQ(log, std::vector<std::string>{"lambda 4"});
}

TEST(EventConnection, ClearEndsConnectionsAndTheEventStaysUsable) {
    Event<> event;
    int calls = 0;
    Engine::Connection connection = event.Connect([&] { ++calls; });
    event.Clear();
    EXPECT_FALSE(connection.IsConnected());
    // The old connection still exists, so its later Disconnect must not mistake this subscription
    // for its own.
    Engine::Connection again = event.Connect([&] { ++calls; });
    connection.Disconnect();   // must not take the new subscription with it
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, RaisingAllocatesNothing) {
    Event<int> event;
    int sum = 0;
    Engine::Connection connection = event.Connect([&](int v) { sum += v; });
    event.Subscribe([&](int v) { sum -= v; });
    // Counting starts after both subscriptions are made, because only raising has to do without
    // allocation.
    EngineTests::ScopedAllocationCount allocations;
    for (int i = 0; i < 100; ++i) event.Raise(i);
    EXPECT_EQ(allocations.Count(), 0);
    // One handler adds each value and the other takes it away, so zero also shows that they ran
    // equally often.
    EXPECT_EQ(sum, 0);
}
