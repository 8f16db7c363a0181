#pragma once
// Member names of the game's enumerations, for log lines and store keys: ToString(ParticleType::PetHit) is
// "PetHit". Each enumeration lists its members once, in a specialisation of EnumTraits beside it.
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Infrastructure {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialise with `static constexpr EnumMember<E> Members[] = {...};` in declaration order.
template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { std::span(EnumTraits<E>::Members) } -> std::convertible_to<std::span<const EnumMember<E>>>;
};

template <NamedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return EnumTraits<E>::Members;
}

// The member's name, or empty for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const EnumMember<E>& member : EnumMembers<E>()) {
        if (member.value == value) return member.name;
    }
    return {};
}

// The member's name; a value outside the enumeration reads as its number.
template <NamedEnum E>
std::string ToString(E value) {
    const std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return !EnumName(value).empty();
}

// The member with exactly this name (case matters).
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember<E>& member : EnumMembers<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

} // namespace Infrastructure
