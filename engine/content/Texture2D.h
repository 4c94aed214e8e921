#pragma once
// A texture: size and RGBA pixels, decoded from PNG or JPEG bytes (remote images).
//
// Decoding reads the image's size from its header first and refuses an image of more than
// `maxPixels` pixels before allocating anything for it: a small file can claim a huge canvas.
// Decode is safe on any thread (the client decodes on a worker).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D {
 public:
  // 4096 × 4096: 64 MiB of RGBA, more than any image the client shows.
  static constexpr std::int64_t kDefaultMaxPixels = 4096ll * 4096ll;

  Texture2D(int width, int height, std::vector<std::uint8_t> rgba);
  // FormatException when the bytes are no image the engine can decode, or when the image has
  // more than `maxPixels` pixels.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes, std::int64_t maxPixels = kDefaultMaxPixels);

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  // Row-major, top row first, 4 bytes a pixel.
  const std::vector<std::uint8_t>& Pixels() const noexcept { return rgba_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace Engine
