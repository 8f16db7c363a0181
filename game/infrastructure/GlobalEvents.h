#pragma once
// A static event channel per payload type, for signals between parts that hold no reference to
// each other:  _started = GlobalEvents<LevelStarted>::Happened().Connect(handler);  GlobalEvents<LevelStarted>::Call({});
// Each channel is created on first use and listed in GlobalEventsMaitenance once it gets its
// first subscriber.
#include <vector>

#include "engine/core/Event.h"

namespace Infrastructure {

// What the maintenance list knows of a channel, whatever its payload type.
class GlobalEventsBase {
public:
    virtual ~GlobalEventsBase() = default;
    virtual bool HasSubscribers() const = 0;
    virtual void ClearSubscribers() = 0;
};

class GlobalEventsMaitenance {
public:
    // Every channel that ever had a subscriber, in the order they got their first one.
    static const std::vector<GlobalEventsBase*>& Channels() { return ChannelList(); }
    // Drops every subscriber of every listed channel (the channels stay listed).
    static void ClearAll() {
        for (GlobalEventsBase* channel : ChannelList()) channel->ClearSubscribers();
    }

private:
    template <typename T>
    friend class GlobalEvents;

    static void Register(GlobalEventsBase& channel) {
        std::vector<GlobalEventsBase*>& channels = ChannelList();
        for (const GlobalEventsBase* listed : channels) {
            if (listed == &channel) return;
        }
        channels.push_back(&channel);
    }

    static std::vector<GlobalEventsBase*>& ChannelList() {
        static std::vector<GlobalEventsBase*> channels;
        return channels;
    }
};

template <typename T>
class GlobalEvents final : public GlobalEventsBase {
public:
    using Handler = typename Engine::Event<T>::Handler;

    // The subscription side of the channel's event; subscribing lists the channel first.
    class HappenedEvent {
    public:
        [[nodiscard]] Engine::Connection Connect(Handler handler) {
            ListChannel();
            return EventSystemInstance().m_eventBackingDelegate.Connect(std::move(handler));
        }
        template <typename Object>
        [[nodiscard]] Engine::Connection Connect(Object* object, void (Object::*method)(T)) {
            ListChannel();
            return EventSystemInstance().m_eventBackingDelegate.Connect(object, method);
        }
        Engine::EventToken Subscribe(Handler handler) {
            ListChannel();
            return EventSystemInstance().m_eventBackingDelegate.Subscribe(std::move(handler));
        }
        template <typename Object>
        void Subscribe(Object* object, void (Object::*method)(T)) {
            ListChannel();
            EventSystemInstance().m_eventBackingDelegate.Subscribe(object, method);
        }
        bool Unsubscribe(Engine::EventToken token) {
            return EventSystemInstance().m_eventBackingDelegate.Unsubscribe(token);
        }
        template <typename Object>
        bool Unsubscribe(Object* object, void (Object::*method)(T)) {
            return EventSystemInstance().m_eventBackingDelegate.Unsubscribe(object, method);
        }

    private:
        static void ListChannel() {
            GlobalEvents& channel = EventSystemInstance();
            if (!channel.m_eventBackingDelegate.HasSubscribers()) GlobalEventsMaitenance::Register(channel);
        }
    };

    static GlobalEvents& EventSystemInstance() {
        static GlobalEvents channel;
        return channel;
    }

    static HappenedEvent& Happened() {
        static HappenedEvent happened;
        return happened;
    }

    static void Call(T eventData) { EventSystemInstance().SafeCall(eventData); }

    // Raises the event; nothing happens without subscribers.
    void SafeCall(T eventData) const { m_eventBackingDelegate.Raise(eventData); }

    bool HasSubscribers() const override { return m_eventBackingDelegate.HasSubscribers(); }
    void ClearSubscribers() override { m_eventBackingDelegate.Clear(); }

private:
    GlobalEvents() = default;

    Engine::Event<T> m_eventBackingDelegate;
};

} // namespace Infrastructure
