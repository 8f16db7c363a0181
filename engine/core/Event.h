#pragma once
// Multicast event with the semantics game code relies on: handlers run in subscription order,
// duplicates are allowed and each runs, and a raise iterates a snapshot, so handlers may subscribe
// or unsubscribe anything meanwhile (one added during a raise first runs on the next raise).
// Two ways to subscribe:
// - Connect returns a Connection that owns the subscription: it ends when the connection is
//   destroyed or disconnected, and from then on the handler is never called, not even by a raise
//   in progress. The way for anything that can go away before the event does.
// - Subscribe keeps the handler until Unsubscribe: lambdas by the token Subscribe returns, member
//   functions by (object, function), one occurrence (the last) per call. A handler unsubscribed so
//   during a raise still runs in that raise.
// Raising allocates nothing; subscribing and unsubscribing copy the list of handlers into recycled
// blocks, and a member function is called without a heap-held binding, so subscriptions made and
// dropped every frame (a pet's action, an alien's fight) allocate nothing once play has run a while.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/RecycledBlocks.h"
#include "engine/core/Connection.h"

namespace Engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Connections still held read as ended; a raise in progress finishes its snapshot.
    ~Event() { Clear(); }

    [[nodiscard]] Connection Connect(Handler handler) { return Connection(Add(std::move(handler), {})); }

    template <typename Object>
    [[nodiscard]] Connection Connect(Object* object, void (Object::*method)(Args...)) {
        return Connection(AddMember(object, method));
    }

    EventToken Subscribe(Handler handler) { return Add(std::move(handler), {})->token; }

    template <typename Object>
    void Subscribe(Object* object, void (Object::*method)(Args...)) {
        AddMember(object, method);
    }

    // Removes the handler with this token; false when it is not subscribed.
    bool Unsubscribe(EventToken token) {
        return RemoveLast([token](const Slot& slot) { return slot.token == token; });
    }

    // Removes the last subscription of (object, method); false when there is none.
    template <typename Object>
    bool Unsubscribe(Object* object, void (Object::*method)(Args...)) {
        const MemberIdentity identity = MemberIdentity::Of(object, method);
        return RemoveLast([&](const Slot& slot) { return slot.identity == identity; });
    }

    void Raise(Args... args) const {
        // The snapshot keeps every handler of this raise alive, even if this event goes meanwhile.
        const std::shared_ptr<const SlotList> snapshot = _slots;
        if (!snapshot) return;
        for (const std::shared_ptr<Slot>& slot : *snapshot) {
            if (!slot->disconnected) slot->handler(args...);
        }
    }

    bool HasSubscribers() const { return _slots && !_slots->empty(); }
    size_t SubscriberCount() const { return _slots ? _slots->size() : 0; }
    // Drops every handler; their connections read as ended.
    void Clear() {
        if (!_slots) return;
        for (const std::shared_ptr<Slot>& slot : *_slots) slot->event = nullptr;
        _slots.reset();
    }

private:
    // Identity of a bound member function; member pointers are compared byte for byte.
    struct MemberIdentity {
        const void* object = nullptr;
        const std::type_info* type = nullptr;
        unsigned char bytes[2 * sizeof(void*)] = {};

        template <typename Object, typename Method>
        static MemberIdentity Of(Object* object, Method method) {
            static_assert(sizeof(Method) <= sizeof(bytes));
            MemberIdentity identity;
            identity.object = object;
            identity.type = &typeid(Method);
            std::memcpy(identity.bytes, &method, sizeof(Method));
            return identity;
        }

        bool operator==(const MemberIdentity& other) const {
            return object != nullptr && object == other.object && type == other.type &&
                   std::memcmp(bytes, other.bytes, sizeof(bytes)) == 0;
        }
    };

    // One subscription. `event` is set exactly while the slot is in the event's list, so a
    // connection reaches its event only while both exist.
    struct Slot final : Detail::EventSlot {
        Event* event = nullptr;
        bool disconnected = false;   // by its connection: skipped even by a raise in progress
        EventToken token = 0;
        Handler handler;
        MemberIdentity identity;
        void (*callMember)(const Slot&, Args...) = nullptr;   // a member subscription calls through identity

        bool IsSubscribed() const override { return event && !disconnected; }
        void Disconnect() override {
            disconnected = true;
            if (Event* owner = std::exchange(event, nullptr)) owner->Remove(*this);
        }
    };
    using SlotList = std::vector<std::shared_ptr<Slot>, RecycledBlocks::Allocator<std::shared_ptr<Slot>>>;

    template <typename Object>
    static void CallMember(const Slot& slot, Args... args) {
        void (Object::*method)(Args...) = nullptr;
        std::memcpy(&method, slot.identity.bytes, sizeof(method));
        (static_cast<Object*>(const_cast<void*>(slot.identity.object))->*method)(args...);
    }

    static std::shared_ptr<Slot> NewSlot() { return std::allocate_shared<Slot>(RecycledBlocks::Allocator<Slot>()); }
    static std::shared_ptr<SlotList> NewList() {
        return std::allocate_shared<SlotList>(RecycledBlocks::Allocator<SlotList>());
    }

    static EventToken NextToken() {
        static EventToken next = 0;
        return ++next;
    }

    std::shared_ptr<Slot> Add(Handler handler, MemberIdentity identity) {
        auto slot = NewSlot();
        slot->event = this;
        slot->token = NextToken();
        slot->handler = std::move(handler);
        slot->identity = identity;
        Modify([&](SlotList& slots) { slots.push_back(slot); });
        return slot;
    }

    // The handler holds only the slot it lives in (small enough for std::function to keep inline);
    // the object and the method are read from the slot's identity.
    template <typename Object>
    std::shared_ptr<Slot> AddMember(Object* object, void (Object::*method)(Args...)) {
        auto slot = NewSlot();
        slot->event = this;
        slot->token = NextToken();
        slot->identity = MemberIdentity::Of(object, method);
        slot->callMember = &CallMember<Object>;
        const Slot* self = slot.get();
        slot->handler = [self](Args... args) { self->callMember(*self, args...); };
        Modify([&](SlotList& slots) { slots.push_back(slot); });
        return slot;
    }

    // Copy on write: a raise in progress keeps iterating the list it started with.
    template <typename Change>
    void Modify(Change change) {
        auto copy = NewList();
        if (_slots) {
            copy->reserve(_slots->size() + 1);
            copy->assign(_slots->begin(), _slots->end());
        }
        change(*copy);
        _slots = std::move(copy);
    }

    void EraseAt(size_t index) {
        // Kept alive across the erase: the list may hold the last reference to it.
        const std::shared_ptr<Slot> slot = (*_slots)[index];
        slot->event = nullptr;
        Modify([index](SlotList& slots) { slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index)); });
    }

    template <typename Match>
    bool RemoveLast(Match match) {
        if (!_slots) return false;
        for (size_t i = _slots->size(); i-- > 0;) {
            if (!match(*(*_slots)[i])) continue;
            EraseAt(i);
            return true;
        }
        return false;
    }

    void Remove(const Slot& target) {
        if (!_slots) return;
        for (size_t i = _slots->size(); i-- > 0;) {
            if ((*_slots)[i].get() != &target) continue;
            EraseAt(i);
            return;
        }
    }

    std::shared_ptr<const SlotList> _slots;
};

} // namespace Engine
