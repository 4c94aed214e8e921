// vnt's marketing seed reader (main/MarketingSeed) on any file: it sets the file's variables, or
// fails with FormatException and sets nothing. Never another kind, never a crash.
#include <cstdint>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/platform/FakeCleverTap.h"
#include "fuzz/FuzzFiles.h"
#include "main/MarketingSeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto path = Fuzz::ScratchFolder() / "clevertap-variables.json";
  Fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes), size));
  Engine::FakeCleverTap service;
  int set = 0;
  if (Fuzz::Run<Engine::FormatException>("SeedMarketingService",
                                          [&] { set = VNT::SeedMarketingService(service, path.string(), "http://127.0.0.1:8080/"); }))
    FUZZ_CHECK(set >= 0);
  return 0;
}
