#pragma once
// A lazy shuffled enumeration of a list: each pass yields every element exactly once, in a
// uniformly random order that is built only as far as the caller advances. Every pass owns its
// own generator seeded from the seed source, so two passes give independent orders and the
// global random stream moves by one seed per pass only.
//   for (Cage* cage : WowExtensions::AsRandom(cages)) if (cage->IsFree()) { ...; break; }
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/RandomGenerator.h"

namespace Extensions {

template <typename Element>
class RandomOrder {
public:
    class Iterator {
    public:
        using value_type = std::remove_cv_t<Element>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(RandomOrder* order) : _order(order) {}

        Element& operator*() const { return _order->Current(); }
        Element* operator->() const { return &_order->Current(); }
        Iterator& operator++() {
            _order->Advance();
            return *this;
        }
        void operator++(int) { _order->Advance(); }
        bool operator==(std::default_sentinel_t) const { return !_order || _order->Done(); }

    private:
        RandomOrder* _order = nullptr;
    };

    // An empty seed source means Engine::Random::NextSeed.
    RandomOrder(std::span<Element> list, Engine::SeedSource seeds) : _list(list), _seeds(std::move(seeds)) {}

    // Starts a new pass with a freshly seeded generator; an earlier pass's iterators follow it.
    Iterator begin() {
        _generator.InitState(_seeds ? _seeds() : Engine::Random::NextSeed());
        _indices.resize(_list.size());
        for (size_t i = 0; i < _indices.size(); ++i) _indices[i] = i;
        _position = 0;
        Pick();
        return Iterator(this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Element& Current() const { return _list[_current]; }
    bool Done() const { return _position >= _list.size(); }

    void Advance() {
        ++_position;
        Pick();
    }

    // Draws the element of the current position from those not yet yielded.
    void Pick() {
        if (Done()) return;
        const int count = static_cast<int>(_list.size());
        const auto picked = static_cast<size_t>(_generator.Range(static_cast<int>(_position), count));
        _current = _indices[picked];
        _indices[picked] = _indices[_position];
    }

    std::span<Element> _list;
    Engine::SeedSource _seeds;
    Engine::RandomGenerator _generator;
    std::vector<size_t> _indices;
    size_t _position = 0;
    size_t _current = 0;
};

} // namespace Extensions
