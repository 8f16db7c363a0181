#pragma once
// Multicast event with the semantics game code relies on: handlers run in subscription order,
// duplicates are allowed and each runs, Unsubscribe removes one occurrence (the last), and a
// raise iterates a snapshot so handlers may subscribe or unsubscribe anything meanwhile.
// Lambdas are removed by the token Subscribe returns; member functions by (object, function).
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler) {
        Entry entry;
        entry.token = NextToken();
        entry.handler = std::move(handler);
        const EventToken token = entry.token;
        Modify([&](std::vector<Entry>& entries) { entries.push_back(std::move(entry)); });
        return token;
    }

    template <typename Object>
    void Subscribe(Object* object, void (Object::*method)(Args...)) {
        Entry entry;
        entry.token = NextToken();
        entry.handler = [object, method](Args... args) { (object->*method)(args...); };
        entry.identity = MemberIdentity::Of(object, method);
        Modify([&](std::vector<Entry>& entries) { entries.push_back(std::move(entry)); });
    }

    // Removes the handler with this token; false when it is not subscribed.
    bool Unsubscribe(EventToken token) {
        return RemoveLast([token](const Entry& entry) { return entry.token == token; });
    }

    // Removes the last subscription of (object, method); false when there is none.
    template <typename Object>
    bool Unsubscribe(Object* object, void (Object::*method)(Args...)) {
        const MemberIdentity identity = MemberIdentity::Of(object, method);
        return RemoveLast([&](const Entry& entry) { return entry.identity == identity; });
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }

    bool HasSubscribers() const { return _entries && !_entries->empty(); }
    size_t SubscriberCount() const { return _entries ? _entries->size() : 0; }
    void Clear() { _entries.reset(); }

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

    struct Entry {
        EventToken token = 0;
        Handler handler;
        MemberIdentity identity;
    };

    static EventToken NextToken() {
        static EventToken next = 0;
        return ++next;
    }

    // Copy on write: a raise in progress keeps iterating the list it started with.
    template <typename Change>
    void Modify(Change change) {
        auto copy = _entries ? std::make_shared<std::vector<Entry>>(*_entries)
                             : std::make_shared<std::vector<Entry>>();
        change(*copy);
        _entries = std::move(copy);
    }

    template <typename Match>
    bool RemoveLast(Match match) {
        if (!_entries) return false;
        for (size_t i = _entries->size(); i-- > 0;) {
            if (!match((*_entries)[i])) continue;
            Modify([i](std::vector<Entry>& entries) { entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i)); });
            return true;
        }
        return false;
    }

    std::shared_ptr<const std::vector<Entry>> _entries;
};

} // namespace Engine
