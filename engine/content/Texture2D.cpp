#include "engine/content/Texture2D.h"

#include <limits>
#include <string>

#include "engine/base/Exceptions.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace Engine {

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, std::int64_t maxPixels) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw FormatException("The data is not an image.");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    throw FormatException(std::string("The data is not an image: ") + stbi_failure_reason());
  if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > maxPixels)
    throw FormatException("The image is " + std::to_string(width) + "x" + std::to_string(height) +
                          " pixels, more than the limit of " + std::to_string(maxPixels) + ".");
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) throw FormatException(std::string("The data is not an image: ") + stbi_failure_reason());
  std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return std::make_shared<Texture2D>(width, height, std::move(rgba));
}

}  // namespace Engine
