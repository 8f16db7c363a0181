#pragma once
// Emscripten's C++ library has std::to_chars for integers only; the engine writes floats with it too. These
// overloads give the text a full library gives: the shortest digits that read back as the same value, in fixed
// or scientific notation, whichever is shorter (fixed on a tie), or scientific when asked. The web build
// includes this header ahead of every C++ file.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {
namespace leashbound_web {

template <typename T>
struct FloatTraits;
template <>
struct FloatTraits<float> {
    static constexpr int kMostDigits = 9;
    static float Read(const char* text) { return strtof(text, nullptr); }
};
template <>
struct FloatTraits<double> {
    static constexpr int kMostDigits = 17;
    static double Read(const char* text) { return strtod(text, nullptr); }
};

// The value's shortest round-trip digits (at least one) and the exponent of the first: d.ddd x 10^exponent.
template <typename T>
inline void ShortestDigits(T value, char* digits, int& count, int& exponent) {
    char text[64];
    for (int precision = 1; precision <= FloatTraits<T>::kMostDigits; ++precision) {
        snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (FloatTraits<T>::Read(text) == value) break;
    }
    count = 0;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9') digits[count++] = *at;
    }
    exponent = atoi(at + 1);
    while (count > 1 && digits[count - 1] == '0') --count;
}

// A whole number in fixed notation shows its exact digits, as the full library does ("11991880704", not
// "11991881000"); `exact` is its integer value.
inline int FixedText(const char* digits, int count, int exponent, double exact, char* out) {
    int length = 0;
    if (exponent >= count - 1) return snprintf(out, 360, "%.0f", exact);
    if (exponent < 0) {
        out[length++] = '0';
        out[length++] = '.';
        for (int zero = 0; zero < -exponent - 1; ++zero) out[length++] = '0';
        for (int index = 0; index < count; ++index) out[length++] = digits[index];
        return length;
    }
    for (int index = 0; index <= exponent; ++index) out[length++] = index < count ? digits[index] : '0';
    if (count > exponent + 1) {
        out[length++] = '.';
        for (int index = exponent + 1; index < count; ++index) out[length++] = digits[index];
    }
    return length;
}

inline int ScientificText(const char* digits, int count, int exponent, char* out) {
    int length = 0;
    out[length++] = digits[0];
    if (count > 1) {
        out[length++] = '.';
        for (int index = 1; index < count; ++index) out[length++] = digits[index];
    }
    length += snprintf(out + length, 16, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return length;
}

template <typename T>
inline to_chars_result FloatToChars(char* first, char* last, T value, bool scientificOnly) {
    char text[400];
    int length = 0;
    if (signbit(value)) text[length++] = '-';
    if (isinf(value)) {
        length += snprintf(text + length, 8, "inf");
    } else if (isnan(value)) {
        length += snprintf(text + length, 8, "nan");
    } else {
        char digits[32];
        int count = 0;
        int exponent = 0;
        ShortestDigits(fabs(value), digits, count, exponent);
        if (value == 0) exponent = 0;
        char fixed[360];
        char scientific[48];
        const int fixedLength = scientificOnly ? 0 : FixedText(digits, count, exponent, fabs(static_cast<double>(value)), fixed);
        const int scientificLength = ScientificText(digits, count, exponent, scientific);
        const bool useFixed = !scientificOnly && fixedLength <= scientificLength;
        memcpy(text + length, useFixed ? fixed : scientific, static_cast<size_t>(useFixed ? fixedLength : scientificLength));
        length += useFixed ? fixedLength : scientificLength;
    }
    if (last - first < length) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

template <typename T>
inline to_chars_result FloatToChars(char* first, char* last, T value, chars_format format) {
    if (format == chars_format::scientific) return FloatToChars(first, last, value, true);
    return {last, errc::invalid_argument};   // fixed, general and hex are not needed by the engine
}

} // namespace leashbound_web

inline to_chars_result to_chars(char* first, char* last, float value) {
    return leashbound_web::FloatToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return leashbound_web::FloatToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return leashbound_web::FloatToChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return leashbound_web::FloatToChars(first, last, value, format);
}

} // namespace std
