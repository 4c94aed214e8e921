#include "engine/content/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace Engine {

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw FormatException("The data is not an image.");
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                          &width, &height, &channels, 4);
  if (!pixels) throw FormatException(std::string("The data is not an image: ") + stbi_failure_reason());
  std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return std::make_shared<Texture2D>(width, height, std::move(rgba));
}

Color Texture2D::GetPixel(int x, int y) const {
  if (!readable_) throw InvalidOperationException("Texture '" + name_ + "' is not readable.");
  if (width_ <= 0 || height_ <= 0 || rgba_.size() < static_cast<size_t>(width_) * height_ * 4) return Color{};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  size_t row = static_cast<size_t>(height_ - 1 - y);
  const std::uint8_t* p = &rgba_[(row * width_ + x) * 4];
  return Color32{p[0], p[1], p[2], p[3]}.ToColor();
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!readable_) throw InvalidOperationException("Texture '" + name_ + "' is not readable.");
  float px = u * width_ - 0.5f, py = v * height_ - 0.5f;
  float fx = std::floor(px), fy = std::floor(py);
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  float tx = px - fx, ty = py - fy;
  auto wrap = [this](int i, int size) {
    if (wrapMode_ == TextureWrapMode::Clamp || size <= 0) return i;
    int m = i % size;
    return m < 0 ? m + size : m;
  };
  int x1 = wrap(x0 + 1, width_), y1 = wrap(y0 + 1, height_);
  x0 = wrap(x0, width_);
  y0 = wrap(y0, height_);
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x1, y0), tx);
  Color top = Color::Lerp(GetPixel(x0, y1), GetPixel(x1, y1), tx);
  return Color::Lerp(bottom, top, ty);
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
  static const std::shared_ptr<Texture2D> texture = [] {
    auto t = std::make_shared<Texture2D>(4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    t->SetName("White");
    return t;
  }();
  return texture;
}

}  // namespace Engine
