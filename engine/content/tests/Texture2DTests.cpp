/*
 * Feeds Texture2D::Decode byte strings built in memory, and two damaged sample files, and checks
 * the pixels or the exact refusal. MessageOf turns a decode into text, so accepted and refused
 * input can be compared in the same way. Several broken PNGs are made by cutting kPng at byte 33,
 * where its header chunk ends, and splicing other chunks in. JPEG input comes from an encoder at
 * run time or from literal bytes, and JPEG pixel values are compared with a tolerance because the
 * format is lossy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/content/ImageEncoding.h"
#include "engine/content/Texture2D.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

using Engine::Texture2D;

// A 2x1 RGBA PNG: one red pixel, one half-transparent blue one.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00"
    "\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x42\x0d\x00\x0f\x7a\x03\x7e\x77"
    "\xe9\x7f\x97\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    71);

// A PNG head that claims width × height grey pixels; the data behind it is a few bytes.
std::string ClaimedPng(std::uint32_t width, std::uint32_t height) {
  // PNG stores integers with the highest byte first: 13 becomes 00 00 00 0D.
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  std::string png("\x89PNG\r\n\x1a\n", 8);
  // The header chunk holds 13 bytes: two 4-byte sizes and five single-byte settings, the first
  // being 8 bits per sample and the second 0 for grey. The checksum is written as zero, not
  // computed.
  png += be32(13) + "IHDR" + be32(width) + be32(height) + std::string("\x08\x00\x00\x00\x00", 5) + be32(0);
  // The explicit length 10 keeps the zero bytes, at which a plain literal would be cut short.
  png += be32(10) + "IDAT" + std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01\x00", 10) + be32(0);
  return png;
}

// Gives "decoded" on success, else the message of the FormatException. Another exception type is
// not caught here, so it fails the calling test.
std::string MessageOf(const std::string& bytes, std::int64_t limit) {
  try {
    Texture2D::Decode(bytes, limit);
  } catch (const Engine::FormatException& e) {
    return e.Message();
  }
  return "decoded";
}

TEST(Texture2DTest, DecodesPixelsTopRowFirst) {
  auto texture = Texture2D::Decode(kPng);
  ASSERT_EQ(texture->Width(), 2);
  ASSERT_EQ(texture->Height(), 1);
  // Four bytes per pixel in the order red, green, blue, alpha; the last 128 is the blue pixel's
  // half transparency.
  const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 0, 255, 128};
  EXPECT_EQ(texture->Pixels(), expected);
}

TEST(Texture2DTest, AnImageOverThePixelLimitIsRefusedBeforeDecoding) {
  struct Case {
    const char* name;
    std::string bytes;
    std::int64_t limit;
    std::string message;
  };
  // The claimed canvas has 16384 * 16384 = 268435456 pixels, sixteen times the default limit. The
  // two kPng cases pin the boundary: its 2 pixels fail a limit of 1 and pass a limit of 2, so the
  // limit itself is allowed.
  const std::vector<Case> cases = {
      {.name = "a huge claimed canvas",
       .bytes = ClaimedPng(16384, 16384),
       .limit = Texture2D::kDefaultMaxPixels,
       .message = "The image is 16384x16384 pixels, more than the limit of 16777216."},
      {.name = "one pixel over",
       .bytes = kPng,
       .limit = 1,
       .message = "The image is 2x1 pixels, more than the limit of 1."},
      {.name = "exactly the limit", .bytes = kPng, .limit = 2, .message = "decoded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf(c.bytes, c.limit), c.message);
  }
}

TEST(Texture2DTest, AnEmptyDataChunkChangesNothing) {
  // Signature and IHDR (8 + 25 bytes), then an empty IDAT before the real one.
  const std::string withEmpty = kPng.substr(0, 33) + std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12) + kPng.substr(33);
  // The inserted chunk is 12 bytes: a zero length, the type and a checksum, with no data between
  // them.
  auto texture = Texture2D::Decode(withEmpty);
  EXPECT_EQ(texture->Pixels(), Texture2D::Decode(kPng)->Pixels());
}

TEST(Texture2DTest, APngChunkClaimingMoreDataThanFollowsIsRefusedBeforeDecoding) {
  // A data chunk whose declared length runs past the end made the decoder allocate that length
  // first (2 GiB for a 120-byte file, found by fuzzing).
  auto withChunk = [](std::uint32_t length, const std::string& type) {
    // 33 is the 8-byte signature plus the header chunk: 4 length, 4 type, 13 data and 4 checksum
    // bytes.
    const std::string head = kPng.substr(0, 33);
    std::string chunk{static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                      static_cast<char>(length)};
    // Just four bytes follow the type, whatever length the chunk declares.
    return head + chunk + type + "data";
  };
  const std::string refused = "The data is not an image: a PNG chunk runs past the end of the data.";
  // The declared length is 1653671215 bytes, with four present.
  EXPECT_EQ(MessageOf(withChunk(0x6291052f, "IDAT"), Texture2D::kDefaultMaxPixels), refused);
  // The smallest overrun, 5 declared against 4 present, in a text chunk: the check is not limited
  // to image data.
  EXPECT_EQ(MessageOf(withChunk(5, "tEXt"), Texture2D::kDefaultMaxPixels), refused);
  // What follows IEND is never read, and a whole image still decodes.
  EXPECT_EQ(MessageOf(kPng + withChunk(0x7fffffff, "IDAT").substr(33), Texture2D::kDefaultMaxPixels), "decoded");
  EXPECT_EQ(MessageOf(kPng, Texture2D::kDefaultMaxPixels), "decoded");
}

TEST(Texture2DTest, ABaselineJpegDecodes) {
  std::vector<std::uint8_t> rgb(16 * 8 * 3, 0);
  // Sets the first byte of each RGB triple and leaves green and blue at 0.
  for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200;  // red
  // The callback appends, because the writer may deliver the file in several pieces.
  std::string jpeg;
  stbi_write_jpg_to_func([](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
                         &jpeg, 16, 8, 3, rgb.data(), 90);
  auto texture = Texture2D::Decode(jpeg);
  ASSERT_EQ(texture->Width(), 16);
  ASSERT_EQ(texture->Height(), 8);
  EXPECT_NEAR(texture->Pixels()[0], 200, 8);
  EXPECT_NEAR(texture->Pixels()[1], 0, 8);

  // Without its Huffman tables the scan would be decoded through uninitialised ones.
  const size_t tables = jpeg.find("\xff\xc4");
  // Stops the test here if the marker is absent, since the next line indexes from its position.
  ASSERT_NE(tables, std::string::npos);
  // The segment length is stored high byte first and counts its own two bytes but not the two
  // marker bytes. With 01 A2, for example, it is 418, and the cut below drops 420 bytes, so the
  // rest resumes at the next marker.
  const size_t length = static_cast<unsigned char>(jpeg[tables + 2]) << 8 | static_cast<unsigned char>(jpeg[tables + 3]);
  const std::string withoutTables = jpeg.substr(0, tables) + jpeg.substr(tables + 2 + length);
  EXPECT_EQ(MessageOf(withoutTables, Texture2D::kDefaultMaxPixels),
            "The data is not an image: a corrupt or missing JPEG Huffman table.");
}

TEST(Texture2DTest, AJpegHuffmanTableOfMoreThan256SymbolsIsRefused) {
  // The decoder would write past its table; found by the image fuzz target.
  const std::string bytes("\xff\xd8\xff\xe0\x00\x06\x4a\xf7\xc8\xc6\xc7\xe8\x1a\xff\xc4\xc0\x00\x00\x00\x01\x3c\x3d\x3e\x3f\x00\x10\xff\xef\xff\xd9", 30);
  // The same message as for removed tables: both faults are refused as one kind.
  EXPECT_EQ(MessageOf(bytes, Texture2D::kDefaultMaxPixels), "The data is not an image: a corrupt or missing JPEG Huffman table.");
}

TEST(Texture2DTest, DamagedJpegStreamsDecodeOrAreRefusedWithoutUndefinedArithmetic) {
  // Found by the image fuzz target: the decoder's bit reader runs out of bits mid-block, and its
  // dequantisation overflows; either aborted the sanitizer builds.
  for (const char* name : {"jpeg-bits-run-out.jpg", "jpeg-dequantised-past-int.jpg"}) {
    std::ifstream file(std::string(VNT_CONTENT_TEST_DATA) + "/" + name, std::ios::binary);
    // Without this stop a missing sample would be decoded as empty input, and the test would say
    // nothing about the damaged stream.
    ASSERT_TRUE(file) << name;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string message = MessageOf(bytes.str(), Texture2D::kDefaultMaxPixels);
    // Either outcome passes, as the point is that decoding ends in an orderly way; a refusal must
    // still carry the usual prefix.
    EXPECT_TRUE(message == "decoded" || message.starts_with("The data is not an image: ")) << name << ": " << message;
  }
}

TEST(Texture2DTest, BytesThatAreNoImageFail) {
  // Empty input, plain text, and a PNG cut three bytes before its header chunk ends.
  for (const std::string& bytes : {std::string(), std::string("not an image"), kPng.substr(0, 30)})
    EXPECT_THROW(Texture2D::Decode(bytes), Engine::FormatException);
}

TEST(Texture2DTest, JpegEncodingRoundTripsTheSizeAndRefusesADestroyedTexture) {
  std::vector<std::uint8_t> rgba(6 * 4 * 4, 0);
  // Makes each pixel red 200 and fully opaque.
  for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 200, rgba[i + 3] = 255;
  Texture2D texture(6, 4, rgba);
  const std::string bytes = Engine::EncodeToJPG(texture);
  ASSERT_GE(bytes.size(), 4u);
  // FF D8 is the marker that opens a JPEG.
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xff\xd8", 2));
  const auto decoded = Texture2D::Decode(bytes);
  EXPECT_EQ(decoded->Width(), 6);
  EXPECT_EQ(decoded->Height(), 4);
  // GetPixel's channel is scaled by 255 to compare it with the byte 200, allowing 6 either way for
  // compression loss.
  EXPECT_NEAR(decoded->GetPixel(2, 2).r * 255.0f, 200.0f, 6.0f);
  // Destroy leaves the C++ object in place, so the encoder can still be handed it and must refuse.
  texture.Destroy();
  EXPECT_THROW((void)Engine::EncodeToJPG(texture), Engine::InvalidOperationException);
}

}  // namespace
