#pragma once

#include <cstdint>

// A colour as every drawing surface of the program stores it: one 32-bit
// word 0xFFRRGGBB, the top byte unused and kept full.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : word(0xFF000000u | std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue)
    {
    }
    static constexpr Color fromPixel(std::uint32_t pixel) { return Color(pixel | 0xFF000000u); }

    constexpr std::uint32_t pixel() const { return word; }
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(word >> 16); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(word >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(word); }

    friend constexpr bool operator==(const Color&, const Color&) = default;

private:
    constexpr explicit Color(std::uint32_t pixel) : word(pixel) {}
    std::uint32_t word = 0xFF000000u;
};

// The named colours the windows are described with.
inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clWhite{255, 255, 255};
inline constexpr Color clSilver{192, 192, 192};
inline constexpr Color clRed{255, 0, 0};
