#pragma once
// A texture: size and RGBA pixels, decoded from PNG or JPEG bytes (remote images).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Texture2D {
 public:
  Texture2D(int width, int height, std::vector<std::uint8_t> rgba);
  // FormatException when the bytes are no image the engine can decode.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes);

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
