// The image encoder's own code, alone in this unit so that its build flags are its own
// (CMakeLists.txt), as the decoder's are.
#include <stdexcept>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/Texture2D.h"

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

std::string Texture2D::EncodeToJPG(int quality) const {
  if (destroyed_ || width_ <= 0 || height_ <= 0 || rgba_.size() < static_cast<std::size_t>(width_) * height_ * 4)
    throw InvalidOperationException("Texture '" + name_ + "' has no pixels to encode.");
  std::string bytes;
  const int clamped = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
  if (!stbi_write_jpg_to_func(&AppendBytes, &bytes, width_, height_, 4, rgba_.data(), clamped))
    throw InvalidOperationException("Texture '" + name_ + "' could not be encoded.");
  return bytes;
}

}  // namespace Engine
