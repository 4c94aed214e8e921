// The image decoder on any bytes a server can send as an image.
//
// Input: the bytes. Decode may fail only with FormatException (not an image, or one larger than
// the pixel limit); a decoded texture has a positive size within the limit and exactly four bytes
// a pixel. The limits are a megapixel (the shipped 16 would spend each run zero-filling 64 MiB
// canvases under ASan; the code path is the same) and 64 pixels, so the refusal before decoding
// is exercised on every input.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/Texture2D.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::int64_t limit : {std::int64_t{1} << 20, std::int64_t{64}}) {
    Fuzz::Run<Engine::FormatException>("Texture2D::Decode", [&] {
      auto texture = Engine::Texture2D::Decode(bytes, limit);
      FUZZ_CHECK(texture != nullptr);
      FUZZ_CHECK(texture->Width() > 0 && texture->Height() > 0);
      FUZZ_CHECK(static_cast<std::int64_t>(texture->Width()) * texture->Height() <= limit);
      FUZZ_CHECK(texture->Pixels().size() == static_cast<std::size_t>(texture->Width()) * texture->Height() * 4);
    });
  }
  return 0;
}
