/*
 * Colour arithmetic works channel by channel on floats, alpha included, and leaves results outside
 * 0..1 as they are; only Lerp's weight and the step down to bytes are clamped. A Color becomes a
 * Color32 through Channel and comes back through ToColor, so a byte survives the round trip while
 * a float keeps only the nearest of 256 levels.
 */
#pragma once
// Colours: `Color` holds four float channels (0..1 for ordinary colours); `Color32` four bytes,
// as vertices carry them. Color to Color32 clamps each channel to 0..1 and rounds channel × 255
// to the nearest integer, halves to even.
#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32;

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }

  // The weight is held to 0..1, so the result never runs past either end: t = 1.5 gives the same
  // colour as t = 1.
  static constexpr Color Lerp(Color x, Color y, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color& o) const = default;
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  explicit Color32(Color c) : r(Channel(c.r)), g(Channel(c.g)), b(Channel(c.b)), a(Channel(c.a)) {}
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  constexpr bool operator==(const Color32& o) const = default;

 private:
  // The clamp must come before the cast, since converting a float beyond the byte's range is
  // undefined. With the default rounding mode 0.5 gives 127.5 and so 128.
  static std::uint8_t Channel(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
  }
};

}  // namespace Engine
