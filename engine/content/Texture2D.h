#pragma once
// A texture: size and RGBA pixels, decoded from PNG or JPEG bytes (remote images) or made in code.
// Pixel coordinates for GetPixel count from the bottom-left pixel, as texture coordinates do (the
// stored rows are top row first). Bilinear sampling wraps or clamps at the edges by wrapMode.
//
// Decoding reads the image's size from its header first and refuses an image of more than
// `maxPixels` pixels before allocating anything for it: a small file can claim a huge canvas.
// Decode is safe on any thread (the client decodes on a worker).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1 };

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

  // A texture whose pixels stay on the GPU cannot be read back: GetPixel and GetPixelBilinear then
  // fail with InvalidOperationException ("Texture '<name>' is not readable.").
  bool isReadable() const noexcept { return readable_; }
  void SetReadable(bool readable) { readable_ = readable; }
  TextureWrapMode wrapMode() const noexcept { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  const std::string& name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The pixel at column x, row y from the bottom; coordinates are clamped into the texture.
  Color GetPixel(int x, int y) const;
  // Bilinear filtering at normalised coordinates (0, 0) bottom left – (1, 1) top right; texel
  // centres sit at (i + 0.5) / size; neighbours beyond an edge wrap (Repeat) or clamp.
  Color GetPixelBilinear(float u, float v) const;

  // Destroying frees the pixels at once (a downloaded picture's memory); the size stays readable.
  void Destroy() noexcept;
  bool IsDestroyed() const noexcept { return destroyed_; }

  // A shared 4 × 4 opaque white texture (what a graphic without a texture draws with).
  static const std::shared_ptr<Texture2D>& whiteTexture();

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  std::string name_;
  bool readable_ = true;
  bool destroyed_ = false;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

}  // namespace Engine
