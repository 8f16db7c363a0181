#pragma once
// The first-in first-out queue the pool parks one template's items in: a ring over one buffer that
// only grows, so parking and reusing allocate nothing once the pool has seen its largest count.
#include <cstddef>
#include <utility>
#include <vector>

namespace Common::ObjectPool {

template <typename T>
class PoolQueue {
public:
    bool Empty() const { return _count == 0; }
    size_t Count() const { return _count; }

    // The oldest entry; the queue must not be empty.
    const T& Front() const { return _buffer[_head]; }
    // The entry `index` places after the oldest.
    const T& At(size_t index) const { return _buffer[(_head + index) % _buffer.size()]; }

    void Push(T value) {
        if (_count == _buffer.size()) Grow();
        _buffer[(_head + _count) % _buffer.size()] = std::move(value);
        ++_count;
    }

    T Pop() {
        T value = std::move(_buffer[_head]);
        _buffer[_head] = T{};
        _head = (_head + 1) % _buffer.size();
        --_count;
        return value;
    }

    void Clear() {
        while (!Empty()) Pop();
        _head = 0;
    }

private:
    void Grow() {
        std::vector<T> larger(_buffer.empty() ? 8 : _buffer.size() * 2);
        for (size_t i = 0; i < _count; ++i) larger[i] = std::move(_buffer[(_head + i) % _buffer.size()]);
        _buffer = std::move(larger);
        _head = 0;
    }

    std::vector<T> _buffer;
    size_t _head = 0;
    size_t _count = 0;
};

} // namespace Common::ObjectPool
