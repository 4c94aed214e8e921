// The download markers of the bundle cache on any marker file: opening the cache keeps a marker
// that reads "VNTBUNDLE1 <digits>\n" and sets any other aside (beside its name, one warning line),
// never failing. Console lines are captured, not printed.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Console.h"
#include "engine/content/ContentDelivery.h"
#include "fuzz/FuzzFiles.h"

namespace {

bool IsMarker(std::string_view text) {
  constexpr std::string_view kMagic = "VNTBUNDLE1 ";
  if (text.size() < kMagic.size() + 2 || text.size() > kMagic.size() + 20 || text.substr(0, kMagic.size()) != kMagic ||
      text.back() != '\n')
    return false;
  const std::string_view digits = text.substr(kMagic.size(), text.size() - kMagic.size() - 1);
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const bool rooted = [] {
    Engine::SetContentCacheRoot((Fuzz::ScratchFolder() / "cache").string());
    return true;
  }();
  (void)rooted;
  namespace fs = std::filesystem;
  const fs::path folder = Engine::ContentDelivery::BundleCachePath();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const fs::path marker = folder / "Background.bundle";
  Fuzz::WriteFile(marker, text);

  Engine::ConsoleCapture console;
  Fuzz::Run<>("OpenBundleCache", [] { Engine::ContentDelivery::OpenBundleCache(); });
  FUZZ_CHECK(fs::exists(marker) == IsMarker(text));
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
  FUZZ_CHECK(files == 1);  // kept, or set aside beside its name: never lost
  return 0;
}
