#pragma once

namespace Engine {

// The value of one hexadecimal digit of either case, or -1 for any other character.
constexpr int HexDigitValue(char _c) {
    if (_c >= '0' && _c <= '9')
        return _c - '0';
    if (_c >= 'a' && _c <= 'f')
        return _c - 'a' + 10;
    if (_c >= 'A' && _c <= 'F')
        return _c - 'A' + 10;
    return -1;
}

}  // namespace Engine
