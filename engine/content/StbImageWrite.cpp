// The image encoder's own code, alone in this unit so that its build flags are its own
// (CMakeLists.txt), as the decoder's are.
#include <stdexcept>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/ImageEncoding.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace Engine {

namespace {
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}
}  // namespace

std::string EncodeToJPG(const Texture2D& texture, int quality) {
  const int width = texture.Width();
  const int height = texture.Height();
  const auto& pixels = texture.Pixels();
  if (texture.IsDestroyed() || width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height * 4)
    throw InvalidOperationException("Texture '" + texture.name() + "' has no pixels to encode.");
  std::string bytes;
  const int clamped = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
  if (!stbi_write_jpg_to_func(&AppendBytes, &bytes, width, height, 4, pixels.data(), clamped))
    throw InvalidOperationException("Texture '" + texture.name() + "' could not be encoded.");
  return bytes;
}

}  // namespace Engine
