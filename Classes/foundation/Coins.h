// An amount of coins or experience: an exact 64-bit integer whose arithmetic saturates instead of wrapping.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

namespace slots {

class Coins {
public:
    constexpr Coins() = default;
    /// Only from a signed integer, so that an amount cannot take a trip through a float.
    template <std::signed_integral T>
    constexpr Coins(T value) : value_(value) {}

    [[nodiscard]] static constexpr Coins most() { return std::numeric_limits<std::int64_t>::max(); }
    [[nodiscard]] static constexpr Coins least() { return std::numeric_limits<std::int64_t>::min(); }

    [[nodiscard]] constexpr std::int64_t value() const { return value_; }
    [[nodiscard]] std::string text() const { return std::to_string(value_); }

    friend constexpr Coins operator+(Coins a, Coins b) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(a.value_, b.value_, &sum))
            return b.value_ > 0 ? most() : least();
        return sum;
    }
    friend constexpr Coins operator-(Coins a, Coins b) {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(a.value_, b.value_, &difference))
            return b.value_ < 0 ? most() : least();
        return difference;
    }
    friend constexpr Coins operator*(Coins a, Coins b) {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(a.value_, b.value_, &product))
            return (a.value_ < 0) == (b.value_ < 0) ? most() : least();
        return product;
    }
    constexpr Coins& operator+=(Coins other) { return *this = *this + other; }
    constexpr Coins& operator-=(Coins other) { return *this = *this - other; }
    constexpr Coins& operator*=(Coins other) { return *this = *this * other; }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the comparison's implied 0 for a pointer.
    friend constexpr auto operator<=>(Coins, Coins) = default;

private:
    std::int64_t value_ = 0;
};

} // namespace slots
