#include "gfx/decimal_digits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace gfx {

DecimalDigits DecimalDigits::of(double x) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    constexpr uint64_t kFractionMask = (uint64_t{1} << 52) - 1;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t mantissa = bits & kFractionMask;
    int exponent = -1074;  // of the last mantissa bit
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    DecimalDigits d;
    char reversed[20];
    int n = 0;
    for (; mantissa != 0; mantissa /= 10) reversed[n++] = static_cast<char>('0' + mantissa % 10);
    for (int i = 0; i < n; ++i) d.digits_[i] = reversed[n - 1 - i];
    d.count_ = d.point_ = n;
    d.trimZeros();
    d.shift(exponent);
    return d;
}

DecimalDigits DecimalDigits::read(std::string_view digitsAndPoint) {
    DecimalDigits d;
    bool behindPoint = false;
    for (const char c : digitsAndPoint) {
        if (c == '.') {
            behindPoint = true;
        } else if (c == '0' && d.count_ == 0) {
            if (behindPoint) --d.point_;  // a leading zero behind the point
        } else {
            if (!behindPoint) ++d.point_;
            if (d.count_ < kCapacity) {
                d.digits_[d.count_++] = c;
            } else if (c != '0') {
                d.inexact_ = true;
            }
        }
    }
    d.trimZeros();
    return d;
}

void DecimalDigits::trimZeros() {
    while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
    if (count_ == 0) point_ = 0;
}

void DecimalDigits::shift(int bits) {
    if (count_ == 0) return;
    for (; bits > 0; bits -= std::min(bits, kMaxShift)) doubleBy(std::min(bits, kMaxShift));
    for (; bits < 0; bits += std::min(-bits, kMaxShift)) halve(std::min(-bits, kMaxShift));
}

// Long division by 2^bits, a digit at a time; the remainder is below 2^bits,
// so ten times it plus a digit fits 64 bits.
void DecimalDigits::halve(int bits) {
    int read = 0;
    int written = 0;
    uint64_t n = 0;
    for (; (n >> bits) == 0; ++read) {  // enough leading digits for a first quotient digit
        if (read >= count_) {
            if (n == 0) {
                count_ = point_ = 0;
                return;
            }
            while ((n >> bits) == 0) {
                n *= 10;
                ++read;
            }
            break;
        }
        n = n * 10 + static_cast<uint64_t>(digits_[read] - '0');
    }
    point_ -= read - 1;
    const uint64_t mask = (uint64_t{1} << bits) - 1;
    for (; read < count_; ++read) {
        digits_[written++] = static_cast<char>('0' + (n >> bits));
        n = (n & mask) * 10 + static_cast<uint64_t>(digits_[read] - '0');
    }
    for (; n != 0; n = (n & mask) * 10) {
        const auto digit = static_cast<int>(n >> bits);
        if (written < kCapacity) {
            digits_[written++] = static_cast<char>('0' + digit);
        } else if (digit != 0) {
            inexact_ = true;
        }
    }
    count_ = written;
    trimZeros();
}

// Multiplication by 2^bits from the last digit on, written up to 19 places
// further right (2^60 has 19 digits) and moved back to the front.
void DecimalDigits::doubleBy(int bits) {
    constexpr int kRoom = 19;
    int written = count_ + kRoom;
    uint64_t n = 0;
    for (int read = count_ - 1; read >= 0; --read) {
        n += static_cast<uint64_t>(digits_[read] - '0') << bits;
        digits_[--written] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    for (; n != 0; n /= 10) digits_[--written] = static_cast<char>('0' + n % 10);
    int length = count_ + kRoom - written;
    point_ += length - count_;
    if (length > kCapacity) {
        for (int i = written + kCapacity; i < written + length; ++i)
            if (digits_[i] != '0') inexact_ = true;
        length = kCapacity;
    }
    std::memmove(digits_, digits_ + written, static_cast<std::size_t>(length));
    count_ = length;
    trimZeros();
}

bool DecimalDigits::roundsUpAt(int count) const {
    if (count < 0 || count >= count_) return false;
    if (digits_[count] == '5' && count + 1 == count_) {  // halfway, as far as the digits go
        if (inexact_) return true;                       // a little more than halfway
        return count > 0 && (digits_[count - 1] - '0') % 2 == 1;
    }
    return digits_[count] >= '5';
}

void DecimalDigits::keepDigits(int count) {
    if (count >= count_) return;
    if (count < 0) {
        count_ = point_ = 0;
    } else if (roundsUpAt(count)) {
        int last = count - 1;
        while (last >= 0 && digits_[last] == '9') --last;
        if (last < 0) {
            digits_[0] = '1';
            count_ = 1;
            ++point_;
        } else {
            ++digits_[last];
            count_ = last + 1;
        }
    } else {
        count_ = count;
        trimZeros();
    }
    inexact_ = false;
}

uint64_t DecimalDigits::roundedWhole() const {
    uint64_t n = 0;
    for (int i = 0; i < point_; ++i) n = n * 10 + static_cast<uint64_t>(digit(i) - '0');
    return roundsUpAt(point_) ? n + 1 : n;
}

std::string DecimalDigits::fixedText(int decimals) const {
    std::string text;
    text.reserve(static_cast<std::size_t>((point_ > 0 ? point_ : 1) + 1 + decimals));
    if (point_ <= 0) text += '0';
    for (int i = 0; i < point_; ++i) text += digit(i);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += digit(point_ + i);
    return text;
}

// Halved or doubled into [0.5, 1), then 24 bits taken and rounded; the
// steps bring the point down to 0 without overshooting far.
float DecimalDigits::nearestFloat() const {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr int kMantissaBits = 23;
    constexpr int kBias = -127;
    constexpr int kTopBiased = 255;  // infinity's biased exponent
    if (count_ == 0) return 0.0f;
    if (point_ > 39) return kInfinity;  // at least 10^39, beyond the largest float
    if (point_ < -46) return 0.0f;      // below 10^-47, under half the smallest float

    constexpr int kSteps[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};
    const auto stepFor = [&](int point) { return point < 9 ? kSteps[point] : 27; };
    DecimalDigits d = *this;
    int exponent = 0;
    while (d.point_ > 0) {
        const int step = stepFor(d.point_);
        d.shift(-step);
        exponent += step;
    }
    while (d.point_ < 0 || (d.point_ == 0 && d.digits_[0] < '5')) {
        const int step = stepFor(-d.point_);
        d.shift(step);
        exponent -= step;
    }
    --exponent;                  // the value is now d * 2 * 2^exponent, d * 2 in [1, 2)
    if (exponent < kBias + 1) {  // below the normal floats: fewer bits
        d.shift(exponent - (kBias + 1));
        exponent = kBias + 1;
    }
    if (exponent - kBias >= kTopBiased) return kInfinity;
    d.shift(kMantissaBits + 1);
    uint64_t mantissa = d.roundedWhole();
    if (mantissa == uint64_t{2} << kMantissaBits) {  // rounded up to the next power of two
        mantissa >>= 1;
        if (++exponent - kBias >= kTopBiased) return kInfinity;
    }
    if ((mantissa & (uint64_t{1} << kMantissaBits)) == 0) exponent = kBias;  // subnormal
    const uint32_t bits = static_cast<uint32_t>(mantissa & ((uint64_t{1} << kMantissaBits) - 1)) |
                          static_cast<uint32_t>(exponent - kBias) << kMantissaBits;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace gfx
