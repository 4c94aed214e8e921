#include "engine/content/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/base/Exceptions.h"

#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace Engine {

namespace {

std::uint32_t BigEndian32(std::string_view bytes, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// The decoder copies an empty first IDAT chunk into a buffer it has not allocated yet (a null
// pointer, undefined behaviour even for no bytes). An empty IDAT holds nothing of the image, so a
// PNG's empty IDAT chunks are left out; from the first chunk that does not fit, the rest stays as
// given for the decoder to refuse. None: nothing to leave out.
std::optional<std::string> WithoutEmptyDataChunks(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.substr(0, kSignature.size()) != kSignature) return std::nullopt;
  std::string cleaned(kSignature);
  bool changed = false;
  size_t at = kSignature.size();
  while (at + 8 <= bytes.size()) {
    const std::uint32_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - 8) break;
    // The decoder reads a checksum cut short as zeros, so a chunk may end early.
    const size_t end = std::min(bytes.size(), at + 12 + static_cast<size_t>(length));
    if (length == 0 && bytes.substr(at + 4, 4) == "IDAT") changed = true;
    else cleaned.append(bytes.substr(at, end - at));
    at = end;
  }
  if (!changed) return std::nullopt;
  cleaned.append(bytes.substr(at));
  return cleaned;
}

// The decoder grows its buffer for a PNG data chunk to the chunk's declared length before reading
// it, so a few bytes claiming a chunk of 2 GiB make it allocate 2 GiB and only then find the data
// missing. A chunk before IEND that declares more data than follows can never decode, so it is
// refused first. False: a PNG with a chunk running past the end of the data.
bool PngChunksFit(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.substr(0, kSignature.size()) != kSignature) return true;  // not a PNG
  size_t at = kSignature.size();
  while (at + 8 <= bytes.size()) {
    const std::uint32_t length = BigEndian32(bytes, at);
    if (length > bytes.size() - at - 8) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at = std::min(bytes.size(), at + 12 + static_cast<size_t>(length));
  }
  return true;
}

// The decoder builds a JPEG Huffman table from its sixteen counts without checking that they name
// at most 256 symbols, and writes past the table when they name more. Such a table is corrupt, so
// the segments are walked as the decoder reads them (fill bytes before a marker skipped, a segment
// cut short read as zeros, entropy-coded data up to the next marker skipped) and every DHT
// segment is checked, also those between the scans of a progressive image. A scan whose component
// selects a table that no DHT segment defined before it makes the decoder read its table through
// indices from uninitialised memory: refused the same way. False: a JPEG with a corrupt or
// missing Huffman table.
bool HuffmanTablesFit(std::string_view bytes) {
  const size_t size = bytes.size();
  auto byte = [&bytes, size](size_t at) -> unsigned { return at < size ? static_cast<unsigned char>(bytes[at]) : 0; };
  size_t at = 0;
  // The decoder's marker read: a 0xFF, any more of them, then the marker byte; -1 for none.
  auto marker = [&]() -> int {
    if (byte(at++) != 0xFF) return -1;
    while (at < size && byte(at) == 0xFF) ++at;
    return static_cast<int>(byte(at++));
  };
  if (marker() != 0xD8) return true;  // not a JPEG
  bool defined[2][4] = {};  // [DC, AC][table]
  bool progressive = false;
  while (at < size) {
    const int m = marker();
    if (m < 0 || m == 0x00 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) continue;  // padding, restarts
    if (m == 0xD9) return true;  // end of image
    const size_t length = byte(at) << 8 | byte(at + 1);
    if (m == 0xC4) {
      // Tables follow each other until the segment's length is used up.
      size_t table = at + 2;
      long left = static_cast<long>(length) - 2;
      while (left > 0) {
        const unsigned kind = byte(table) >> 4, slot = byte(table) & 15;
        if (kind > 1 || slot > 3) return true;  // the decoder refuses it
        defined[kind][slot] = true;
        size_t symbols = 0;
        for (size_t i = 0; i < 16; ++i) symbols += byte(table + 1 + i);
        if (symbols > 256) return false;
        table += 17 + symbols;
        left -= 17 + static_cast<long>(symbols);
      }
    }
    if (m == 0xC2) progressive = true;
    if (m == 0xDA) {
      // Ns, then (component, DC << 4 | AC) per component, then Ss, Se, Ah << 4 | Al.
      const size_t components = byte(at + 2);
      const size_t tail = at + 3 + 2 * components;
      const bool dcScan = byte(tail) == 0, firstPass = (byte(tail + 2) >> 4) == 0;
      for (size_t i = 0; i < components; ++i) {
        const unsigned selectors = byte(at + 4 + 2 * i), dc = selectors >> 4, ac = selectors & 15;
        if (dc > 3 || ac > 3) return true;  // the decoder refuses it
        const bool needsDc = !progressive || (dcScan && firstPass);
        const bool needsAc = !progressive || !dcScan;
        if ((needsDc && !defined[0][dc]) || (needsAc && !defined[1][ac])) return false;
      }
    }
    if (length < 2) return true;  // the decoder refuses it
    at += length;
    if (m == 0xDA) {
      // Entropy-coded data: 0xFF is followed by a stuffed zero or a restart, unless a marker starts.
      while (at + 1 < size) {
        if (byte(at) == 0xFF && byte(at + 1) != 0x00 && byte(at + 1) != 0xFF &&
            !(byte(at + 1) >= 0xD0 && byte(at + 1) <= 0xD7))
          break;
        ++at;
      }
    }
  }
  return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, std::int64_t maxPixels) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw FormatException("The data is not an image.");
  const std::optional<std::string> cleaned = WithoutEmptyDataChunks(bytes);
  if (cleaned) bytes = *cleaned;
  if (!PngChunksFit(bytes)) throw FormatException("The data is not an image: a PNG chunk runs past the end of the data.");
  if (!HuffmanTablesFit(bytes)) throw FormatException("The data is not an image: a corrupt or missing JPEG Huffman table.");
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

void Texture2D::Destroy() noexcept {
  destroyed_ = true;
  std::vector<std::uint8_t>().swap(rgba_);
}

}  // namespace Engine
