#pragma once

#include "real6.h"

#include <cstdio>
#include <ostream>
#include <string>

// Six bytes as "81 CD CC CC CC 0C", for tables and failure messages.
inline std::string hexBytes(const Real6& r)
{
    std::string out;
    char byte[4];
    for (std::uint8_t b : r.bytes) {
        std::snprintf(byte, sizeof byte, "%02X ", b);
        out += byte;
    }
    out.pop_back();
    return out;
}

inline void PrintTo(const Real6& r, std::ostream* os)
{
    *os << hexBytes(r);
}
