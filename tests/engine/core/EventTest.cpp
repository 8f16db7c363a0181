/*
 * Checks the order in which Event runs its handlers and how they are removed, by token or by
 * object and member. Handlers append to a string log, so one comparison covers both which ran and
 * when. Raise works on the list as it stood at its start, so changes made by a handler count from
 * the next raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using Engine::Event;

namespace {
// `log` must be set before a handler runs, as neither handler checks it for null.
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
    EXPECT_EQ(log, (std::vector<std::string>{"lambda 7", "member 7", "member 7"}));
}

TEST(Event, UnsubscribeRemovesOneOccurrenceOfThatExactMember) {
    Event<int> event;
    std::vector<std::string> log;
    Listener listener{&log};
    event.Subscribe(&listener, &Listener::OnValue);
    event.Subscribe(&listener, &Listener::Other);
    event.Subscribe(&listener, &Listener::OnValue);
    // Removing the first OnValue instead would leave "other 1" ahead of "member 1", so the log
    // order shows which one went.
    EXPECT_TRUE(event.Unsubscribe(&listener, &Listener::OnValue));
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"member 1", "other 1"})) << "the last occurrence goes";
    EXPECT_TRUE(event.Unsubscribe(&listener, &Listener::OnValue));
    // Both OnValue subscriptions are gone by now, and the remaining Other must not count as a
    // match.
    EXPECT_FALSE(event.Unsubscribe(&listener, &Listener::OnValue));
}

TEST(Event, RaiseIteratesASnapshot) {
    Event<> event;
    std::vector<std::string> log;
    // Declared ahead of the handler and captured by reference, since the handler needs tokens that
    // are assigned after it has been built.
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
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST(Event, UnknownTokenAndEmptyEventAreHarmless) {
    Event<> event;
    EXPECT_FALSE(event.HasSubscribers());
    // No subscription was made, so there is nothing for this token to match and the call returns
    // false.
    EXPECT_FALSE(event.Unsubscribe(Engine::EventToken{12345}));
    event.Raise();
}
