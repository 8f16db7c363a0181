#pragma once
// The listener's end of one event subscription (Event::Connect returns it). It owns the
// subscription: moving it moves the subscription, destroying it or Disconnect() ends it, and a
// handler whose connection ended is never called again, not even by a raise already in progress.
// An event that dies first leaves its connections empty, so they may outlive it in any order.
// ConnectionSet holds many for one listener: a component keeps its subscriptions in one member.
//   _connections += health.OnEmpty.Connect(this, &Pet::Die);   // ends when the pet goes
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// One subscription, shared by the event's handler list and the connection that owns it.
class EventSlot {
public:
    virtual ~EventSlot() = default;
    // The handler runs on raises: not disconnected, and still in its event's list.
    virtual bool IsSubscribed() const = 0;
    // Stops the handler at once and takes it out of its event's list if the event is still there.
    virtual void Disconnect() = 0;
};

} // namespace Detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<Detail::EventSlot> slot) : _slot(std::move(slot)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    // Ends the subscription now; harmless when it already ended or the event is gone.
    void Disconnect() {
        if (!_slot) return;
        const std::shared_ptr<Detail::EventSlot> slot = std::move(_slot);
        slot->Disconnect();
    }
    // False once disconnected, moved from, unsubscribed by the event, or when the event is gone.
    bool IsConnected() const { return _slot && _slot->IsSubscribed(); }
    explicit operator bool() const { return IsConnected(); }

private:
    std::shared_ptr<Detail::EventSlot> _slot;
};

// Many connections that end together: when the set is destroyed or DisconnectAll() is called.
class ConnectionSet {
public:
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    ConnectionSet(ConnectionSet&&) noexcept = default;
    ConnectionSet& operator=(ConnectionSet&& other) noexcept {
        if (this != &other) {
            DisconnectAll();
            _connections = std::move(other._connections);
        }
        return *this;
    }
    ~ConnectionSet() { DisconnectAll(); }

    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    ConnectionSet& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }

    // Ends every subscription held, in the order they were added. The list keeps its room, so a
    // component that connects on enable and disconnects on disable allocates only the first time.
    void DisconnectAll() {
        // Moved out first: ending one destroys its handler, which must not disturb this loop.
        std::vector<Connection> ending = std::move(_connections);
        _connections.clear();
        for (Connection& connection : ending) connection.Disconnect();
        ending.clear();
        if (_connections.empty()) _connections.swap(ending);
    }
    bool Empty() const { return _connections.empty(); }
    size_t Count() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

} // namespace Engine
