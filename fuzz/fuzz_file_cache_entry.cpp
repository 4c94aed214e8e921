// The file cache's entry decoder on any entry file: Get answers a value, or the empty value (the
// file it could not read deleted); a value of another type than asked for is InvalidCastException,
// as for the in-memory cache. Never another kind, never a crash. Inputs whose first byte is odd get
// a valid header for their key (magic, version, key, a far expiry) in front, so the tagged value
// behind it is reached; the others are the file as they are. A record type and an enumeration are
// registered, so their paths are reached too.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/FileCache.h"
#include "fuzz/FuzzFiles.h"

namespace {

struct Card {
  std::int64_t id = 0;
};
enum class Rarity : std::int32_t { Common = 0, Rare = 1 };

constexpr std::string_view kKey = "User/fuzz";

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::FileCache::RegisterRecordType<Card>(
      "VNT.Fuzz.Card", [](const Card& card) { return std::to_string(card.id); },
      [](std::string_view text) { return std::make_shared<Card>(Card{std::stoll(std::string(text))}); });
  Orvex::Core::FileCache::RegisterEnumType<Rarity>("VNT.Fuzz.Rarity");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  static Engine::Testing::EngineHarness engine{[] {
    Engine::RuntimeOptions options;
    options.persistentDataPath = (Fuzz::ScratchFolder() / "persistent").string();
    options.temporaryCachePath = (Fuzz::ScratchFolder() / "cache").string();
    return options;
  }()};
  static Orvex::Core::FileCache cache;
  std::string file;
  if (bytes[0] & 1u) {
    file = std::string("VNTC") + '\x01';
    PutU32(file, static_cast<std::uint32_t>(kKey.size()));
    file += kKey;
    file += std::string("\x00\x00\x00\x00\x00\x00\x00\x01", 8);  // 2^56 µs: far ahead, in range
  }
  file.append(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  const std::filesystem::path path = cache.FilePath(kKey);
  std::filesystem::create_directories(path.parent_path());
  Fuzz::WriteFile(path, file);

  using Orvex::Core::Dictionary;
  using Orvex::Core::List;
  const int kind = bytes[0] >> 1;
  Fuzz::Run<Engine::InvalidCastException>("Get", [&] {
    switch (kind % 6) {
      case 0: (void)cache.TryGet<std::shared_ptr<Dictionary>>(kKey); break;
      case 1: (void)cache.TryGet<std::shared_ptr<List>>(kKey); break;
      case 2: (void)cache.TryGet<std::int64_t>(kKey); break;
      case 3: (void)cache.TryGet<std::string>(kKey); break;
      case 4: (void)cache.TryGet<std::shared_ptr<Card>>(kKey); break;
      default: (void)cache.TryGet<Rarity>(kKey); break;
    }
  });
  return 0;
}
