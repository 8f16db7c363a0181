/*
 * Each algorithm is a stateless function object, and the constants at the end give callers one
 * instance of each under the standard name. Elements go through the projection first and then the
 * predicate, comparison or equality test. All of these go through std::invoke, so a member pointer
 * works as well as a lambda.
 */
#pragma once
// Emscripten's C++ library has the range concepts but none of the range algorithms. The ones the game calls
// (find with a projection, find_if, any_of, all_of, count_if, sort) are here, in their standard names, so
// the same sources build for the web; the web build includes this header ahead of every C++ file.
#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace std::ranges {
namespace leashbound_web {

// The default projection: it hands back the same reference it was given, so elements are not
// copied.
struct Identity {
    template <typename T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

struct Find {
    template <typename Range, typename Value, typename Projection = Identity>
    constexpr auto operator()(Range&& range, const Value& value, Projection projection = {}) const {
        auto at = std::ranges::begin(range);
        const auto end = std::ranges::end(range);
        while (at != end && !(std::invoke(projection, *at) == value)) ++at;
        // Equals the end when nothing matches or the range is empty. It points into the caller's
        // range, which must outlive it.
        return at;
    }
};

struct FindIf {
    template <typename Range, typename Predicate, typename Projection = Identity>
    constexpr auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        auto at = std::ranges::begin(range);
        const auto end = std::ranges::end(range);
        while (at != end && !std::invoke(predicate, std::invoke(projection, *at))) ++at;
        return at;
    }
};

struct AnyOf {
    template <typename Range, typename Predicate, typename Projection = Identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // An empty range gives false, since the search ends where it began.
        return FindIf{}(range, predicate, projection) != std::ranges::end(range);
    }
};

struct AllOf {
    template <typename Range, typename Predicate, typename Projection = Identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        for (auto&& element : range) {
            if (!std::invoke(predicate, std::invoke(projection, element))) return false;
        }
        // Also the answer for an empty range.
        return true;
    }
};

struct CountIf {
    template <typename Range, typename Predicate, typename Projection = Identity>
    constexpr auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        // The iterator's signed difference type, so comparing the count with an unsigned size
        // mixes signs.
        std::iter_difference_t<decltype(std::ranges::begin(range))> count = 0;
        for (auto&& element : range) {
            if (std::invoke(predicate, std::invoke(projection, element))) ++count;
        }
        return count;
    }
};

struct Sort {
    template <typename Range, typename Compare = std::less<>, typename Projection = Identity>
    constexpr auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
        // std::sort needs random access iterators and a begin and end of the same type. Equal
        // elements may change their order.
        auto first = std::ranges::begin(range);
        auto last = std::ranges::end(range);
        std::sort(first, last, [&](const auto& a, const auto& b) {
            // Both sides are projected before comparing: with the default std::less and a member
            // pointer, elements end up ascending by that member.
            return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
        });
        return last;
    }
};

} // namespace leashbound_web

// Being objects rather than functions, these names switch off argument-dependent lookup where
// ordinary lookup finds them.
inline constexpr leashbound_web::Find find{};
inline constexpr leashbound_web::FindIf find_if{};
inline constexpr leashbound_web::AnyOf any_of{};
inline constexpr leashbound_web::AllOf all_of{};
inline constexpr leashbound_web::CountIf count_if{};
inline constexpr leashbound_web::Sort sort{};

} // namespace std::ranges
