/*
 * Makes random identifiers by drawing 128 bits, fixing the version and variant bits and printing
 * the rest as hex digits.
 */
#include "shop/unlockable_asset.h"

#include <cstdint>
#include <random>

namespace Shops {

std::string NewGuid() {
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t hi = generator(), lo = generator();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        uint64_t word = i < 16 ? hi : lo;
        // Highest digit first: i = 0 shifts by 60, i = 15 by 0, and i = 16 starts again at 60 in
        // lo.
        int shift = 60 - 4 * (i % 16);
        out.push_back(kDigits[(word >> shift) & 0xF]);
        if (i == 7 || i == 11 || i == 15 || i == 19)
            out.push_back('-');
    }
    return out;
}

}  // namespace Shops
